// Files written whole: beside their final name under a temporary one, on the disk before they
// take that name, so that a reader never meets half a file and a failure keeps the old one. The
// one staged writer of both programs, the library's city import included; platform/file_replace
// builds its replacements and copies on it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "problem.h"

class RegularFileForReading;

// Ending of every temporary file written beside its final name: "<name>.part", or
// "<name>.<pid>-<n>.part" where several writers may work at once.
inline constexpr std::string_view kTemporarySuffix = ".part";

// Creates the file `path` new, open for writing, with the permissions `mode` less the umask.
// Nothing that already stands at the name is opened, a file or a link planted there (to a file
// elsewhere) alike: -1 with errno EEXIST then, or with the system's reason on any other failure.
int CreateNewFile(const std::string& path, mode_t mode = 0666);

// Creates a new file beside `path` under a name that no other writer (another process, or an
// earlier call of this one) uses: "<path>.<pid>-<n>.part", with the permissions the umask gives
// a new file; its name goes to `temporary`. -1 on failure, with errno set.
int CreateUniqueBeside(const std::string& path, std::string& temporary);

// Writes all of `text` to `fd`; false on any failure, with errno set.
[[nodiscard]] bool WriteAll(int fd, std::string_view text);

// Whether a new file may take the place of a file already at its name.
enum class ExistingFile { kReplace, kKeep };

// A file written beside its final name under a temporary one (of a name no other writer uses),
// given that name by Commit once complete and on the disk; several, written first and committed
// last, appear together or not at all. The temporary of a file not committed is removed when it
// ends. A failure gives the final name and the system's reason.
class StagedFile {
  public:
    explicit StagedFile(std::string path) : path_(std::move(path)) {}
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes a copy of `source`, opened from the name `from` (a file of another kind is refused
    // by the caller, in the program's words), with the permissions `mode` when given, else those
    // of a new file (0666 less the umask); the reason names `from` when it cannot be read.
    [[nodiscard]] std::optional<Problem> CopyFrom(const RegularFileForReading& source,
                                                  const std::string& from,
                                                  std::optional<mode_t> mode);
    // Writes `text`, with the permissions of a new file.
    [[nodiscard]] std::optional<Problem> Write(std::string_view text);
    // Gives the written file its name: over a file already there (kReplace), or only where there
    // is none (kKeep).
    [[nodiscard]] std::optional<Problem> Commit(ExistingFile existing);
    // The system's reason (an errno value) of the last failure: EEXIST for a name taken (kKeep).
    int Error() const { return error_; }

  private:
    // Creates the temporary file; -1 with errno set.
    int Create();
    // Flushes and closes `fd`, written whole when `written` (else errno tells why not).
    std::optional<Problem> Finish(int fd, bool written);
    // The failure to read or write `file` for the system's reason `error`.
    Problem Failure(const std::string& file, int error);

    std::string path_;
    std::string temporary_;
    bool written_ = false;
    int error_ = 0;
};

// Removes from `folder` the temporaries of files named "<name><ending>" whose writers ended
// without removing them (killed): "<name><ending>.<pid>-<n>.part" (or ".<pid>.part") of a process
// that no longer runs. A writer still at work keeps its temporary, and no other file is touched.
void RemoveTemporariesOfEndedWriters(const std::string& folder, std::string_view ending);

// Makes a write past the process's file-size limit (`ulimit -f`) fail with EFBIG, reported as a
// full disk is, instead of ending the program by SIGXFSZ with nothing said. Called at a
// program's start.
void FailWritesPastTheFileSizeLimit();
