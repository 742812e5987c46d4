/*
 * Tests the shipped game's own stations: the base level, the cannon, the fountains, the heal zone,
 * the doors and the upgrade labels. A test usually puts one building on offer with Offering, buys
 * it on its pad with Buy or gets it free with Give, then moves the player between its zone and
 * Road and reads the effect. Healing turns regeneration into a number per second, so that sources
 * which add up or replace each other can be told apart. The AutoTwoPointsMovement test uses a bare
 * scene instead.
 */
#include <gmock/gmock.h>

#include "game/base/buildings/Building.h"
#include "game/base/buildings/BuyManager.h"
#include "game/base/level/BaseLevelController.h"
#include "game/base/stations/TwoPointsMovement.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/buffs/RobotBuff.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/battle/units/Health.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/startup/GameController.h"
#include "support/AnalyticsLog.h"
#include "support/TestGame.h"

namespace game {
namespace {

using test::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Where the player waits off the pads and zones. Buy leaves the player here.
const Vec3 Road(0, 0, -40);

/// The shipped game, with that building on offer from the start and `more` added to its asset. The base is above every
/// lock, so no capsule has to be built, whose clones would win a reward window in the middle of the test.
TestGame::Options Offering(const std::string& building, const std::string& more = "") {
    const std::string file = "buildings/" + building + ".yaml";
    std::string asset = TestGame::Shipped(file);
    // The asset must have this field on a single line. If it is missing, `replace` throws
    // std::out_of_range, and if it spans several lines the rest stays behind. The line break is
    // kept, so an empty `more` leaves a blank line.
    const std::size_t line = asset.find("  ShowPlaceConditions");
    asset.replace(line, asset.find('\n', line) - line, "  " + more);
    return {
        .content = {{file, asset}, {"resources/BaseLevels.yaml", "BaseLevelAsset: { _levelData: { Default: 9 } }"}}};
}

// The name may include a parent, as in "Stations/Cannon", because it becomes the tail of a path.
BuildingBase& Named(const std::string& name) {
    return TestGame::Find<BuildingBase>("Buildings/" + name);
}

// Buys in the given order without payment.
void Give(const std::vector<std::string>& names) {
    for (const std::string& name : names) BuyManager::TryForceBuy(Named(name).Asset());
}

Player& Hero() {
    return GameController::Instance().Player();
}
void StandAt(Vec3 position) {
    Hero().Owner().SetPosition(position);
}
void StandOn(std::string_view tail) {
    StandAt(TestGame::Find(tail).Position());
}

double Count(const std::string& id) {
    return InventoryManager::GetItemCount(id);
}
void SetCount(const std::string& id, double count) {
    InventoryManager::AddToItem(id, count - Count(id));
}

/// Pays on its pad, and steps off.
void Buy(TestGame& game, const std::string& name) {
    const BuildingBase& building = Named("Stations/" + name);
    // Exactly the price, so nothing is left over for another pad.
    SetCount("Coin", building.Asset().Cost.Count);
    StandOn(name + "/Place");
    // A failed ASSERT leaves only this helper and not the test that called it. The steps below are
    // then skipped and the test goes on with the building unbuilt.
    ASSERT_TRUE(game.RunUntil([&] { return building.IsBuilt(); }, 10));
    StandAt(Road);
    game.Skip(2);
}

/// The hit points that a player with one left gains in a little over a second.
float Healing(TestGame& game) {
    Health& health = Hero().Data()->Health();
    // Far above any healing measured here, so the maximum never cuts a result short.
    health.SetBaseMaxHp(10000);
    health.SetCurrentHp(1);
    // Waits for a tick, so that the measurement starts right after one. With a tick each second,
    // the 1.1 seconds that follow hold exactly one: 1 + 18 = 19 gives 18. Without healing this
    // wait just times out and the result is 0.
    game.RunUntil([&] { return health.CurrentHp() > 1; }, 1.1);
    health.SetCurrentHp(1);
    game.Run(1.1);
    return health.CurrentHp() - 1;
}

TEST(BaseLevel, ClimbsInOrderOpensPadsAndTheTeleportAndIsFoundAgainAfterARelaunch) {
    TestGame::Options options = Offering("Cannon");
    // Removes the high level that Offering sets, so the level has to be earned.
    options.content.erase("resources/BaseLevels.yaml");
    TestGame game(options);
    game.Skip(2.5);
    EXPECT_TRUE(game.IsShown("Cannon/Place/View/Locked"));
    EXPECT_EQ(TestGame::TextOf("Cannon/Place/View/Locked/Reason"), "Level 3");
    EXPECT_FALSE(game.IsShown("TeleportUp"));

    Give({"LeatherArmoury", "ArcherCapsule", "SwordForge"});
    EXPECT_EQ(BaseLevelController::Instance().GetLevel(), 1);
    // One more building lifts the level from 1 to 3. The earlier purchases did not count until the
    // missing step was filled, and then they counted at once.
    Give({"SwordsmanCapsule"});
    EXPECT_EQ(BaseLevelController::Instance().GetLevel(), 3);
    EXPECT_FALSE(game.IsShown("Cannon/Place/View/Locked"));

    Give({"BalloonVat", "CrossbowForge"});
    game.Relaunch();
    EXPECT_TRUE(game.IsShown("Board/Level4"));
    EXPECT_FALSE(game.IsShown("Board/Level3"));
    EXPECT_TRUE(game.IsShown("TeleportUp"));
    EXPECT_FALSE(game.IsShown("TeleportLock"));
}

TEST(Gun, SellsAShotThenReloadsByTheWallClockUnlessAVideoIsWatched) {
    TestGame game(Offering("Cannon"));
    Buy(game, "Cannon");
    SetCount("Gem", 3);
    const auto isLoaded = [] { return TestGame::IsShown("Cannon/Stage/Model/Shot"); };

    // Two visits of a second each must not add up to a sale.
    for (int visit = 0; visit < 2; ++visit) {
        StandOn("Cannon/Stage/Zone");
        game.Run(1);
        StandAt(Road);
        game.Run(0.1);
    }
    EXPECT_TRUE(isLoaded()) << "leaving starts the wait over";

    StandOn("Cannon/Stage/Zone");
    game.Skip(6);
    EXPECT_FALSE(isLoaded());
    game.Skip(2);
    EXPECT_TRUE(isLoaded());
    EXPECT_EQ(Count("Gem"), 3) << "the first is free";

    // The time away lets the reload run out, so the next shot is sold at the regular price of 2
    // gems: 3 - 2 = 1.
    game.Relaunch(100);
    SetCount("Gem", 3);
    StandOn("Cannon/Stage/Zone");
    game.Skip(2.5);
    EXPECT_EQ(Count("Gem"), 1);
    EXPECT_THAT(test::EventsSent(game, "Gems_spend"), ElementsAre(HasSubstr("\"value\":2")));

    // This absence is too short for the reload. The label shows forty-odd seconds and no price,
    // and the 3 gems stay untouched.
    game.Relaunch(40);
    SetCount("Gem", 3);
    StandOn("Cannon/Stage/Zone");
    game.Skip(3);
    EXPECT_THAT(TestGame::TextOf("Cannon/Stage/Zone/Reload"), StartsWith("0:4"));
    EXPECT_FALSE(game.IsShown("Cannon/Stage/Zone/Cost"));
    // The video fires the gun at once, takes no gems and starts the reload from the beginning.
    game.WatchVideo("VideoOffer/Pop/Press");
    game.Skip(1);
    EXPECT_FALSE(isLoaded());
    EXPECT_EQ(Count("Gem"), 3);
    EXPECT_THAT(TestGame::TextOf("Cannon/Stage/Zone/Reload"), StartsWith("1:2"));

    // The player is not put into the zone this time: the video behind the premium button has to
    // fire the gun by itself.
    game.Relaunch(50);
    game.Run(0.6);
    game.WatchVideo("PremiumButton(Clone)/Offer/Pop/Press");
    game.Skip(1);
    EXPECT_FALSE(isLoaded());
}

TEST(Gun, TakesNoPaymentBeforeItIsBuiltOrOnceItIsHidden) {
    TestGame game(Offering("Cannon", "HideAllConditions: [ReachedGemCountConditionData: { _count: 500 }]"));
    Object& zone = TestGame::Find("Cannon/Stage/Zone");
    // Outside the stage the zone stays active when the stage is hidden, so it still detects the
    // player.
    zone.SetParent(&Named("Stations/Cannon").Owner());
    StandAt(zone.Position());
    game.Skip(3);
    // Meets the hiding condition of 500 gems before the purchase, so the cannon is never on sale
    // while built.
    SetCount("Gem", 1000);
    Give({"Stations/Cannon"});
    game.Skip(3);
    // Without the player in the zone the check below would pass for the wrong reason.
    ASSERT_TRUE(zone.Get<PlayerChecker>()->HasPlayer());
    EXPECT_THAT(test::EventsSent(game, "Gems_spend"), testing::IsEmpty());
}

// The better fountain gives 60 and not 18 + 60 = 78, so it replaces the first. Healing depends on
// the teleport destination and stops while that is the arena.
TEST(Fountain, HealsAtHomeFromTheStartUntilABetterOneReplacesIt) {
    TestGame game(Offering("GrandFountain"));
    EXPECT_EQ(TestGame::TextOf("Stations/Fountain/Stage/Rate"), "18 Regen/s");
    EXPECT_EQ(Healing(game), 18);
    Hero().Data()->SetTeleportDestinationType(TeleportDestinationType::Arena);
    EXPECT_EQ(Healing(game), 0);
    Hero().Data()->SetTeleportDestinationType(TeleportDestinationType::Base);

    Buy(game, "GrandFountain");
    EXPECT_EQ(Healing(game), 60);
    game.Relaunch();
    EXPECT_EQ(Healing(game), 60);
}

TEST(HealZone, HealsOnceOverWhileThePlayerIsInItAndNothingHealsARobot) {
    // Declared before the game, so it is destroyed after it and still exists while the game shuts
    // down.
    RobotBuffAsset robot;
    TestGame game(Offering("HealZone"));
    Buy(game, "HealZone");
    Give({"Stations/GrandFountain"});
    game.Relaunch();
    EXPECT_EQ(Healing(game), 60);

    // Switches the fountain off, so the 80 comes from the zone alone.
    Hero().Data()->SetTeleportDestinationType(TeleportDestinationType::None);
    StandOn("HealZone/Stage/Zone");
    EXPECT_EQ(Healing(game), 80);
    // Repeats the enter event with the player already inside. A second subscription to healing
    // would give 160.
    TestGame::Find<PlayerChecker>("HealZone/Stage/Zone").OnPlayerEnter.Raise();
    EXPECT_EQ(Healing(game), 80);
    StandAt(Road);
    game.Run(0.1);
    EXPECT_EQ(Healing(game), 0);

    // Both sources are active again, so the 0 below can only come from the robot buff.
    Hero().Data()->SetTeleportDestinationType(TeleportDestinationType::Base);
    StandOn("HealZone/Stage/Zone");
    game.Run(0.1);
    robot.Id = "Robot";
    robot.Armor = UpgradeController::Instance().GetCurrentArmor();
    BuffController::Instance().AddBuff(robot);
    EXPECT_EQ(Healing(game), 0);
}

TEST(Doors, OpenForThePlayerOnceBoughtAndTurnBackInTheTimeOfTheWayCovered) {
    TestGame game;
    const auto& leaf = TestGame::Find<TwoPointsMovement>("NookDoor/Model/LeafLeft");
    // Compares with a marker object in the scene, with a tolerance of 0.01.
    const auto isAt = [&](std::string_view point) {
        return glm::distance(leaf.Position(), TestGame::Find(point).Position()) < 0.01f;
    };
    const Vec3 doorstep(44, 0, -26.6f);
    SetCount("Coin", 0);
    StandAt(doorstep);
    game.Skip(1);
    EXPECT_TRUE(isAt("ShutLeft"));

    Buy(game, "NookDoor");
    StandAt(doorstep);
    game.Run(0.23);
    // After 0.23 seconds of opening, the way back takes about as long and not the time of a full
    // swing.
    EXPECT_NEAR(leaf.GetTime(/*toStart=*/true), 0.2, 0.08);
    game.Run(0.3);
    EXPECT_TRUE(isAt("OpenLeft"));
    StandAt({45, 0, -21.6f});
    game.Skip(1);
    EXPECT_TRUE(isAt("OpenLeft")) << "nobody is shut in";
    StandAt(Road);
    game.Run(0.5);
    EXPECT_TRUE(isAt("ShutLeft"));
}

// The mover begins at the start point, so a first leg towards Start would read 0 after one second
// instead of 1.
TEST(AutoTwoPointsMovement, GoesToItsEndFirstAndThenBackAndForth) {
    auto app = test::TestApp::WithScene(R"(
- children:
    - { name: Mover, AutoTwoPointsMovement: { _startPoint: Start, _endPoint: End } }
    - { name: Start }
    - { name: End, position: [1, 0, 0] })");
    for (const float x : {1, 0, 1}) {
        app.Run(1);
        EXPECT_NEAR(app.Find("Mover").Position().x, x, 0.1);
    }
}

TEST(UpgradeBuildingText, ShowsWhatThePlayerHasAndFollowsUpgrades) {
    TestGame game;
    Give({"SwordForge", "LeatherArmoury"});
    game.Step(2);
    const auto expectShown = [](std::string_view label, float value) {
        // The fraction is cut off, not rounded. Including "<sprite" pins the end of the number, so
        // 12 does not match a label of 125.
        EXPECT_THAT(TestGame::TextOf(label), StartsWith(std::to_string(static_cast<int>(value)) + "<sprite"));
    };
    expectShown("SwordForge/Stage/Worth", Hero().Data()->Damage());
    expectShown("LeatherArmoury/Stage/Worth", Hero().Data()->Health().MaxHp());
    // The leather armoury's label must follow the player's new maximum, although another building
    // raised it.
    Give({"KnightArmoury"});
    expectShown("LeatherArmoury/Stage/Worth", Hero().Data()->Health().MaxHp());
}

}  // namespace
}  // namespace game
