#include "file_kind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// What a file of `mode` is when it is not a regular one.
std::optional<FileKind> KindOtherThanRegular(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISFIFO(mode)) return FileKind::kFifo;
    if (S_ISCHR(mode)) return FileKind::kCharacterDevice;
    if (S_ISBLK(mode)) return FileKind::kBlockDevice;
    if (S_ISDIR(mode)) return FileKind::kFolder;
    if (S_ISSOCK(mode)) return FileKind::kSocket;
    return FileKind::kUnknown;
}

}  // namespace

std::optional<FileKind> NotRegularFileKind(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return KindOtherThanRegular(status.st_mode);
}

RegularFileForReading::RegularFileForReading(const std::string& path) {
    // Without O_NONBLOCK a FIFO's open waits for a writer; O_NOCTTY keeps a terminal from
    // becoming the program's.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0) {
        otherKind_ = KindOtherThanRegular(status.st_mode);
        size_ = static_cast<std::uintmax_t>(status.st_size);
    } else {
        error_ = errno;
    }
    const bool regular = error_ == 0 && !otherKind_;
    // Reads of the regular file wait for data as usual.
    if (regular && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) {
        descriptor_ = fd;
        return;
    }
    if (regular) error_ = errno;
    ::close(fd);
}

RegularFileForReading::~RegularFileForReading() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool RegularFileForReading::ReadWhole(std::string& text) {
    text.assign(static_cast<std::size_t>(size_), '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t n = ::read(descriptor_, text.data() + size, text.size() - size);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error_ = errno;
            return false;
        }
        size += static_cast<std::size_t>(n);
    }
    text.resize(size);
    return true;
}

int RegularFileForReading::Release() {
    const int fd = descriptor_;
    descriptor_ = -1;
    return fd;
}

std::ifstream OpenRegularFile(const std::filesystem::path& path) {
    std::ifstream file;
    const RegularFileForReading regular(path.string());
    if (regular.Descriptor() < 0) {
        file.setstate(std::ios::failbit);
        return file;
    }
    // A stream cannot take a descriptor: it opens the file that the descriptor holds through
    // its entry in /proc, which names that very file whatever the name now stands for.
    file.open("/proc/self/fd/" + std::to_string(regular.Descriptor()),
              std::ios::in | std::ios::binary);
    return file;
}

std::FILE* OpenRegularCFile(const std::string& path, const char* mode) {
    RegularFileForReading regular(path);
    errno = regular.Error();
    if (regular.Descriptor() < 0) return nullptr;
    std::FILE* file = ::fdopen(regular.Descriptor(), mode);
    if (file != nullptr) regular.Release();
    return file;
}
