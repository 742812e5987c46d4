#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The system calls that the store makes, one to a function, so that a test can make any of them fail.
/// Each throws `std::system_error` when it does. Open files are file descriptors.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> Read(const Path& path);

    /// Opens the file for writing, empty.
    virtual int Create(const Path& path);
    virtual int OpenFolder(const Path& path);

    /// Gives the number of bytes taken, which may be fewer than all.
    virtual std::size_t Write(int file, std::string_view bytes);
    virtual void Sync(int file);

    /// The file is closed even when this throws.
    virtual void Close(int file);

    /// Replaces `to` in one step.
    virtual void Rename(const Path& from, const Path& to);

    /// False when someone else holds the lock. It ends when the file is closed or the process dies.
    virtual bool TryLock(int file);
};

}  // namespace engine
