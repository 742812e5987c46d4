#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "game/progression/battle_pass/BattlePassController.h"
#include "game/progression/shop/ShopChestManager.h"
#include "support/TestGame.h"

namespace {

using namespace game;
using test::TestGame;

constexpr double Year = 365 * 86400.0;

// A wait measured from a moment that the clock has since gone back past lasts its own length at most, and not a
// year more.
TEST(Clock, SetBackAYearLeavesNoWaitLongerThanItsOwnLength) {
    // The pass opens at the third level of the base.
    TestGame game({.save = R"({"InventoryState": {"WasGiveStartItems": true},
        "QuestsState": {"CompletedQuests": ["Quest01"]},
        "BuildingsState": {"BuildingPlaceStates": {
            "SwordsmanCapsule": {"$type": "SpawnCloneBuildingState", "BuildingPlaceState": {"IsBuilt": true}},
            "ArcherCapsule": {"$type": "SpawnCloneBuildingState", "BuildingPlaceState": {"IsBuilt": true}},
            "SwordForge": {"$type": "EmptyBuildingState", "BuildingPlaceState": {"IsBuilt": true}},
            "LeatherArmoury": {"$type": "EmptyBuildingState", "BuildingPlaceState": {"IsBuilt": true}}}}})"});
    ShopChestManager::ResetLastTimeOpen();
    const int chestWait = ShopChestManager::GetTimeLeftCooldownChest();
    ASSERT_GT(chestWait, 0);
    ASSERT_TRUE(BattlePassController::Instance().CurrentSeason());
    BattlePassSeason& season = *BattlePassController::Instance().CurrentSeason();
    const std::int64_t seasonLeft = season.TimeLeftInSeconds();

    engine::Time::SetUnixNow(engine::Time::UnixNow() - Year);
    game.Skip(1);
    EXPECT_LE(ShopChestManager::GetTimeLeftCooldownChest(), chestWait);
    // The season starts its time afresh, which is what was left give or take the second that has passed.
    EXPECT_LE(season.TimeLeftInSeconds(), seasonLeft + 2);

    engine::Time::SetUnixNow(engine::Time::UnixNow() + chestWait);
    EXPECT_LE(ShopChestManager::GetTimeLeftCooldownChest(), 0);
}

}  // namespace
