#include "staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "file_kind.h"

namespace {

// Copies the rest of the open file `fromFd` into `toFd`; on failure errno tells why, and
// `readFailed` whether reading failed.
bool CopyContents(int fromFd, int toFd, bool& readFailed) {
    constexpr std::size_t kBlock = 64 * 1024;
    std::string block(kBlock, '\0');
    for (;;) {
        const ssize_t n = ::read(fromFd, block.data(), block.size());
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            readFailed = true;
            return false;
        }
        if (!WriteAll(toFd, std::string_view(block.data(), static_cast<std::size_t>(n))))
            return false;
    }
}

// Gives the complete temporary file its final name, over an earlier file or never.
bool GiveName(const std::string& temporary, const std::string& path, ExistingFile existing) {
    if (existing == ExistingFile::kReplace)
        return std::rename(temporary.c_str(), path.c_str()) == 0;
    // A hard link fails when the name is taken; the temporary name goes afterwards.
    return ::link(temporary.c_str(), path.c_str()) == 0;
}

// Whether `text` is a number of at most 18 digits (no sign).
bool IsDigits(std::string_view text) {
    return !text.empty() && text.size() <= 18 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that wrote a temporary whose name holds `unique` between the final name and
// kTemporarySuffix: "<pid>-<n>", or a single number (the imports of earlier versions named their
// temporaries so); nothing for any other text.
std::optional<long long> WriterOf(std::string_view unique) {
    const std::size_t dash = unique.find('-');
    const std::string_view pid = unique.substr(0, dash);
    if (!IsDigits(pid) || (dash != std::string_view::npos && !IsDigits(unique.substr(dash + 1))))
        return std::nullopt;
    return std::stoll(std::string(pid));
}

// Whether the process `pid` runs (under any user).
bool IsRunning(long long pid) {
    return pid > 0 && pid <= INT32_MAX &&
           (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

}  // namespace

int CreateNewFile(const std::string& path, mode_t mode) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

int CreateUniqueBeside(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> calls{0};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporary = path + "." + std::to_string(::getpid()) + "-" + std::to_string(calls++) +
                    std::string(kTemporarySuffix);
        const int fd = CreateNewFile(temporary);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

Problem StagedFile::Failure(const std::string& file, int error) {
    error_ = error;
    return Problem{file + ": " + std::strerror(error)};
}

StagedFile::~StagedFile() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

int StagedFile::Create() {
    std::string temporary;
    const int fd = CreateUniqueBeside(path_, temporary);
    if (fd >= 0) temporary_ = temporary;
    return fd;
}

std::optional<Problem> StagedFile::Finish(int fd, bool written) {
    int error = written ? 0 : errno;
    if (written && ::fsync(fd) != 0) {
        written = false;
        error = errno;
    }
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    written_ = written;
    if (!written) return Failure(path_, error);
    return std::nullopt;
}

std::optional<Problem> StagedFile::CopyFrom(const RegularFileForReading& source,
                                            const std::string& from, std::optional<mode_t> mode) {
    if (source.Descriptor() < 0) return Failure(from, source.Error());
    const int fd = Create();
    if (fd < 0) return Failure(path_, errno);
    bool readFailed = false;
    const bool copied =
        (!mode || ::fchmod(fd, *mode) == 0) && CopyContents(source.Descriptor(), fd, readFailed);
    const int error = errno;
    if (readFailed) {
        ::close(fd);
        return Failure(from, error);
    }
    errno = error;
    return Finish(fd, copied);
}

std::optional<Problem> StagedFile::Write(std::string_view text) {
    const int fd = Create();
    if (fd < 0) return Failure(path_, errno);
    return Finish(fd, WriteAll(fd, text));
}

std::optional<Problem> StagedFile::Commit(ExistingFile existing) {
    if (!written_) return Problem{path_ + ": not written"};
    if (!GiveName(temporary_, path_, existing)) return Failure(path_, errno);
    // After a hard link the temporary name still goes; after a rename it is gone.
    if (existing == ExistingFile::kReplace) temporary_.clear();
    return std::nullopt;
}

void RemoveTemporariesOfEndedWriters(const std::string& folder, std::string_view ending) {
    namespace fs = std::filesystem;
    const std::string infix = std::string(ending) + ".";
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::size_t at = name.rfind(infix);
        const std::size_t first = at + infix.size();
        std::error_code notRegular;
        if (at == 0 || at == std::string::npos || !name.ends_with(kTemporarySuffix) ||
            first + kTemporarySuffix.size() > name.size() || !entry->is_regular_file(notRegular) ||
            entry->is_symlink(notRegular))
            continue;
        const std::optional<long long> writer = WriterOf(
            std::string_view(name).substr(first, name.size() - first - kTemporarySuffix.size()));
        std::error_code ignored;
        if (writer && !IsRunning(*writer)) fs::remove(entry->path(), ignored);
    }
}

void FailWritesPastTheFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}
