// Helpers shared by the tests: a temporary working folder, file contents, the message file.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

namespace test {

// Creates a fresh folder and makes it the current directory; restores and removes on exit.
class ScopedTempDir {
  public:
    ScopedTempDir();
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Sets the umask for one test and gives the old one back.
class ScopedUmask {
  public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

  private:
    mode_t previous_;
};

// The permission bits of the file or folder `path` (followed through a link); 0 when it cannot be
// read.
mode_t PermissionsOf(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& contents);

// Copies the project's message file into the current directory.
void InstallMessageFile();

// Makes a FIFO at `path` (unless one is there), runs `call` and tells whether it returned within a
// second. A call that waits on the FIFO meanwhile is fed by writers until it returns, so that the
// test still ends.
bool ReturnsAtOnceBesideAFifo(const std::filesystem::path& path, const std::function<void()>& call);

// Runs `call` `calls` times while another thread swaps a FIFO and a regular file holding
// `contents` in and out of `path` as fast as it can; whether no call was held (waited five
// seconds) by the FIFO. A held call is fed by writers until it returns, so that the test ends.
bool NeverHeldByAFifoSwappedIn(const std::filesystem::path& path, const std::string& contents,
                               int calls, const std::function<void()>& call);

}  // namespace test
