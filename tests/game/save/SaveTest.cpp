/*
 * Checks how the game state is written to the store and read back: whole, from an older or a later
 * version, from text that fits in part or not at all, and at which moments a save happens. The
 * fixture gives each test a small app of its own, and the tests look at its store and its log. Raw
 * text has to be put into the store before the state is first read or explicitly loaded, or the
 * test would see a state made without it. Saves are counted by the line that they log.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/app/Device.h"
#include "engine/content/Json.h"
#include "engine/core/Time.h"
#include "engine/storage/Store.h"
#include "game/base/items/ItemBuildingStates.h"
#include "game/save/AutoSaveController.h"
#include "game/save/GameState.h"
#include "game/save/GameStateManager.h"
#include "game/save/SaveManager.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"
#include "support/GameContent.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Save : public testing::Test {
protected:
    static void Put(const std::string& text) {
        Store::Current().Set(std::string(SaveManager::GameStateSaveKey), text);
        Store::Current().Flush();
    }
    // Both calls of value() throw when there is nothing to give, so a missing key or unreadable
    // text fails the test instead of passing as an empty tree.
    static Value Stored() { return ParseJson(Store::Current().Get(SaveManager::GameStateSaveKey).value()).value(); }

    /// How many saves were logged since the last call.
    long Saves() {
        // The whole line is compared, so a change to its wording would make the count zero. Taking
        // the lines also removes them, which is why consecutive calls do not count a save twice.
        return std::ranges::count(_app.Log().Take(LogLevel::Info), "Save game::GameState by path = game_state_save");
    }

    test::TestApp _app{test::SmallGameContent()};
};

TEST_F(Save, WritesEveryMemberInOrderAndReadsBuildingsBackAsTheirKinds) {
    GameStateManager::TryGetOrCreateNewBuildingState<TurretBuildingState>("Turret", SaveBuildingType::Match)
        ->CurrentHp = 7;
    SaveManager::SaveAll();

    std::string members;
    // Joining the keys lets one comparison check names, order and completeness. A member added to
    // the state has to be added to this text at its place.
    for (const Value& member : Stored().items) members += member.key + " ";
    EXPECT_EQ(members,
              "GeneralState MapSwitchState TutorialState InventoryState SettingsState StatisticState BuildingsState "
              "PickUpItemsState PassiveIncomeState MatchState QuestsState MiningObjectsState ShopState "
              "GeneralBuffsState ABState BattlePassState FortuneWheelState SkinStates BaseSkinStates PetStates "
              "LootContainersState ");
    GameState loaded = GameStateManager::LoadGameState();
    // The call would also hand out a new turret if none had been loaded. It is the 7 set above
    // that shows the saved record came back as its own kind.
    EXPECT_EQ(loaded.MatchState.TimedBuildingsState.TryGetOrCreateNew<TurretBuildingState>("Turret")->CurrentHp, 7);
    EXPECT_EQ(ToJson(loaded), ToJson(Facade::State()));
    EXPECT_THAT(_app.Log().Take(LogLevel::Warning), IsEmpty());
}

TEST_F(Save, AnOlderVersionWipesTheWholeStore) {
    // This entry does not belong to the game state, so its loss shows that the whole store was
    // emptied and not just one key.
    Store::Current().Set("other", "kept until now");
    // Version 2 counts as older here and version 4 as later in the next test, so both numbers must
    // move when the current version does.
    Put(R"({"GeneralState":{"CurrentSaveVersion":2,"PlayerName":"Old"}})");
    SaveUpdater::TryUpdateSave();
    EXPECT_FALSE(Store::Current().Get("other"));
    // The name is read from the store, not from memory, so the update must also have written a
    // fresh state after the wipe.
    EXPECT_EQ(Stored().Find("GeneralState")->Find("PlayerName")->text, "Player");
    EXPECT_FALSE(SaveUpdater::IsNeedSaveUpdate());
}

TEST_F(Save, ALaterVersionLoadsAfterItsError) {
    Put(R"({"GeneralState":{"CurrentSaveVersion":4,"PlayerName":"New"}})");
    SaveUpdater::TryUpdateSave();
    EXPECT_THAT(_app.Log().TakeErrors(), ElementsAre("Need realize Updater to new version"));
    EXPECT_EQ(Facade::State().GeneralState.PlayerName, "New");
}

TEST_F(Save, MembersThatDoNotFitKeepTheirDefaults) {
    // Three things do not fit: a number for a name, null for an object and an unknown building
    // type. Each costs one warning and its own value, while IsWasRateUs and building b beside them
    // still load.
    Put(R"({"GeneralState":{"PlayerName":5,"IsWasRateUs":true},"ShopState":null,
            "BuildingsState":{"BuildingPlaceStates":{"a":{"$type":"Castle"},"b":{"$type":"EmptyBuildingState"}}}})");
    const GameState& state = Facade::State();
    EXPECT_EQ(state.GeneralState.PlayerName, "Player");
    EXPECT_TRUE(state.GeneralState.IsWasRateUs);
    EXPECT_TRUE(state.ShopState.ShopChestState.CanOpenForAds);
    EXPECT_THAT(state.BuildingsState.BuildingPlaceStates, ElementsAre(testing::Key("b")));
    EXPECT_THAT(_app.Log().Take(LogLevel::Warning), SizeIs(3));
}

TEST_F(Save, UnreadableTextIsKeptAsideForTheBackupOrAFreshTree) {
    Put(R"({"GeneralState":{"PlayerName":"Earlier"}})");
    // The text breaks off in the middle of a key. Loading then falls back on the text stored
    // before it, and the broken one is kept under another file name.
    Put("{\"GeneralSta");
    EXPECT_EQ(GameStateManager::LoadGameState().GeneralState.PlayerName, "Earlier");
    EXPECT_TRUE(std::filesystem::exists(Device::Current().dataFolder / "store.value.damaged-1"));

    Put("torn");
    // Two unreadable texts in a row spoil the stored one and its predecessor, so nothing but the
    // defaults remains.
    Put("torn again");
    EXPECT_EQ(GameStateManager::LoadGameState().GeneralState.PlayerName, "Player");
}

TEST_F(Save, AFailedWriteIsAnErrorAndNoSave) {
    std::filesystem::remove_all(Device::Current().dataFolder);
    // The data folder becomes a link to something that is not a folder, so no file can be opened
    // beneath it, whatever rights the user running the tests has. The old folder must go first,
    // since a link cannot be created over it.
    std::filesystem::create_symlink("/dev/null", Device::Current().dataFolder);
    SaveManager::SaveAll();
    EXPECT_THAT(_app.Log().TakeErrors(), SizeIs(1));
    EXPECT_EQ(Saves(), 0);
}

TEST_F(Save, LostFocusSavesEveryTenSecondsAndPausingOrQuittingAlways) {
    Object::Create("AutoSave").Add<AutoSaveController>();
    const auto savesOnBlurAfter = [this](double seconds) {
        _app.Run(seconds);
        _app.App().SetFocus(false);
        _app.App().SetFocus(true);
        return Saves();
    };
    // With game time stopped, the ten seconds can pass only in real time.
    Time::SetScale(0);
    EXPECT_EQ(savesOnBlurAfter(5), 0);
    // 5 + 7 = 12 seconds have passed without a save, so this loss of focus writes one. The next
    // comes 3 seconds later and writes none.
    EXPECT_EQ(savesOnBlurAfter(7), 1);
    EXPECT_EQ(savesOnBlurAfter(3), 0);
    _app.App().SetPaused(true);
    _app.App().Quit();
    // Pausing and quitting come less than ten seconds after the last save, yet each writes its
    // own.
    EXPECT_EQ(Saves(), 2);
}

TEST_F(Save, AMatchExpiresFromItsLastSaveAndKeepsItsBuildingsUnlessFinished) {
    MatchState& match = Facade::State().MatchState;
    match.TimedBuildingsState.TryGetOrCreateNew<EmptyBuildingState>("Tent");
    SaveManager::SaveAll();
    Time::SetUnixNow(Time::UnixNow() + 299);
    EXPECT_TRUE(TimeManager::HasMatch());
    // 299 + 1 makes 300 seconds since the save, and at exactly 300 the match no longer counts.
    Time::SetUnixNow(Time::UnixNow() + 1);
    EXPECT_FALSE(TimeManager::HasMatch());

    EXPECT_FALSE(match.Validate());
    match.Restart();
    EXPECT_TRUE(match.Validate());
    EXPECT_FALSE(match.ValidateForEnemyViews());
    EXPECT_TRUE(match.TimedBuildingsState.TryGet("Tent"));
    // The earlier restart left the tent standing. Restart reads this flag, so it has to be set
    // before the call for the buildings to be cleared.
    match.IsFinished = true;
    match.Restart();
    EXPECT_FALSE(match.TimedBuildingsState.TryGet("Tent"));
}

}  // namespace
}  // namespace game
