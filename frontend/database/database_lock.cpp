#include "database_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "frontend_strings.h"
#include "user_interface.h"

namespace {

// Attempts to lock a name that keeps being given another file before another front end is
// taken to be at work on it.
constexpr int kLockAttempts = 10;

// True when the open file `fd` is the file that `path` names.
bool NamesFile(const std::string& path, int fd) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// `path` opened without waiting (a FIFO would wait for a writer) when it is a regular file;
// else -1.
int OpenRegularFileToLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat file {};
    if (fd < 0 || (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode))) return fd;
    ::close(fd);
    return -1;
}

}  // namespace

DatabaseLock& DatabaseLock::operator=(DatabaseLock&& other) noexcept {
    if (this == &other) return *this;
    Release();
    fd_ = std::exchange(other.fd_, -1);
    return *this;
}

DatabaseLock::Outcome DatabaseLock::Take(const std::string& databasePath) {
    Release();
    // The name may be given another file between its opening and its locking (a compaction
    // renaming its new file over it): the lock counts only on the file the name still names.
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        const int fd = OpenRegularFileToLock(databasePath);
        if (fd < 0) return Outcome::kNoFile;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return busy ? Outcome::kInUse : Outcome::kNoFile;
        }
        if (NamesFile(databasePath, fd)) {
            fd_ = fd;
            return Outcome::kHeld;
        }
        ::close(fd);
    }
    return Outcome::kInUse;
}

void DatabaseLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool DatabaseLock::Holds(const std::string& path) const {
    return fd_ >= 0 && NamesFile(path, fd_);
}

DatabaseLock& HeldDatabaseLock() {
    static DatabaseLock lock;
    return lock;
}

bool LockDatabase(DatabaseLock& lock, const std::string& path) {
    if (lock.Take(path) != DatabaseLock::Outcome::kInUse) return true;
    ShowMessage(FormatResString(kStrDatabaseInUse, path));
    return false;
}
