/*
 * Replaces or copies files whole by writing a temporary file beside the target and renaming it
 * over the target only once it is complete. It also removes the temporaries that a stopped writer
 * left behind. ReplaceFileContents runs the sequence write, fsync, close, rename itself.
 * CopyFileWhole refuses a source that is not a regular file and leaves the staging to StagedFile.
 */
#include "file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "file_kind.h"
#include "folders.h"
#include "regular_file.h"

namespace {

// Gives `fd` the permissions of the regular file at `path`, when there is one.
bool KeepPermissionsOf(const std::string& path, int fd) {
    struct stat replaced {};
    // A missing or non-regular target returns true, so the new file keeps its default permissions.
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    if (::stat(path.c_str(), &replaced) != 0 || !S_ISREG(replaced.st_mode)) return true;
    return ::fchmod(fd, replaced.st_mode & 07777) == 0;
}

}  // namespace

std::string TemporaryName(const std::string& path) {
    return path + std::string(kTemporarySuffix);
}

std::optional<Problem> ReplaceFileContents(const std::string& path, std::string_view text) {
    std::string temporary;
    const int fd = CreateUniqueBeside(path, temporary);
    bool ok = fd >= 0;
    // Each step runs only if the ones before it succeeded. The fsync comes before the rename so
    // that the renamed file's data is already on disk.
    ok = ok && KeepPermissionsOf(path, fd) && WriteAll(fd, text) && ::fsync(fd) == 0;
    // errno is captured right after the failing step, before close or unlink can change it.
    int error = ok ? 0 : errno;
    // A close failure counts only when every step before it succeeded, so the first error's errno
    // is the one reported.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok) return std::nullopt;
    // The temporary is removed only if it was created; the file at `path` is never touched on
    // failure.
    if (fd >= 0) ::unlink(temporary.c_str());
    return Problem{std::strerror(error)};
}

void RemoveTemporaryFiles(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string folder = FolderOfPath(path);
    const std::string prefix = path.substr(path.rfind('/') + 1) + ".";
    std::error_code error;
    // With no slash in `path`, FolderOfPath returns the whole path, so the current folder is
    // scanned. Any listing error ends the scan quietly.
    for (fs::directory_iterator entry(folder.empty() || folder == path ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(kTemporarySuffix)) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

std::optional<Problem> CopyFileWhole(const std::string& from, const std::string& to,
                                     ExistingFile existing, std::optional<mode_t> mode) {
    const RegularFileForReading source(from);
    // The kind is checked before staging, so a FIFO or folder gets a named refusal and no
    // temporary is made.
    if (const std::optional<FileKind> kind = source.OtherKind())
        return NotARegularFileProblem(from, *kind);
    StagedFile copy(to);
    std::optional<Problem> problem = copy.CopyFrom(source, from, mode);
    // Commit runs only after a copy without problems, so a failed copy never reaches `to`.
    if (!problem) problem = copy.Commit(existing);
    return problem;
}
