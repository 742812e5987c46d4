#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/FileSystem.h"

namespace engine {

/// Texts by key, kept in `store.json`. Changes stay in memory until `Flush`.
///
/// Trouble with the disk is logged and never thrown: the game goes on with what is in memory.
class Store {
public:
    /// The store in this launch's data folder.
    static Store& Current();
    static void OpenCurrent(const std::filesystem::path& folder);

    /// Locks the folder and reads the file. A damaged file is set aside as `store.json.damaged-N`; in place of a
    /// damaged or missing one the backup is used. Throws only when another running copy holds the folder.
    explicit Store(std::filesystem::path folder, std::unique_ptr<FileSystem> files = std::make_unique<FileSystem>());
    ~Store();

    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string key, std::string value);
    void Clear();

    /// Writes everything or nothing, and keeps the file that it replaces as `store.json.bak`. False after a logged
    /// error; the old contents are then whole on the disk, in the backup if only the final syncing failed.
    bool Flush();

    /// For a value that its reader cannot use: removes it, and keeps its text as `store.value.damaged-N`. The file that
    /// held it will not become the backup.
    void SetAside(std::string_view key);

    /// The key's value before the last successful write.
    std::optional<std::string> GetFromBackup(std::string_view key) const;

private:
    using Entries = std::map<std::string, std::string, std::less<>>;
    class OpenFile;

    static std::optional<Entries> Parse(std::string_view text);
    static std::string Format(const Entries& entries);

    void Lock();
    /// Takes the entries of the file, and gives its text. Nothing when it is missing or damaged.
    std::optional<std::string> Load(std::string_view name);
    /// Throws when the file stays where it is.
    void MoveAside(std::string_view name);
    std::filesystem::path UnusedPath(std::string_view name) const;
    void WriteSynced(const std::filesystem::path& path, std::string_view text);
    void Commit(const std::string& text);

    std::filesystem::path _folder;
    std::unique_ptr<FileSystem> _files;
    std::unique_ptr<OpenFile> _lock;
    Entries _entries;
    std::optional<std::string> _goodText;  ///< What `store.json` holds, if that is fit to be the next backup.
    bool _damagedInPlace = false;          ///< `store.json` is damaged and could not be moved: it must not be replaced.
};

}  // namespace engine
