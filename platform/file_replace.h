// Files replaced whole: written beside their final name under a temporary one and renamed over
// it once complete, so that a reader never meets half a file and a failure keeps the old one.
// They are made with the pieces of the one staged writer, `StagedFile`
// (library/core/staged_file.h).
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "problem.h"
#include "staged_file.h"

// The temporary name of `path` for a writer that is alone on it: `path` + kTemporarySuffix.
std::string TemporaryName(const std::string& path);

// Writes `text` to `path` through a temporary file of a name no other writer uses, renamed over
// `path` once complete: a failure leaves any earlier file as it was. The file gets the
// permissions of the file it replaces, or those of any new file (0666 less the umask). On
// failure, the system's reason.
[[nodiscard]] std::optional<Problem> ReplaceFileContents(const std::string& path,
                                                         std::string_view text);

// Copies the file `from` to `to` through a temporary file beside `to`, given the name `to` once
// complete and on the disk: over a file already there (kReplace), or only where there is none
// (kKeep). A failure leaves any file at `to` as it was, and no temporary. The copy gets the
// permissions `mode` when given, else those of a new file (0666 less the umask). On failure,
// the file that could not be read or written and the system's reason.
[[nodiscard]] std::optional<Problem> CopyFileWhole(const std::string& from, const std::string& to,
                                                   ExistingFile existing,
                                                   std::optional<mode_t> mode = std::nullopt);

// Removes what a writer of `path` that was stopped half-way left: `path` + kTemporarySuffix and
// every "<path>.<unique>.part". A missing file is no error.
void RemoveTemporaryFiles(const std::string& path);
