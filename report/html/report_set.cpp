#include "report_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <random>
#include <system_error>
#include <vector>

#include "data_folder_files.h"
#include "file_kind.h"
#include "file_replace.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSourceStart = "src=\"";
// The part of a new folder's or note's name chosen to make it unique (mkstemp's pattern).
constexpr std::string_view kUniquePart = "XXXXXX";
// The notes of saves under way in the data folder: "Tidewarm.html.saving.XXXXXX".
const std::string kSaveNotePrefix = std::string(kReportFile) + ".saving.";

// Where the value of the first "src" attribute at or after `from` that shows `chart` starts, and
// its length; npos when there is none.
std::pair<std::size_t, std::size_t> FindChartSource(std::string_view page, std::string_view chart,
                                                    std::size_t from) {
    for (std::size_t at = page.find(kSourceStart, from); at != std::string_view::npos;
         at = page.find(kSourceStart, at + 1)) {
        const std::size_t start = at + kSourceStart.size();
        const std::size_t end = page.find('"', start);
        if (end == std::string_view::npos) break;
        const std::string_view value = page.substr(start, end - start);
        if (value == chart || (value.ends_with(chart) && value.size() > chart.size() &&
                               value[value.size() - chart.size() - 1] == '/'))
            return {start, end - start};
    }
    return {std::string_view::npos, 0};
}

// A descriptor holding the lock of the folder `path` (a folder itself, not a link to one), or -1
// when another process holds it or the folder cannot be opened. The lock ends with the process,
// so a folder whose lock is free was left by a program that was killed, or is finished.
int LockFolder(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    ::close(fd);
    return -1;
}

// True when `path` still names the folder open on `fd`.
bool StillNamed(const fs::path& path, int fd) {
    struct stat named {};
    struct stat held {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// Makes the folder `start` followed by a part of kUniquePart's length that no other name has, with
// the permissions of any new folder (0777 less the umask; mkdtemp's would be 0700): its name, or
// empty with errno set.
std::string MakeNewFolder(const std::string& start) {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::minstd_rand pick(seed());
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string name = start;
        for (std::size_t i = 0; i < kUniquePart.size(); ++i) name += kLetters[letter(pick)];
        if (::mkdir(name.c_str(), 0777) == 0) return name;
        if (errno != EEXIST) break;
    }
    return "";
}

// True when `a` and `b` are the same file or folder, each followed through links.
bool SameFile(const fs::path& a, const fs::path& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The names that the shown report's files take in the data folder.
bool IsShownReportName(const fs::path& name) {
    const std::string text = name.string();
    return text == kReportFile || text.starts_with(kReportFolderPrefix) ||
           std::ranges::find(kReportChartFiles, text) != kReportChartFiles.end();
}

bool IsNewFolderName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + kUniquePart.size() && name.starts_with(prefix);
}

std::string PageText(const fs::path& page) {
    std::ifstream in = OpenRegularFile(page);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::optional<std::string> ChartSource(std::string_view page, std::string_view chart) {
    const auto [start, length] = FindChartSource(page, chart, 0);
    if (start == std::string_view::npos) return std::nullopt;
    return std::string(page.substr(start, length));
}

void PointChartsAt(std::string& page, std::string_view folderUrl) {
    for (std::string_view chart : kReportChartFiles) {
        const std::string source = std::string(folderUrl) + std::string(chart);
        for (std::size_t from = 0;;) {
            const auto [start, length] = FindChartSource(page, chart, from);
            if (start == std::string_view::npos) break;
            page.replace(start, length, source);
            from = start + source.size();
        }
    }
}

std::string UrlSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

NewReportFolder::NewReportFolder(const fs::path& parent, std::string_view prefix) {
    const std::string name = MakeNewFolder((parent / prefix).string());
    if (name.empty()) return;  // errno says why
    lock_ = LockFolder(name);
    if (lock_ < 0) return;  // errno says why
    // Until it was locked, another program could take the new folder for a stale one.
    if (StillNamed(name, lock_))
        path_ = name;
    else
        errno = ENOENT;
}

NewReportFolder::~NewReportFolder() {
    std::error_code ignored;
    if (!path_.empty() && !kept_) fs::remove_all(path_, ignored);
    if (lock_ >= 0) ::close(lock_);
}

void RemoveUnshownReportFolders(const fs::path& parent, std::string_view prefix,
                                const fs::path& page, std::string_view parentUrl) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator entry(parent, error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsNewFolderName(entry->path().filename().string(), prefix))
            folders.push_back(entry->path());
    }
    const std::string_view chart = kReportChartFiles.front();
    for (const fs::path& folder : folders) {
        const int lock = LockFolder(folder);
        if (lock < 0) continue;  // still in use, or no folder
        // The page is read once the folder is locked: a program that gave its page the name
        // did so before it let the folder go.
        const std::string shownFrom = std::string(parentUrl) + folder.filename().string() + "/";
        const bool shown = ChartSource(PageText(page), chart) == shownFrom + std::string(chart);
        // Removed while locked: no other program can take it for a new folder meanwhile.
        if (!shown && StillNamed(folder, lock)) fs::remove_all(folder, error);
        ::close(lock);
    }
}

fs::path SavedChartsFolder(const fs::path& target) {
    return target.parent_path() / (target.stem().string() + "_files");
}

std::string SavedChartsUrl(const fs::path& target, const fs::path& folder) {
    return UrlSegment(SavedChartsFolder(target).filename().string()) + "/" +
           UrlSegment(folder.filename().string()) + "/";
}

void RemoveLeftoversOfSaves(const fs::path& target) {
    const fs::path charts = SavedChartsFolder(target);
    RemoveTemporaryFiles(target.string());
    RemoveUnshownReportFolders(charts, kSavedChartsPrefix, target,
                               UrlSegment(charts.filename().string()) + "/");
    std::error_code ignored;
    fs::remove(charts, ignored);  // only when empty
}

SaveUnderWay::SaveUnderWay(const fs::path& dataFolder, const fs::path& target) {
    std::string note = (dataFolder / kSaveNotePrefix).string() + std::string(kUniquePart);
    fd_ = ::mkstemp(note.data());
    if (fd_ < 0) return;  // the save goes on; only a kill would leave more than without note
    note_ = note;
    const std::string text = fs::absolute(target).string();
    [[maybe_unused]] const bool noted =
        ::flock(fd_, LOCK_EX) == 0 &&
        ::write(fd_, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd_) == 0;
}

SaveUnderWay::~SaveUnderWay() {
    if (fd_ < 0) return;
    ::unlink(note_.c_str());
    ::close(fd_);
}

bool IsPartOfShownReport(const fs::path& dataFolder, const fs::path& file) {
    // The file's own path, links and "." or ".." resolved as far as it exists.
    std::error_code error;
    fs::path real = fs::weakly_canonical(fs::absolute(file, error), error);
    if (error) real = fs::absolute(file, error).lexically_normal();
    for (fs::path at = real; at.has_relative_path(); at = at.parent_path())
        if (IsShownReportName(at.filename()) && SameFile(at.parent_path(), dataFolder)) return true;
    // Another name of the page or of a chart.
    return SameFile(file, dataFolder / kReportFile) ||
           std::ranges::any_of(kReportChartFiles, [&](std::string_view chart) {
               return SameFile(file, dataFolder / chart);
           });
}

void RemoveReportLeftovers(const fs::path& dataFolder) {
    RemoveUnshownReportFolders(dataFolder, kReportFolderPrefix, dataFolder / kReportFile, "");
    std::error_code error;
    for (fs::directory_iterator entry(dataFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!IsNewFolderName(entry->path().filename().string(), kSaveNotePrefix)) continue;
        const int fd = ::open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat note {};
        if (::fstat(fd, &note) == 0 && S_ISREG(note.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            const std::string target = PageText(entry->path());
            if (!target.empty()) RemoveLeftoversOfSaves(target);
            ::unlink(entry->path().c_str());
        }
        ::close(fd);
    }
}
