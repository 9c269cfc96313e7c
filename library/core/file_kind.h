// Files read only when they are regular: opening a FIFO waits until some program writes to it,
// and a device may never end. A name is opened first, without waiting, and the file it opened is
// then checked, never the name again: a FIFO put in place of a checked file between a check and
// an open would otherwise hold the program for ever.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

// What stands at a name that is not a regular file. The programs say it in their own words
// (platform/regular_file.h).
enum class FileKind { kFifo, kCharacterDevice, kBlockDevice, kFolder, kSocket, kUnknown };

// What stands at `path` when it is not a regular file, found without opening it; links are
// followed. Nothing when it is a regular file or when nothing stands there: opening it then says
// what is wrong. For a name about to be opened by a reader that cannot be handed an open file;
// every other reader opens with `RegularFileForReading`.
std::optional<FileKind> NotRegularFileKind(const std::string& path);

// A file opened for reading and closed when this ends, held only when it is a regular file.
class RegularFileForReading {
  public:
    explicit RegularFileForReading(const std::string& path);
    ~RegularFileForReading();
    RegularFileForReading(const RegularFileForReading&) = delete;
    RegularFileForReading& operator=(const RegularFileForReading&) = delete;

    // The open file's descriptor (reads wait for data as usual); -1 when none is held.
    int Descriptor() const { return descriptor_; }
    // Hands the descriptor over to the caller, who closes it.
    int Release();
    // What stood at the name when it was not a regular file; nothing otherwise.
    std::optional<FileKind> OtherKind() const { return otherKind_; }
    // The system's reason (an errno value) when nothing could be opened or read; 0 otherwise.
    int Error() const { return error_; }
    // The size the file had when it was opened, in bytes.
    std::uintmax_t Size() const { return size_; }
    // Reads the file into `text`, up to the size it had when it was opened (a file that grows
    // meanwhile is not followed); false when reading fails (Error() tells why).
    [[nodiscard]] bool ReadWhole(std::string& text);

  private:
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
    std::optional<FileKind> otherKind_;
    int error_ = 0;
};

// `path` opened for reading in binary mode when it is a regular file; otherwise a stream that is
// not open (its failbit set), as for a file that cannot be opened.
std::ifstream OpenRegularFile(const std::filesystem::path& path);

// `path` opened for reading as a C stream (`mode` "r" or "rb") when it is a regular file;
// otherwise null, with errno the system's reason (0 for a file that is not a regular one).
std::FILE* OpenRegularCFile(const std::string& path, const char* mode);
