/*
 * Turns a non-regular file kind into a refusal in the language in force, prefixed by the file's
 * path.
 */
#include "regular_file.h"

#include "platform_texts.h"

std::string NotARegularFileReason(FileKind kind) {
    switch (kind) {
        case FileKind::kFifo:
            return PlatformText(kStrNotRegularFifo);
        case FileKind::kCharacterDevice:
            return PlatformText(kStrNotRegularCharacterDevice);
        case FileKind::kBlockDevice:
            return PlatformText(kStrNotRegularBlockDevice);
        case FileKind::kFolder:
            return PlatformText(kStrNotRegularFolder);
        case FileKind::kSocket:
            return PlatformText(kStrNotRegularSocket);
        case FileKind::kUnknown:
            // kUnknown, like any value outside the listed cases, falls through to the unknown-kind
            // text.
            break;
    }
    return PlatformText(kStrNotRegularUnknown);
}

Problem NotARegularFileProblem(const std::string& path, FileKind kind) {
    return Problem{path + ": " + NotARegularFileReason(kind)};
}

std::optional<Problem> NotARegularFile(const std::string& path) {
    const std::optional<FileKind> kind = NotRegularFileKind(path);
    // Nothing is reported for a regular file or a missing one. A folder at /tmp/x gives "/tmp/x:
    // Not a regular file: a folder" in English.
    if (!kind) return std::nullopt;
    return NotARegularFileProblem(path, *kind);
}
