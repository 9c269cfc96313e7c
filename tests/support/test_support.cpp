/*
 * Test fixtures: a temporary working folder that stands in for the current directory and drops the
 * cached message file on entry and exit, whole-file reading and writing, and probes that run a
 * call on its own thread beside a FIFO. Each probe first times the call. It then opens nonblocking
 * writers on the FIFO and writes a short line every 50 ms until the call returns, so a call stuck
 * in open() or read() still ends before the result is given.
 */
#include "test_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "messages.h"

namespace fs = std::filesystem;

namespace test {

// previous_ is taken before the change of directory so the destructor can return there; mkdtemp
// rewrites the XXXXXX in place, hence the mutable string.
ScopedTempDir::ScopedTempDir() : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "tidewarm-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    fs::current_path(path_);
    ForgetMessageFile();  // the message file is read from the current folder
}

mode_t PermissionsOf(const fs::path& path) {
    struct stat status {};
    // Masking keeps only the permission, setuid, setgid and sticky bits, so a 0644 regular file
    // gives 0644 rather than 0100644.
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

ScopedTempDir::~ScopedTempDir() {
    // The error_code overloads keep the destructor from throwing; leaving the folder comes before
    // removing it.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
    ForgetMessageFile();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

void InstallMessageFile() {
    // Overwriting lets a test install twice, and forgetting afterwards makes the next read take
    // the copy.
    fs::copy_file(fs::path(TIDEWARM_RESOURCES_DIR) / "scl.err", "scl.err",
                  fs::copy_options::overwrite_existing);
    ForgetMessageFile();
}

namespace {

// Feeds the FIFO, at whichever of `names` it stands, until `call` has returned: opening a writer
// ends a reader's wait in open(), the bytes end a wait in read().
void FeedUntilReturned(std::future<void>& call, std::initializer_list<fs::path> names) {
    while (call.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        for (const fs::path& name : names) {
            std::error_code error;
            // symlink_status skips a name that currently holds the regular file; a nonblocking
            // open with no reader fails, and the loop retries.
            if (!fs::is_fifo(fs::symlink_status(name, error))) continue;
            const int writer = ::open(name.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer < 0) continue;
            [[maybe_unused]] const ssize_t written = ::write(writer, "x\n", 2);
            ::close(writer);
        }
    }
    call.get();
}

}  // namespace

bool ReturnsAtOnceBesideAFifo(const fs::path& path, const std::function<void()>& call) {
    if (!fs::is_fifo(path) && ::mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo failed");
    std::future<void> done = std::async(std::launch::async, call);
    // The call gets a full second unfed, so a call that blocks is caught before writers free it.
    const bool atOnce = done.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    FeedUntilReturned(done, {path});
    return atOnce;
}

bool NeverHeldByAFifoSwappedIn(const fs::path& path, const std::string& contents, int calls,
                               const std::function<void()>& call) {
    const fs::path fifo = path.string() + ".fifo";
    WriteFile(path, contents);
    if (::mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    std::atomic<bool> stop{false};
    std::atomic<bool> swapped{true};
    // A failed exchange clears swapped, which ends both loops and raises after join.
    std::thread swapper([&] {
        while (!stop && swapped)
            swapped =
                ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, fifo.c_str(), RENAME_EXCHANGE) == 0;
    });
    bool held = false;
    for (int i = 0; i < calls && !held && swapped; ++i) {
        std::future<void> done = std::async(std::launch::async, call);
        held = done.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
        // Setting stop when held freezes the swapper; both names are fed because the FIFO may
        // stand at either.
        stop = held;
        FeedUntilReturned(done, {path, fifo});
    }
    stop = true;
    swapper.join();
    if (!swapped) throw std::runtime_error("the file system cannot swap two names");
    fs::remove(path);
    fs::remove(fifo);
    return !held;
}

}  // namespace test
