/*
 * Wraps the POSIX file calls so that a failure becomes an exception carrying errno and the name of
 * the step. Most go through Checked, which retries interrupted calls; closing and locking handle
 * their results themselves.
 */
#include "engine/storage/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/WholeFile.h"

namespace engine {
namespace {

// Call it straight after the failed call, before anything else can change errno.
[[noreturn]] void Fail(const char* step) {
    throw std::system_error(errno, std::generic_category(), step);
}

/// Repeats the call while a signal interrupts it.
template <class Call>
auto Checked(const char* step, Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) Fail(step);
    }
}

}  // namespace

std::optional<std::string> FileSystem::Read(const Path& path) {
    return ReadWholeFile(path);
}

int FileSystem::Create(const Path& path) {
    return Checked("create", [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); });
}

int FileSystem::OpenFolder(const Path& path) {
    return Checked("open", [&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
}

std::size_t FileSystem::Write(int file, std::string_view bytes) {
    // A short write is no failure: the caller must go on with the rest.
    return static_cast<std::size_t>(Checked("write", [&] { return ::write(file, bytes.data(), bytes.size()); }));
}

void FileSystem::Sync(int file) {
    Checked("sync", [&] { return ::fsync(file); });
}

void FileSystem::Close(int file) {
    // An interrupted close is not repeated: the descriptor may already be free, and its number in
    // use for another file.
    if (::close(file) != 0 && errno != EINTR) Fail("close");
}

void FileSystem::Rename(const Path& from, const Path& to) {
    Checked("rename", [&] { return std::rename(from.c_str(), to.c_str()); });
}

bool FileSystem::TryLock(int file) {
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) return true;
    // EWOULDBLOCK means that the lock is held elsewhere, which is an answer and not an error.
    if (errno != EWOULDBLOCK) Fail("lock");
    return false;
}

}  // namespace engine
