// One front end at a time on a database: an exclusive lock on the database file itself, held
// from the start to the end and moved with the database when the options change it. The lock
// belongs to the file, not to a name, so that every name of one file (a symbolic link to it,
// another of its hard links) meets it. A start compacts the database by renaming a new file
// over it, which must not happen under another front end writing to it; the new file is locked
// before it takes the name (see CompactDatabase).
//
// The lock is a flock() lock: SQLite's own locks on the file are POSIX record locks, which a
// flock() lock neither meets nor releases. Closing any descriptor of a file drops the process's
// POSIX locks on it, though: a lock is taken and released only while no connection of this
// process is in a transaction on the database.
#pragma once

#include <string>
#include <utility>

class DatabaseLock {
  public:
    enum class Outcome {
        kHeld,    // this front end's until released
        kInUse,   // another front end holds it
        kNoFile,  // no regular file to lock (not made yet, or unreadable): none is held
    };

    DatabaseLock() = default;
    ~DatabaseLock() { Release(); }
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    // A moved lock stays held, by its new owner; the one it replaces is released.
    DatabaseLock(DatabaseLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    DatabaseLock& operator=(DatabaseLock&& other) noexcept;

    // Takes the lock of the database file `databasePath` names (its links followed) at once, in
    // place of any held before.
    Outcome Take(const std::string& databasePath);
    void Release();
    bool Held() const { return fd_ >= 0; }
    // True when the lock is held on the file that `path` names now.
    bool Holds(const std::string& path) const;

  private:
    int fd_ = -1;
};

// The lock of the database in use.
DatabaseLock& HeldDatabaseLock();

// Takes `lock` on the database `path`; false after message 435 when another front end holds it.
// A database without a file to lock goes without the lock.
[[nodiscard]] bool LockDatabase(DatabaseLock& lock, const std::string& path);
