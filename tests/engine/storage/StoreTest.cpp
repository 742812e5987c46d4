/*
 * Runs Store against real temporary folders and checks what a later Store, or a plain read of the
 * files, finds there. FaultyDisk sits between a Store and the file system, counts the operations
 * it overrides and makes a chosen one throw; with PowerCut it also empties files that were written
 * but not synced. The central test moves the fault one step further in each round until a flush
 * gets through untouched. A Store has to be gone before another opens the same folder, which is
 * why several live in inner blocks or as temporaries.
 */
#include <set>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/storage/Store.h"
#include "support/TestApp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

enum class Trouble { Failure, PowerCut };

/// A disk that takes a few bytes at a time and goes wrong at a chosen step. After a power cut nothing more happens,
/// and what was not synced is gone.
class FaultyDisk : public FileSystem {
public:
    FaultyDisk(const fs::path& folder, Trouble trouble) : _folder(folder), _trouble(trouble) {}

    void FailAfter(int steps) { _stepsLeft = steps; }
    bool HasFailed() const { return _failed; }

    // The step comes before the real call, so a Create that fails leaves nothing on the disk.
    int Create(const Path& path) override { return Step(), FileSystem::Create(path); }
    int OpenFolder(const Path& path) override { return Step(), FileSystem::OpenFolder(path); }
    void Rename(const Path& from, const Path& to) override { Step(), FileSystem::Rename(from, to); }
    // Closes first, so that the descriptor is given back even when this step is the one that
    // throws.
    void Close(int file) override { FileSystem::Close(file), Step(); }
    // No real sync is made: taking the inode off the list is enough for LoseUnsynced to spare the
    // file.
    void Sync(int file) override { Step(), _unsynced.erase(Inode(file)); }
    // Passes on at most 16 bytes and returns the count, so the caller has to loop: a text of 31
    // bytes needs at least two calls.
    std::size_t Write(int file, std::string_view bytes) override {
        Step();
        // Inodes are kept rather than names, because a file renamed before it was synced must
        // still lose its content.
        _unsynced.insert(Inode(file));
        return FileSystem::Write(file, bytes.substr(0, 16));
    }

private:
    static ino_t Inode(int file) {
        struct stat status {};
        fstat(file, &status);
        return status.st_ino;
    }

    // Throws when the counter stands at 0: FailAfter(2) lets two steps pass and breaks the third.
    // The counter then goes on below zero, so a Failure strikes once, whereas after a PowerCut
    // each further step throws too. The initial -1 only moves away from 0 and so means no fault.
    void Step() {
        if (_stepsLeft-- != 0 && !(_failed && _trouble == Trouble::PowerCut)) return;
        _failed = true;
        if (_trouble == Trouble::PowerCut) LoseUnsynced();
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    // Empties the files directly, without Step, so that the loss is not itself counted. Renames
    // are not undone, so a cut during the syncing of the folder leaves the new file in place.
    void LoseUnsynced() const {
        for (const fs::path& path : fs::directory_iterator(_folder)) {
            struct stat status {};
            stat(path.c_str(), &status);
            if (_unsynced.contains(status.st_ino)) fs::resize_file(path, 0);
        }
    }

    fs::path _folder;
    Trouble _trouble;
    std::set<ino_t> _unsynced;
    int _stepsLeft = -1;
    bool _failed = false;
};

class StoreTest : public testing::Test {
protected:
    // A missing file reads as a marker, so that it cannot be mistaken for an empty one.
    static std::string Text(const fs::path& path) { return FileSystem().Read(path).value_or("<missing>"); }

    static std::vector<std::string> Names(const test::TempFolder& folder) {
        std::vector<std::string> names;
        for (const fs::path& path : fs::directory_iterator(folder.Path())) names.push_back(path.filename());
        return names;
    }

    test::CapturedLog log;
};

TEST_F(StoreTest, KeepsWhatWasFlushedAndThePreviousFile) {
    const test::TempFolder root;
    const fs::path folder = root.Path() / "not/there/yet";
    {
        Store store(folder);
        store.Set("dropped", "1");
        ASSERT_TRUE(store.Flush());
        store.Clear();
        store.Set("save", "{\"name\":\"Zoë\"}\n");
        // This second flush turns the file of the first into the backup, where the dropped value
        // is found at the end.
        ASSERT_TRUE(store.Flush());
        store.Set("unflushed", "1");
    }
    const Store store(folder);
    EXPECT_EQ(store.Get("save"), "{\"name\":\"Zoë\"}\n");
    EXPECT_EQ(store.Get("dropped"), std::nullopt);
    EXPECT_EQ(store.Get("unflushed"), std::nullopt);
    EXPECT_EQ(Text(folder / "store.json.bak"), "{\"dropped\":\"1\"}\n");
}

TEST_F(StoreTest, TroubleAtAnyStepOfAWriteLeavesWhollyTheOldOrWhollyTheNew) {
    for (const Trouble trouble : {Trouble::Failure, Trouble::PowerCut}) {
        std::vector<std::string> outcomes;
        // Each round starts from a fresh folder, and outcomes.size() is the number of steps that
        // succeed before the fault. The loop ends with the round in which the flush runs out of
        // steps before the fault is due.
        for (bool failed = true; failed;) {
            SCOPED_TRACE(fmt::format("trouble {} at step {}", int(trouble), outcomes.size()));
            const test::TempFolder folder(test::Files{{"store.json", R"({"first":"old","second":"old"})"}});
            {
                // The Store owns the disk. The raw pointer serves to arm and question it, and is
                // valid only inside this block.
                auto* disk = new FaultyDisk(folder.Path(), trouble);
                Store store(folder.Path(), std::unique_ptr<FileSystem>(disk));
                store.Set("first", "new");
                store.Set("second", "new");
                // Armed once the Store has opened, so that only the steps of the flush count.
                disk->FailAfter(static_cast<int>(outcomes.size()));
                failed = !store.Flush();
                EXPECT_EQ(failed, disk->HasFailed());
                // The log lasts for the whole test, so the errors have to be taken in each round
                // for the next count to be right.
                EXPECT_EQ(log.TakeErrors().size(), failed ? 1u : 0u);
                EXPECT_EQ(store.Get("first"), "new");
            }
            const Store store(folder.Path());
            EXPECT_THAT(log.Take(LogLevel::Warning), testing::IsEmpty()) << "Nothing should need recovering";
            outcomes.push_back(store.Get("first").value_or("") + store.Get("second").value_or(""));
            if (outcomes.back() == "newnew") {
                EXPECT_EQ(store.GetFromBackup("first"), "old");
            }
        }
        // The last three are the syncing and closing of the folder, and the write that met no trouble.
        ASSERT_GT(outcomes.size(), 12u);
        // A flush of n steps gives n + 1 rounds: 13 rounds would be ten old and three new. The
        // assertion above also keeps this unsigned subtraction from wrapping round.
        std::vector<std::string> expected(outcomes.size() - 3, "oldold");
        expected.resize(outcomes.size(), "newnew");
        EXPECT_EQ(outcomes, expected);
    }
}

TEST_F(StoreTest, SetsADamagedFileAsideAndGoesOnFromTheBackup) {
    // An empty file, one cut short, a list in place of an object, and a value that is not a
    // string.
    for (const std::string damaged : {"", "{\"save\":\"cut sh", "[]", "{\"save\":3}"}) {
        const test::TempFolder folder(
            {{"store.json", damaged}, {"store.json.damaged-1", "earlier"}, {"store.json.bak", R"({"save":"good"})"}});
        // The temporary ends with this statement and without a flush, so the next launch finds the
        // damaged file already moved and has only the backup to go on.
        EXPECT_EQ(Store(folder.Path()).Get("save"), "good");

        Store store(folder.Path());
        EXPECT_EQ(store.Get("save"), "good") << "even when the first launch saved nothing";
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.GetFromBackup("save"), "good");
        // Number 1 was taken from the start, so the newly damaged file has to become number 2.
        EXPECT_EQ(Text(folder.Path() / "store.json.damaged-1"), "earlier");
        EXPECT_EQ(Text(folder.Path() / "store.json.damaged-2"), damaged);
    }
}

TEST_F(StoreTest, NeverOverwritesADamagedFileThatItCouldNotMoveAtFirst) {
    const test::TempFolder folder(test::Files{{"store.json", "damaged"}, {"store.json.bak", "too"}});
    auto disk = std::make_unique<FaultyDisk>(folder.Path(), Trouble::Failure);
    // Armed before the Store opens: one step passes, the second fails and later ones work again,
    // so the flush can still get the damaged file out of the way.
    disk->FailAfter(1);
    EXPECT_TRUE(Store(folder.Path(), std::move(disk)).Flush());
    EXPECT_THAT(Names(folder), UnorderedElementsAre("store.json", "store.json.damaged-1", "store.json.bak.damaged-1"));
    EXPECT_EQ(Text(folder.Path() / "store.json.damaged-1"), "damaged");
}

TEST_F(StoreTest, AValueSetAsideIsKeptAndDoesNotSpoilTheBackup) {
    const test::TempFolder folder(
        test::Files{{"store.json", R"({"save":"garbled"})"}, {"store.json.bak", R"({"save":"good"})"}});
    Store store(folder.Path());
    // The value is valid JSON, so only the caller can tell that it is bad. A flush otherwise makes
    // the previous file the backup, which here would replace the good value with the garbled one.
    store.SetAside("save");
    EXPECT_EQ(store.Get("save"), std::nullopt);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetFromBackup("save"), "good");
    EXPECT_EQ(Text(folder.Path() / "store.value.damaged-1"), "garbled");
}

TEST_F(StoreTest, TurnsASecondCopyAwayUntilTheFirstHasEnded) {
    const test::TempFolder folder;
    // The optional lets the test end the first Store at a chosen point.
    std::optional<Store> first(folder.Path());
    EXPECT_TRUE(first->Flush());
    EXPECT_THAT([&] { Store second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(Store second(folder.Path()));
}

TEST_F(StoreTest, WorksInMemoryWhereTheFolderCannotBeMade) {
    const test::TempFolder root(test::Files{{"file", ""}});
    // The parent is a regular file, so no folder can be made below it. The constructor must not
    // throw; the trouble is reported by Flush.
    Store store(root.Path() / "file/data");
    store.Set("save", "kept");
    EXPECT_FALSE(store.Flush());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not save")));
    EXPECT_EQ(store.Get("save"), "kept");
}

}  // namespace
}  // namespace engine
