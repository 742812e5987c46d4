/*
 * Plays through passive income, mining and chests on the shipped game, each test starting from a
 * save or a map prepared by the helpers. The tests move the player or deal damage directly, let
 * game time pass, and then read inventory counts, loose ore and what is shown. Many of them
 * relaunch the game midway to check what the save carries over, and look objects up again by name
 * afterwards.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "game/base/buildings/BuyManager.h"
#include "game/base/stations/MiningObjectBuilding.h"
#include "game/base/teleports/Arena.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/UnitData.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/loot/Chest.h"
#include "game/economy/mining/MiningController.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/Helper.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"
#include "game/ui/hud/HealthBar.h"
#include "support/TestGame.h"

namespace game {
namespace {

using test::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec3 Away{0, 0, -21};
// The same spot at which With places its object; the two must change together.
constexpr Vec3 OnTheRoad{0, 0, -40};

/// The shipped game, after those quests.
TestGame::Options After(std::string_view quests) {
    // The quests are pasted into a JSON array, so the caller passes quoted names separated by
    // commas.
    TestGame::Options options;
    options.save = fmt::format(R"({{"QuestsState": {{"CompletedQuests": [{}]}}}})", quests);
    return options;
}

TestGame::Options OnTheIce() {
    return After(R"("Quest01", "Quest02", "Quest03", "Quest04", "Quest05", "Quest06", "Quest07")");
}

/// The shipped game with one more object on the road, created last.
TestGame::Options With(std::string_view object) {
    TestGame::Options options;
    // The map is a YAML list, and the new entry is appended as its last item. The object text
    // lands inside the entry's braces, so it is written as bare fields.
    options.content["scenes/Map.yaml"] =
        TestGame::Shipped("scenes/Map.yaml") + fmt::format("- {{ position: [0, 0, -40], {} }}\n", object);
    return options;
}

// With no extra fields a comma remains before the closing brace, which YAML permits in a flow
// mapping.
TestGame::Options WithChest(std::string_view fields) {
    return With(
        fmt::format("name: Box1, template: templates/loot/Chest, "
                    "Chest: {{ _rewards: [{{ ItemAsset: ItemAssets/Ore, Count: 10 }}], {} }}",
                    fields));
}

Player& ThePlayer() {
    return GameController::Instance().Player();
}
void StandAt(Vec3 position) {
    ThePlayer().Owner().SetPosition(position);
}
double Count(const std::string& id) {
    return InventoryManager::GetItemCount(id);
}
// The default attacker is evaluated at each call, so it is the current player even after a
// relaunch. Passing nullptr makes it a hit that comes from nobody.
void Hit(const MiningObject& rock, float damage, const Target& from = ThePlayer().Data()) {
    DamageManager::Damage(from, rock.Data(), damage, {});
}

/// What each piece of ore that lies about is worth.
std::vector<double> OrePieces() {
    std::vector<double> pieces;
    for (const AbstractPickUpItem* piece : World::Current().FindAll<AbstractPickUpItem>()) {
        for (const ItemInstance& item : RewardExtensions::GetItems(piece->RewardData())) {
            if (item.Id() == "Ore") pieces.push_back(item.Count);
        }
    }
    return pieces;
}

/// Stands on its pad with exactly its price.
void Buy(TestGame& game, const std::string& name) {
    const auto& building = TestGame::Find<BuildingBase>("Buildings/" + name);
    const ItemInstance& cost = building.Asset().Cost;
    // Adds only the difference: with a price of 50 and 20 in hand it adds 30. Nothing of that item
    // should be left after the purchase, which later counts rely on.
    InventoryManager::AddToItem(cost.Id(), cost.Count - Count(cost.Id()));
    StandAt(TestGame::Find(name + "/Place").Position());
    // A failed ASSERT leaves only this helper, not the calling test, and the player then stays on
    // the pad.
    ASSERT_TRUE(game.RunUntil([&] { return building.IsBuilt(); }, 10));
    StandAt(Away);
}

// Skips the pad and the topping up of the price, for tests in which the purchase itself doesn't
// matter.
void Give(const std::string& name) {
    BuyManager::TryForceBuy(TestGame::Find<BuildingBase>("Buildings/" + name).Asset());
}

// Returns a reference into the state, so tests can set the amount as well as read it. It is looked
// up at each call and should not be kept across a relaunch.
double& Waiting() {
    return Facade::State().PassiveIncomeState.TryGetOrCreateNew("Coin").CurrentIncome;
}

TEST(PassiveIncome, GathersFromEveryHouseUpToItsCapAndIsCollectedWhole) {
    TestGame game(After(R"("Quest01")"));
    Buy(game, "IncomeVault");
    Give("Windmill");
    EXPECT_EQ(TestGame::TextOf("IncomeVault/Stage/Sign/Rate"), "3/s");
    // At 3 per second, 1.1 seconds would bring 269 past 270, so an exact 270 shows the cap.
    Waiting() = 269;
    game.Skip(1.1);
    EXPECT_EQ(Waiting(), 270);
    EXPECT_TRUE(TestGame::IsShown("IncomeVault/Stage/Full"));

    Waiting() = 7.6;
    game.Relaunch(3600);
    // An hour at 3 per second would fill the vault to 270. The bound of 17 leaves about three
    // seconds' worth for the play around the relaunch.
    EXPECT_LT(Waiting(), 17) << "nothing gathers while the game is closed";
    EXPECT_EQ(PassiveIncomeController::Instance().GetCurrentIncomePerSecond(*AssetsManager::TryGetItemAsset("Coin")),
              3);
    StandAt(TestGame::Find("IncomeTrigger").Position());
    Waiting() = 7.6;
    ASSERT_TRUE(game.RunUntil([] { return !TestGame::IsShown("IncomeTrigger"); }, 0.1));
    // Of 7.6 only the whole 7 is paid and 0.6 goes on waiting. The count is exactly 7 because Buy
    // left no coins over.
    EXPECT_EQ(Count("Coin"), 7);
    EXPECT_NEAR(Waiting(), 0.6, 1e-9);

    StandAt(Away);
    // The trigger stays away for about ten seconds after a collection: still hidden after 9.5,
    // back after 10.5.
    game.Skip(9.5);
    EXPECT_FALSE(TestGame::IsShown("IncomeTrigger"));
    game.Skip(1);
    EXPECT_TRUE(TestGame::IsShown("IncomeTrigger"));
}

TEST(PassiveIncome, CanBeOfferedAtOnceAndOnlyForItemsWithALine) {
    TestGame game;
    Give("IncomeVault");
    PassiveIncomeController& income = PassiveIncomeController::Instance();
    EXPECT_FALSE(TestGame::IsShown("IncomeTrigger"));
    // Shows the trigger at once, where the check above found it still hidden.
    income.ForceShowIncomeTrigger(*AssetsManager::TryGetItemAsset("Coin"));
    EXPECT_TRUE(TestGame::IsShown("IncomeTrigger"));

    // Gems have no income entry here, so the call logs an error instead of creating one.
    income.AddIncomePerSecond({AssetsManager::TryGetItemAsset("Gem"), 1});
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("Not found passiveIncomeLogic with itemAsset = Gem")));
}

TEST(MiningObject, PaysThePlayersSideInWholeItemsAndIsMinedOutForGood) {
    TestGame game(
        With("name: Find1, template: templates/mining/GoldFind, set: { Rock: { MiningObject: { _maxHp: 20, "
             "_itemAsset: ItemAssets/Gem, "
             "_dropDatas: [{ ItemAsset: ItemAssets/Ore, FactorItemToDamage: 0.5 }] } } }"));
    const auto& rock = TestGame::Find<MiningObject>("Find1/Rock");
    const double gems = Count("Gem");
    // Damage from nobody pays nothing but still wears the rock down, from 20 to 18.
    Hit(rock, 2, nullptr);
    // The expected values are totals so far. Hits of 0.4 add up to 0.4, 0.8 and 1.2, so the first
    // whole gem comes with the third; the remainder is carried, not dropped.
    for (const double paid : {0, 0, 1}) {
        Hit(rock, 0.4f);
        EXPECT_EQ(Count("Gem") - gems, paid);
    }
    EXPECT_THAT(OrePieces(), IsEmpty());
    // The player's damage is now 4.2, and at 0.5 ore per point that makes 2.1, hence two pieces of
    // one. Before this hit it was 0.6, too little for a piece.
    Hit(rock, 3);
    EXPECT_THAT(OrePieces(), ElementsAre(1, 1));

    const HealthBar& bar = *rock.Data()->Health().HealthBarHolder()->HealthBar();
    EXPECT_TRUE(bar.Owner().IsActive());
    StandAt(OnTheRoad + Vec3(0, 0, -1.6f));
    ASSERT_TRUE(game.RunUntil([&] { return !rock.IsVisible(); }, 5)) << "the player mines it unasked";
    // Of the 20 points, 2 went to the hit from nobody, which leaves 18 to be paid. Rounding may
    // shift the total by one.
    EXPECT_NEAR(Count("Gem") - gems, 18, 1) << "the last blow pays only for what was left";
    EXPECT_FALSE(bar.Owner().IsActive());

    game.Relaunch();
    EXPECT_FALSE(TestGame::IsShown("Find1/Rock"));
}

TEST(MiningController, ReplacesABrokenRockAfterItsDelayAndKeepsMinersAtWork) {
    TestGame game(OnTheIce());
    game.Run(0.5);
    game.Tap("GoButton");
    game.Run(0.5);
    // A reference to the live list: the checks below see replacements without fetching it again.
    const MiningObjectList& active = Arena::Instance().MiningController()->ActiveMiningObjects();
    const auto standing = [&] { return std::ranges::count_if(active, [](auto rock) { return rock->IsVisible(); }); };
    ASSERT_EQ(standing(), 5);
    Hit(*active[0], 1000, nullptr);
    // The broken rock keeps its place in the list while hidden, so the size stays 5 and only the
    // visible count drops. The replacement appears between 1.8 and 2.3 seconds after the break.
    game.Skip(1.8);
    EXPECT_THAT(active, SizeIs(5));
    EXPECT_EQ(standing(), 4);
    game.Skip(0.5);
    EXPECT_EQ(standing(), 5);

    const UnitData& player = *ThePlayer().Data();
    const Target gold = TestGame::Find<MiningObject>("SecondGold/Rock").Data();
    StandAt(active[0]->GetPosition() + Vec3(0, 0, -2));
    // With a wide radius the gold wins over the rock two units away, so distance alone does not
    // decide. At 1.6 the gold is out of reach and the rock is still found, although its position
    // is 2 away.
    EXPECT_EQ(Helper::TryGetNearestMiningObject(player, 100, false, 0, /*withBase=*/true), gold);
    EXPECT_EQ(Helper::TryGetNearestMiningObject(player, 1.6f, false, 0, /*withBase=*/true), active[0]->Data());
    EXPECT_EQ(Helper::TryGetNearestMiningObject(player, 0.5f, false, 0, /*withBase=*/true), nullptr);
    // The arena's five and the base's two finds.
    EXPECT_THAT(Helper::TryGetMiningObjectsInCone(player, 100, 180, /*withBase=*/true), SizeIs(7));
    EXPECT_THAT(Helper::TryGetMiningObjectsInCone(player, 100, 180, /*withBase=*/false), SizeIs(5));

    Buy(game, "MinerCapsule");
    EXPECT_TRUE(game.RunUntil([] { return Count("Ore") >= 12; }, 20));
}

TEST(MiningObjectBuilding, KeepsItsDamageAndItsReloadAcrossLaunchesAndOffersAChest) {
    TestGame game(After(R"("Quest01", "Quest02", "Quest03", "Quest04", "Quest05", "Quest06", "Quest07", "Quest08",
        "Quest09", "Quest10", "Quest11")"));
    // Looks the rock up at each use, because the test relaunches the game in between.
    const auto rock = []() -> MiningObject& { return TestGame::Find<MiningObject>("Quarry/Stage/Rock"); };
    EXPECT_FALSE(rock().IsVisible());
    Buy(game, "Quarry");
    game.Step();
    const double gems = Count("Gem");
    // This rock pays nothing for partial damage: 150 of its 200 points bring no gems, and the blow
    // that breaks it brings all 3.
    Hit(rock(), 150);
    EXPECT_EQ(Count("Gem"), gems);

    game.Relaunch();
    EXPECT_EQ(rock().Data()->Health().CurrentHp(), 50);
    Hit(rock(), 60);
    game.Step();
    EXPECT_EQ(Count("Gem"), gems + 3);
    EXPECT_EQ(TestGame::TextOf("Quarry/Stage/Reload/Label"), "3:00");

    game.Skip(1);
    game.WatchVideo("ChestOffer(Clone)/Pop/Press");
    game.Step(3);
    EXPECT_EQ(Count("Gem"), gems + 3 + 8) << "breaking it brings the gem chest, of the size for the last arena";

    // Unlike passive income, the reload goes on while the game is closed. Of the 180 seconds on
    // the label, 150 are not enough; another 30, with the moments played in between, complete it
    // and restore the full 200 points.
    game.Relaunch(150);
    EXPECT_FALSE(rock().IsVisible());
    game.Relaunch(30);
    EXPECT_TRUE(rock().IsVisible());
    EXPECT_EQ(rock().Data()->Health().CurrentHp(), 200);
    EXPECT_FALSE(TestGame::IsShown("Quarry/Stage/Reload"));
}

TEST(Chest, OpensOnlyForAPlayerWhoStaysAndNeverLosesItsLoot) {
    TestGame game(WithChest(""));
    const auto standFor = [&](double seconds) {
        StandAt(OnTheRoad + Vec3(0, 0, -3));
        game.Run(seconds);
        StandAt(Away);
        game.Run(0.1);
    };
    // Two visits of 0.7 seconds exceed the 1.1 that opens the chest below, yet it stays closed:
    // leaving discards the progress.
    standFor(0.7);
    standFor(0.7);
    EXPECT_TRUE(TestGame::Find<Chest>("Box1").CanCollect());
    EXPECT_FALSE(TestGame::IsShown("Box1/Working"));

    standFor(1.1);
    EXPECT_FALSE(TestGame::Find<Chest>("Box1").CanCollect());
    EXPECT_THAT(OrePieces(), IsEmpty());
    // Relaunches after the chest has opened but before its ore lies about. The chest has to come
    // back, or the reward would be lost.
    game.Relaunch();
    ASSERT_TRUE(TestGame::IsShown("Box1")) << "its loot had not appeared";

    standFor(1.1);
    game.Run(0.5);
    // The 10 ore are split into pieces of at most 4.
    EXPECT_THAT(OrePieces(), ElementsAre(4, 4, 2));
    game.Relaunch();
    EXPECT_FALSE(TestGame::IsShown("Box1"));
    // The pieces were still on the ground at the relaunch, so their 10 ore are credited to the
    // inventory and the chest can stay gone.
    EXPECT_EQ(Count("Ore"), 10);
}

TEST(Chest, RespawnsOnlyAfterItsOpeningHasEnded) {
    TestGame game(WithChest("_isRespawn: true"));
    auto& chest = TestGame::Find<Chest>("Box1");
    // Collects directly, without the player standing by. No respawn time is given, so the opening
    // alone sets the wait: over 2.4 seconds, but no more than 3.4.
    chest.Collect();
    game.Skip(2.4);
    EXPECT_FALSE(chest.CanCollect());
    game.Skip(1);
    EXPECT_TRUE(chest.CanCollect());
    EXPECT_TRUE(TestGame::IsShown("Box1"));
}

TEST(Chest, RespawnsByTheClockOrAtTheNextLaunch) {
    TestGame game(WithChest("_isRespawn: true, _respawnTime: 8"));
    TestGame::Find<Chest>("Box1").Collect();
    // The two skips bracket the 8 seconds: 6.8 is too early, 8.2 is past it.
    game.Skip(6.8);
    EXPECT_FALSE(TestGame::IsShown("Box1"));
    game.Skip(1.4);
    ASSERT_TRUE(TestGame::IsShown("Box1"));

    TestGame::Find<Chest>("Box1").Collect();
    game.Skip(1);
    // Only about a second of the 8 has gone by, so it is the launch that brings the chest back,
    // not the clock.
    game.Relaunch();
    EXPECT_TRUE(TestGame::Find<Chest>("Box1").CanCollect());
}

}  // namespace
}  // namespace game
