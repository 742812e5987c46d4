/*
 * Keeps text entries by key in memory and saves them as one JSON file with a backup. Opening locks
 * the folder, then loads the main file or, failing that, the backup. Get, Set and Clear touch
 * memory only; Flush writes everything through Commit. `_goodText` is the text known to be sound
 * in the main file, and becomes the next backup. `_damagedInPlace` says that the main file must be
 * moved aside before it is replaced.
 */
#include "engine/storage/Store.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/content/Json.h"
#include "engine/core/Launch.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileName = "store.json";
constexpr std::string_view BackupName = "store.json.bak";
constexpr std::string_view NewFileName = "store.json.tmp";
constexpr std::string_view NewBackupName = "store.json.bak.tmp";

struct CurrentStore {
    std::optional<Store> store;
};

}  // namespace

/// Closes its file when it is dropped. Where the outcome matters, call `Close`.
class Store::OpenFile {
public:
    OpenFile(FileSystem& files, int handle) : _files(files), _handle(handle) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        try {
            Close();
        } catch (const std::system_error&) {
            // Either nothing was written, or an earlier failure is already on its way to the log.
        }
    }

    int Handle() const { return _handle; }
    void Close() {
        // The handle is given up before the call, so that when closing throws, the destructor does
        // not close the same number again.
        if (_handle >= 0) _files.Close(std::exchange(_handle, -1));
    }

private:
    FileSystem& _files;
    int _handle;
};

Store& Store::Current() {
    // Throws when OpenCurrent has not yet succeeded in this launch.
    return PerLaunch<CurrentStore>().store.value();
}

void Store::OpenCurrent(const fs::path& folder) {
    PerLaunch<CurrentStore>().store.emplace(folder);
}

Store::Store(fs::path folder, std::unique_ptr<FileSystem> files)
    : _folder(std::move(folder)), _files(std::move(files)) {
    // The lock comes first, as loading may already rename damaged files.
    Lock();
    _goodText = Load(FileName);
    // `_goodText` stays empty after a start from the backup, so the next Commit leaves that backup
    // as it is.
    if (!_goodText && Load(BackupName)) Log::Warning("Store: going on from {}", BackupName);
}

// Nothing is saved here: changes since the last successful Flush are lost.
Store::~Store() = default;

std::optional<std::string> Store::Get(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

void Store::Set(std::string key, std::string value) {
    _entries.insert_or_assign(std::move(key), std::move(value));
}

void Store::Clear() {
    _entries.clear();
}

// On failure the entries stay in memory, so a later Flush can try again; only the half-made new
// files are removed.
bool Store::Flush() {
    try {
        Commit(Format(_entries));
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Store: could not save to {}: {}", (_folder / FileName).string(), error.what());
        std::error_code ignored;
        for (const std::string_view name : {NewFileName, NewBackupName}) fs::remove(_folder / name, ignored);
        return false;
    }
}

// Takes out a value that its user could not accept, keeping a copy in a file of its own, such as
// store.value.damaged-1.
void Store::SetAside(std::string_view key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return;
    try {
        const fs::path path = UnusedPath("store.value");
        WriteSynced(path, found->second);
        Log::Warning("Store: the value of \"{}\" is kept as {}", key, path.filename().string());
    } catch (const std::system_error& error) {
        Log::Warning("Store: the value of \"{}\" could not be set aside: {}", key, error.what());
        // With no copy made, the main file is the one place that still has the value, so Commit
        // must keep that file under another name.
        _damagedInPlace = _damagedInPlace || _goodText.has_value();
    }
    _entries.erase(found);
    // The main file's text still contains the rejected value. Forgetting it stops the next Commit
    // from putting it over the backup, where GetFromBackup may find an older value.
    _goodText.reset();
}

std::optional<std::string> Store::GetFromBackup(std::string_view key) const {
    try {
        const Entries backup = Parse(_files->Read(_folder / BackupName).value_or("")).value_or(Entries());
        if (const auto found = backup.find(key); found != backup.end()) return found->second;
    } catch (const std::system_error& error) {
        Log::Warning("Store: {} cannot be read: {}", BackupName, error.what());
    }
    return std::nullopt;
}

std::optional<Store::Entries> Store::Parse(std::string_view text) {
    std::optional<Value> root = ParseJson(text);
    if (!root || !root->IsMap()) return std::nullopt;
    Entries entries;
    for (Value& member : root->items) {
        // One member that is not text rejects the whole file, so a partly read store is never
        // taken for a sound one.
        if (!member.IsText()) return std::nullopt;
        entries.insert_or_assign(std::move(member.key), std::move(member.text));
    }
    return entries;
}

std::string Store::Format(const Entries& entries) {
    Value root = Value::Map();
    for (const auto& [key, value] : entries) root.Add(key, Value::FromText(value));
    return FormatJson(root) + '\n';
}

void Store::Lock() {
    try {
        fs::create_directories(_folder);
        // The folder itself is locked: that needs no right to write, and leaves nothing stale behind.
        _lock = std::make_unique<OpenFile>(*_files, _files->OpenFolder(_folder));
        // `_lock` keeps the folder open, and the lock with it, for as long as the store lives.
        if (_files->TryLock(_lock->Handle())) return;
    } catch (const std::system_error& error) {
        Log::Warning("Store: the data folder {} cannot be held: {}", _folder.string(), error.code().message());
        // A folder that cannot be locked does not stop the game; only a lock held elsewhere does,
        // by the throw below.
        return;
    }
    throw std::runtime_error(fmt::format("Another copy of the game is already running on {}", _folder.string()));
}

std::optional<std::string> Store::Load(std::string_view name) {
    try {
        std::optional<std::string> text = _files->Read(_folder / name);
        // A missing file is normal, as on a first start, and nothing is moved aside.
        if (!text) return std::nullopt;
        if (std::optional<Entries> entries = Parse(*text)) {
            // The entries are replaced only once the whole text has parsed.
            _entries = std::move(*entries);
            return text;
        }
    } catch (const std::system_error& error) {
        Log::Warning("Store: {} cannot be read: {}", name, error.what());
    }

    try {
        // Reached for a file that did not parse and for one that could not be read.
        MoveAside(name);
    } catch (const std::system_error& error) {
        Log::Warning("Store: {} is damaged and could not be set aside: {}", name, error.what());
        if (name == FileName) _damagedInPlace = true;
    }
    return std::nullopt;
}

void Store::MoveAside(std::string_view name) {
    const fs::path path = UnusedPath(name);
    _files->Rename(_folder / name, path);
    Log::Warning("Store: {} is damaged, and is kept as {}", name, path.filename().string());
}

// Numbers from 1 up: if store.json.damaged-1 exists, the next is store.json.damaged-2, so earlier
// copies are not overwritten.
fs::path Store::UnusedPath(std::string_view name) const {
    for (int number = 1;; ++number) {
        fs::path path = _folder / fmt::format("{}.damaged-{}", name, number);
        if (!fs::exists(path)) return path;
    }
}

void Store::WriteSynced(const fs::path& path, std::string_view text) {
    OpenFile file(*_files, _files->Create(path));
    while (!text.empty()) text.remove_prefix(_files->Write(file.Handle(), text));
    // The bytes must be on the disk before Commit renames the file, or a crash could leave the
    // final name on incomplete contents.
    _files->Sync(file.Handle());
    file.Close();
}

// If the main file holds A and B is to be saved, B goes to store.json.tmp and A to
// store.json.bak.tmp. The renames then make A the backup and B the main file.
void Store::Commit(const std::string& text) {
    // Whatever needs room on the disk comes before the first rename.
    OpenFile folder(*_files, _files->OpenFolder(_folder));
    WriteSynced(_folder / NewFileName, text);
    if (_goodText) {
        WriteSynced(_folder / NewBackupName, *_goodText);
        _files->Rename(_folder / NewBackupName, _folder / BackupName);
    }
    if (_damagedInPlace) MoveAside(FileName);
    _damagedInPlace = false;

    _files->Rename(_folder / NewFileName, _folder / FileName);
    // Syncing the folder makes the renames themselves last through a power cut.
    _files->Sync(folder.Handle());
    folder.Close();
    // Set last, so that after a failure it does not claim the new text was saved.
    _goodText = text;
}

}  // namespace engine
