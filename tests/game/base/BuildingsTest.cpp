/*
 * Runs the shipped game with one extra building named Lot, puts the player on or off its pad,
 * advances game time and checks coins, gems, balloons, clones and what is on screen. The With...
 * helpers only assemble content overrides, so a test first makes a TestGame from them and only
 * then uses helpers such as Lot, Carry or Count, which read the running game. Several tests
 * relaunch in the middle of a payment or a balloon's flight to check that the saved state is
 * complete. The GunMorpher test needs no game and loads a small scene of its own.
 */
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/buildings/BuyManager.h"
#include "game/base/clones/SpawnCloneBuilding.h"
#include "game/base/morph/GunMorpherSequence.h"
#include "game/base/places/BuildingPlace.h"
#include "game/base/transfer/ItemStoreBuilding.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/clones/ItemToCloneData.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/player/Player.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/maps/MapSwitchManager.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"
#include "support/AnalyticsLog.h"
#include "support/TestGame.h"

namespace game {
namespace {

using test::TestGame;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Names = std::vector<std::string>;

/// Carried balloons stand in for any condition, as they can be met at once.
constexpr const char* Hidden = "HideAllConditions: [HasBalloonCountConditionData: { _count: 3 }]";

/// The shipped game with one more building, `Lot`, on the road.
TestGame::Options WithLot(std::string_view prefab, std::string_view kind, const std::string& assetFields = "",
                          double cost = 20, std::string_view fields = "") {
    // Lot becomes the building's asset Id, its object name and the key of its saved state, so the
    // lookups further down all depend on this one word.
    TestGame::Options options;
    // The extra fields go last inside the braces. When they are empty a trailing comma remains,
    // which YAML allows in a flow mapping. They are passed as arguments and not as part of the
    // format string, so callers write their braces singly.
    options.content["buildings/Lot.yaml"] = fmt::format(
        "{}Asset: {{ Id: Lot, Cost: {{ ItemAsset: ItemAssets/Coin, Count: {} }}, {} }}", kind, cost, assetFields);
    // Appends to the shipped list instead of replacing it, so the shipped buildings stay on the
    // map. The two leading spaces make the new entry an item of that same list.
    options.content["templates/map/Buildings.yaml"] =
        TestGame::Shipped("templates/map/Buildings.yaml") +
        fmt::format(
            "  - {{ name: Lot, template: templates/buildings/{}, position: [0, 0, -36],\n"
            "      {}: {{ _asset: buildings/Lot, {} }} }}\n",
            prefab, kind, fields);
    // An item that can be carried but has no clone data. Tests use it to provoke the "Not found
    // ItemToCloneData" error.
    options.content["resources/ItemAssets/Dud.yaml"] = "ItemAsset: { Id: Dud, ViewPrefab: models/items/BeeBalloon }";
    // A building with four item points, enough for the capacity of 4 that the ItemStore tests set.
    // It is added to every option set, but only matters when the prefab is Rack.
    options.content["templates/buildings/Rack.yaml"] = R"(
template: templates/buildings/parts/Building
ItemStoreBuilding: { _asset: { ItemStoreBuildingAsset: { Id: Rack, Cost: { ItemAsset: ItemAssets/Coin, Count: 1 } } },
                     _stagesView: ., _playerChecker: Zone, _itemPoints: [Cell1, Cell2, Cell3, Cell4] }
set:
  Stage: { children: [{ template: models/buildings/BalloonStore },
                      { name: Zone, template: templates/buildings/parts/BalloonZone }] })";
    return options;
}

// One clone a second, with no damage and plenty of hit points.
TestGame::Options WithCapsule() {
    return WithLot("Capsule", "SpawnCloneBuilding", R"(SpawnInterval: 1, CharacteristicsData: {
        Prefab: templates/clones/Fighter, Armor: templates/armours/Knight, Weapons: [templates/weapons/Club],
        MaxHp: 5000, Damage: 0, Side: Player, TargetType: Clone })");
}

// A capacity of 3 lets a test carry four balloons and see one stay behind.
TestGame::Options WithVat() {
    return WithLot("BalloonVat", "SpawnCloneByItemBuilding", "CloneSide: Player, CloneTargetType: Clone, Capacity: 3");
}

// The first group costs 1 gem and, once one group has been spawned, each further one costs 4.
// `more` adds to the asset, while `fields` sets the component of the placed building.
TestGame::Options WithGiants(const std::string& more = "", std::string_view fields = "") {
    return WithLot("BigCloneCapsule", "SpawnCloneByTriggerBuilding", R"(Prefab: templates/clones/BigClone,
        CloneSide: Player, CloneTargetType: Clone, Hp: 5000, Damage: 0, SpawnInterval: 0.5, ReloadTime: 100,
        AtTimeSpawnCount: 2, StartSpawnCost: { ItemAsset: ItemAssets/Gem, Count: 1 },
        UnlockGeneralCostConditionData: { ReachedSpawnCloneByTriggerCountConditionData: { _count: 1 } },
        SpawnCost: { ItemAsset: ItemAssets/Gem, Count: 4 }, )" + more,
                   20, fields);
}

// Searches again on each call, so tests can use it after a relaunch without keeping a reference
// from before it.
template <class T = BuildingBase>
T& Lot() {
    return TestGame::Find<T>("Lot");
}

// Buys without walking onto the pad or needing coins. The result is false when the building is
// already bought.
bool GiveLot() {
    return BuyManager::TryForceBuy(Lot().Asset());
}

// Sets the position directly, with no walking in between. Lot is at z = -36, so stepping on means
// 3.4 units in front of it and stepping off means 8.
void StandAt(float z) {
    GameController::Instance().Player().Owner().SetPosition({0, 0, z});
}
void StepOn() {
    StandAt(-39.4f);
}
void StepOff() {
    StandAt(-44);
}

double Count(const std::string& id) {
    return InventoryManager::GetItemCount(id);
}
// Adds the difference, which may be negative: going from 30 to 5 adds -25.
void SetCount(const std::string& id, double count) {
    InventoryManager::AddToItem(id, count - Count(id));
}

// The lookup result is dereferenced unchecked, so the id must name an existing item asset.
const ItemAsset& Item(std::string_view id) {
    return *AssetsManager::TryGetItemAsset(id);
}
void Carry(const Names& ids) {
    for (const std::string& id : ids) InventoryManager::AddPlayerBalloonItem(Item(id));
}
// Refers to the live list and not to a copy, so the contents change as the game runs.
const Names& Carried() {
    return Facade::State().InventoryState.PlayerBalloonsItems;
}
// Reads the saved record, which is created empty if there is none yet. Balloons still flying to
// the vat are not in it.
const Names& InVat() {
    return GameStateManager::TryGetOrCreateNewBuildingState<SpawnCloneByItemBuildingState>("Lot",
                                                                                           SaveBuildingType::Always)
        ->ItemStoreState.ItemsForSpawn;
}

// Cuts the name at the parenthesis, so "Knight(Clone)" gives "Knight". Without a parenthesis
// `find` returns npos and the whole name is kept. The figure must have an Armor among its
// children.
std::string Worn(const Object& figure) {
    const std::string& name = figure.GetInChildren<Armor>()->Name();
    return name.substr(0, name.find('('));
}

/// What each of the player's clones wears, oldest first.
Names Army() {
    Names army;
    for (const Clone* clone : World::Current().FindAll<Clone>()) {
        // Clones of the other side are left out, so they cannot disturb the counts.
        if (clone->Data()->CloneSide() == CloneSide::Player) army.push_back(Worn(clone->Owner()));
    }
    return army;
}

// The amount left to pay falls when coins leave the player, but progress rises only when they
// land. With 5 of 20 coins landed, progress is 5 / 20 = 0.25 and the price reads 15.
TEST(BuildingPlace, TakesWhatThePlayerHasAndBuysWhenTheLastPortionLands) {
    TestGame game(WithLot("Forge", "EmptyBuilding"));
    const BuildingPlace& place = TestGame::Find<BuildingPlace>("Lot/Place");
    EXPECT_FALSE(TestGame::IsShown("Lot/Stage"));
    SetCount("Coin", 5);
    StepOn();
    game.Run(0.2);
    EXPECT_FALSE(place.CanShowAdsButton());
    EXPECT_LT(place.LeftToBuildValue(), 20);
    EXPECT_EQ(place.GetProgress(), 0) << "nothing has landed";
    game.Run(1);
    EXPECT_TRUE(place.CanShowAdsButton());
    EXPECT_EQ(place.GetProgress(), 0.25f);
    EXPECT_EQ(TestGame::TextOf("Lot/Place/View/Offer/Price"), "15<sprite name=\"coin\">");

    SetCount("Coin", 100);
    // Everything is paid but the last portion is still in the air. The player leaves here, so the
    // purchase has to complete by itself when that portion lands.
    ASSERT_TRUE(game.RunUntil([&] { return place.LeftToBuildValue() == 0; }));
    StepOff();
    EXPECT_FALSE(Lot().IsBuilt());
    game.Run(1);
    // The remaining 15 were taken out of 100. The 5 paid earlier were not charged again.
    EXPECT_EQ(Count("Coin"), 85);
    EXPECT_TRUE(TestGame::IsShown("Lot/Stage"));
    EXPECT_FALSE(TestGame::IsShown("Lot/Place"));
    // A second purchase must be refused, and must not send a second event either.
    EXPECT_FALSE(GiveLot());
    EXPECT_THAT(test::EventsSent(game, "Object purchased"), testing::Contains(HasSubstr("Lot")).Times(1));
}

// The price grows more than three thousand times while the allowed time goes from 1.5 to 4
// seconds, so portions have to grow with the price. The 7 spare coins show that the last portion
// is not rounded up beyond the price.
TEST(BuildingPlace, ACheapPurchaseIsQuickAndADearOneNotMuchSlower) {
    for (const auto& [cost, seconds] : {std::pair{15.0, 1.5}, {50000.0, 4.0}}) {
        TestGame game(WithLot("Forge", "EmptyBuilding", "", cost));
        SetCount("Coin", cost + 7);
        StepOn();
        const double start = Time::Now();
        ASSERT_TRUE(game.RunUntil([] { return Lot().IsBuilt(); }));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.4);
        EXPECT_EQ(Count("Coin"), 7);
    }
}

// One balloon makes the pad appear, still locked, and the second one unlocks it: the lock is shown
// while its condition is not met.
TEST(BuildingPlace, WaitsForItsConditionsAndSparesAPlayerThatItAppearsUnder) {
    TestGame game(WithLot("Forge", "EmptyBuilding", R"(
        ShowPlaceConditions: [HasBalloonCountConditionData: { _count: 1 }],
        LockPlaceCondition: { HasBalloonCountConditionData: { _count: 2 } })"));
    SetCount("Coin", 100);
    StepOn();
    game.Run(0.2);
    EXPECT_FALSE(TestGame::IsShown("Lot/Place"));
    // The pad now appears with the player already on it. Three seconds without payment show that
    // the lock holds.
    Carry({"BeeBalloon"});
    game.Skip(3);
    EXPECT_TRUE(TestGame::IsShown("Lot/Place/View/Locked"));
    EXPECT_EQ(Count("Coin"), 100);

    Carry({"BeeBalloon"});
    EXPECT_FALSE(TestGame::IsShown("Lot/Place/View/Locked"));
    BuildingPlace& place = TestGame::Find<BuildingPlace>("Lot/Place");
    // Makes the pad appear under the player afresh, so the grace period is measured from a known
    // moment. Nothing may be taken for 1.9 seconds, and payment must have begun by 2.3.
    place.Hide();
    place.Show();
    game.Run(1.9);
    EXPECT_EQ(Count("Coin"), 100);
    game.Run(0.4);
    EXPECT_LT(Count("Coin"), 100);
}

// After 3 of 20 coins the price must come back as 17, even if some of the 3 were still flying. The
// second quit comes when all 20 have left the player, 30 - 20 = 10, but before the building is
// built, and the next launch has to finish it.
TEST(BuildingPlace, QuittingInMidPaymentLosesNothing) {
    TestGame game(WithLot("Forge", "EmptyBuilding"));
    SetCount("Coin", 30);
    StepOn();
    // Tests for equality, so the payment has to pass through exactly 27 coins. Larger portions at
    // this price could step over it and the wait would fail.
    ASSERT_TRUE(game.RunUntil([] { return Count("Coin") == 27; }));
    game.Relaunch();
    EXPECT_EQ(Count("Coin"), 27);
    EXPECT_THAT(TestGame::TextOf("Lot/Place/View/Offer/Price"), testing::StartsWith("17<"));

    StepOn();
    ASSERT_TRUE(game.RunUntil([] { return Count("Coin") == 10; }));
    ASSERT_FALSE(Lot().IsBuilt());
    game.Relaunch();
    EXPECT_EQ(Count("Coin"), 10);
    EXPECT_TRUE(TestGame::IsShown("Lot/Stage"));
    EXPECT_FALSE(TestGame::IsShown("Lot/Place"));
}

TEST(Building, BuildsItselfWithoutEverShowingItsPadAndGoesForGood) {
    // The thresholds are staggered: one balloon builds, two would show the pad and three hide
    // everything. Only the first string is a format string, so only its braces are doubled.
    TestGame game(
        WithLot("Forge", "EmptyBuilding",
                fmt::format("ShowPlaceConditions: [HasBalloonCountConditionData: {{ _count: 2 }}], {}", Hidden), 20,
                "_isBuildByDefault: true, _buildByConditionData: { HasBalloonCountConditionData: { _count: 1 } }"));
    EXPECT_FALSE(Lot().IsBuilt());
    // Two balloons meet the building condition and the pad condition together, and the building
    // has to win.
    Carry({"BeeBalloon", "BeeBalloon"});
    EXPECT_TRUE(TestGame::IsShown("Lot/Stage"));
    EXPECT_FALSE(TestGame::IsShown("Lot/Place"));
    Carry({"BeeBalloon"});
    EXPECT_FALSE(TestGame::IsShown("Lot/Stage"));
    game.Relaunch();
    EXPECT_FALSE(TestGame::IsShown("Lot/Stage"));
}

// The player stands at the very centre of the plot. Afterwards the distance along x or z must
// exceed 1.5 and the height must be unchanged, so a player lifted onto the roof would fail.
TEST(Building, PushesAsideAPlayerWhoStandsOnItsPlot) {
    TestGame game(WithVat());
    StandAt(-36);
    game.Step(2);
    GiveLot();
    game.Run(2);
    const Vec3 offset = GameController::Instance().Player().Position() - Lot().Position();
    EXPECT_GT(std::max(std::abs(offset.x), std::abs(offset.z)), 1.5f);
    EXPECT_NEAR(offset.y, 0, 0.1f);
}

TEST(Capsule, MakesClonesUpToTheLimitAndABalloonsClonesBeyondIt) {
    TestGame game(WithCapsule());
    game.Skip(2);
    EXPECT_THAT(Army(), IsEmpty());
    GiveLot();
    // Clones are expected only after this relaunch, so the capsule has to resume from its saved
    // state.
    game.Relaunch();
    EXPECT_EQ(Worn(TestGame::Find("Lot/Stage/Model/Stand")), "Knight");
    const std::size_t limit = Facade::Settings().MaxPlayerCloneCount - 1;  // The player counts as one.
    // Twice the time needed at one clone a second. A capsule that ignored the limit would
    // overshoot it clearly.
    game.Skip(2.0 * static_cast<double>(limit) + 2);
    EXPECT_THAT(Army(), Each("Knight"));
    EXPECT_THAT(Army(), SizeIs(limit));

    Carry({"SharkBalloon", "BeeBalloon"});
    StepOn();
    // The army is already full, so only a balloon's clone can take it above the limit.
    ASSERT_TRUE(game.RunUntil([&] { return Army().size() > limit; }));
    EXPECT_EQ(Army().back(), "Bee");
    EXPECT_EQ(Worn(TestGame::Find("Lot/Stage/Model/Stand")), "Bee");
    EXPECT_THAT(Carried(), ElementsAre("SharkBalloon")) << "it holds one at a time";

    StepOff();
    // The balloon has been active for a while already, so waiting its full duration is enough for
    // it to run out.
    game.Skip(Facade::Settings().GetItemCloneToData("BeeBalloon")->Duration);
    EXPECT_EQ(Worn(TestGame::Find("Lot/Stage/Model/Stand")), "Knight");
    EXPECT_FALSE(TestGame::IsShown("Lot/Stage/Time"));

    // Bypasses the zone and hands over an item without clone data. The capsule must report it and
    // start no countdown.
    Lot<SpawnCloneBuilding>().SetBalloonItemAsset(Item("Dud"));
    game.Step();
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("Not found ItemToCloneData with asset = Dud"));
    EXPECT_FALSE(TestGame::IsShown("Lot/Stage/Time"));
}

// Four balloons are carried and three fit. After 0.4 seconds those three are in neither list, so a
// save that looked only at the lists would lose them. The clones come out as Shark, Bee and Bunny
// whatever the order of arrival.
TEST(Vat, KeepsItsBalloonsOverAQuitInMidFlightAndUsesTheBestFirst) {
    TestGame game(WithVat());
    GiveLot();
    game.Run(2);
    Carry({"SharkBalloon", "BeeBalloon", "SharkBalloon", "BunnyBalloon"});
    StepOn();
    game.Run(0.4);
    ASSERT_THAT(Carried(), SizeIs(1)) << "no more leave than fit";
    ASSERT_THAT(InVat(), IsEmpty());

    game.Relaunch();
    ASSERT_TRUE(game.RunUntil([] { return Army().size() == 3; }));
    EXPECT_THAT(Army(), ElementsAre("Shark", "Bee", "Bunny"));
    EXPECT_THAT(InVat(), IsEmpty());
    EXPECT_THAT(Carried(), SizeIs(1));
}

// The error may be logged more than once while the Dud is in the vat, so the check asks for at
// least one and for no other kind.
TEST(Vat, ABalloonWithoutAnEntryMakesNoCloneAndBlocksNoOther) {
    TestGame game(WithVat());
    GiveLot();
    Carry({"BeeBalloon", "Dud"});
    StepOn();
    game.Skip(8);
    EXPECT_THAT(Army(), ElementsAre("Bee"));
    EXPECT_THAT(game.Log().TakeErrors(),
                testing::AllOf(testing::Not(IsEmpty()), Each("Not found ItemToCloneData with asset = Dud")));
}

TEST(Vat, WithNoKindOfBalloonCloneSaysSoAndTakesInNothing) {
    TestGame::Options options = WithVat();
    const std::string settings = "resources/GeneralSettings.yaml";
    // Replaces the heading and every following line indented by four spaces or more with an empty
    // list. A dot does not match a line break, so the match ends at the first shallower line.
    options.content[settings] = std::regex_replace(
        TestGame::Shipped(settings), std::regex("ItemToCloneDatas:\n(    .*\n)+"), "ItemToCloneDatas: []\n");
    TestGame game(options);
    GiveLot();
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("SpawnCloneByItemBuilding: ItemToCloneDatas is empty"));
    Carry({"BeeBalloon"});
    StepOn();
    game.Skip(8);
    EXPECT_THAT(Army(), IsEmpty());
    EXPECT_THAT(InVat(), IsEmpty());
    EXPECT_THAT(game.Log().TakeErrors(), testing::Contains("Not found ItemToCloneData with asset = BeeBalloon"));
}

// A balloon in flight belongs to neither store nor backpack, so a pause or a scene change has to
// book it for the player. It must not be booked again when the flight ends after the pause.
TEST(ItemStore, BooksWhatIsInTheAirOnceWhenTheGamePausesOrTheSceneEnds) {
    TestGame game(WithLot("Rack", "ItemStoreBuilding", "MaxCapacity: 4"));
    GiveLot();
    game.Run(2);
    for (const char* id : {"BunnyBalloon", "SharkBalloon", "BeeBalloon", "BunnyBalloon"}) {
        EXPECT_TRUE(Lot<ItemStoreBuilding>().TryAddItem(Item(id)));
    }
    // All four places are taken, so a fifth balloon is refused.
    EXPECT_FALSE(Lot<ItemStoreBuilding>().TryAddItem(Item("BeeBalloon")));
    const auto oneFlies = [] { return InventoryManager::FlightBalloonCount() == 1; };

    StepOn();
    ASSERT_TRUE(game.RunUntil(oneFlies));
    // Leaving now keeps a second balloon from following the first.
    StepOff();
    game.App().SetPaused(true);
    // The state is saved as a string inside the JSON file, which is why the quotes are escaped.
    EXPECT_THAT(game.DataFile("store.json"), HasSubstr(R"(PlayerBalloonsItems\":[\"SharkBalloon\"])"));
    game.App().SetPaused(false);
    game.Run(1);
    EXPECT_THAT(Carried(), ElementsAre("SharkBalloon"));

    StepOn();
    ASSERT_TRUE(game.RunUntil(oneFlies));
    MapSwitchManager::LoadScene(MapSwitchManager::MapSwitchName());
    game.Step();
    game.RunToMap();
    EXPECT_EQ(InventoryManager::FlightBalloonCount(), 0);
    EXPECT_THAT(Carried(), ElementsAre("SharkBalloon", "BeeBalloon"));

    StepOn();
    // Four balloons were stored and the backpack takes three, so one must remain in the store.
    game.Run(1.5);
    EXPECT_THAT(Carried(), SizeIs(3)) << "the backpack is full";
    EXPECT_TRUE(Lot<ItemStoreBuilding>().HasItems());
}

TEST(ItemStore, ShowsTheBalloonsOfItsRecordAndHandsOutTheBestFirst) {
    TestGame game(WithLot("Rack", "ItemStoreBuilding", "MaxCapacity: 4"));
    GiveLot();
    // Looks the record up on each call, because the test writes to it, relaunches and then reads
    // it again.
    const auto stored = [] {
        return &GameStateManager::TryGetOrCreateNewBuildingState<ItemStoreBuildingState>("Lot",
                                                                                         SaveBuildingType::Always)
                    ->ItemStoreState.ItemsForSpawn;
    };
    *stored() = {"BunnyBalloon", "SharkBalloon", "BeeBalloon"};
    game.Relaunch();
    // The cells follow the order of the record, while the hand-out below goes by rank. Shark
    // leaves first although it sits in the second cell.
    for (const char* cell : {"Cell1/BunnyBalloon(Clone)", "Cell2/SharkBalloon(Clone)", "Cell3/BeeBalloon(Clone)"}) {
        EXPECT_TRUE(TestGame::IsShown(cell)) << cell;
    }
    ASSERT_TRUE(Lot<ItemStoreBuilding>().HasItems());

    StepOn();
    ASSERT_TRUE(game.RunUntil([] { return Carried().size() == 3; }));
    EXPECT_THAT(Carried(), ElementsAre("SharkBalloon", "BeeBalloon", "BunnyBalloon"));
    EXPECT_THAT(*stored(), IsEmpty());
    EXPECT_FALSE(TestGame::IsShown("Cell2/SharkBalloon(Clone)"));

    // A record that holds more than the store does is emptied.
    *stored() = {"BunnyBalloon", "BunnyBalloon", "BunnyBalloon", "BunnyBalloon", "BunnyBalloon"};
    game.Relaunch();
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("maxCapacity LESS current current items count"));
    EXPECT_THAT(*stored(), IsEmpty());
    EXPECT_FALSE(Lot<ItemStoreBuilding>().HasItems());
}

/// Builds the capsule, steps into its zone with gems and sees its group go.
void BuyAGroup(TestGame& game) {
    SetCount("Gem", 10);
    GiveLot();
    game.Skip(2);
    StepOn();
    game.Skip(4);
    EXPECT_THAT(Army(), ElementsAre("Brute", "Brute"));
}

// The reload takes 100 seconds and continues while the game is closed. After about 50 of them some
// forty seconds are left. The video gives a group without gems and restarts the reload, so the
// label shows a little under 1:40. Once a further 100 seconds have passed, the second paid group
// costs 4: 9 - 4 = 5.
TEST(BigCloneCapsule, SellsAGroupThenReloadsByTheWallClockUnlessAVideoIsWatched) {
    TestGame game(WithGiants());
    BuyAGroup(game);
    EXPECT_EQ(Count("Gem"), 9);
    EXPECT_THAT(test::EventsSent(game, "Gems_spend"), ElementsAre(HasSubstr("\"value\":1")));

    game.Relaunch(50);
    StepOn();
    game.Skip(2);
    EXPECT_THAT(Army(), IsEmpty());
    EXPECT_THAT(TestGame::TextOf("Lot/Stage/Zone/Reload"), testing::StartsWith("0:4"));
    game.WatchVideo("VideoOffer/Pop/Press");
    game.Skip(2);
    EXPECT_THAT(Army(), SizeIs(2));
    EXPECT_EQ(Count("Gem"), 9);
    EXPECT_THAT(TestGame::TextOf("Lot/Stage/Zone/Reload"), testing::StartsWith("1:3"));

    game.Relaunch(100);
    StepOn();
    game.Skip(2);
    EXPECT_EQ(Count("Gem"), 5);
}

TEST(BigCloneCapsule, WithoutSpawnPointsOrEffectsSendsItsGroupOutOfItself) {
    // With both lists empty the group has to appear at the building itself. The checks are those
    // in BuyAGroup.
    TestGame game(WithGiants("", "_spawnPoints: [], _spawnEffects: []"));
    BuyAGroup(game);
}

TEST(BigCloneCapsule, TakesNoPaymentBeforeItIsBuiltOrOnceItIsHidden) {
    TestGame game(WithGiants(Hidden));
    // Moves the zone out of the stage, so it stays active while the stage is hidden. Otherwise the
    // player would not be noticed and the test would prove nothing.
    TestGame::Find("Lot/Stage/Zone").SetParent(&Lot().Owner());
    SetCount("Coin", 0);
    SetCount("Gem", 10);
    StepOn();
    game.Skip(2);
    // No frame runs between this purchase and the three balloons that hide the building, so there
    // is no moment in which a sale would be right.
    GiveLot();
    Carry({"BeeBalloon", "BeeBalloon", "BeeBalloon"});
    game.Skip(2);
    EXPECT_EQ(Count("Gem"), 10);
}

TEST(GunMorpher, BulgesTheVerticesNearItsCentreInTurnAndLeavesThemAtRest) {
    auto app = test::TestApp::WithScene(R"(
- name: Gun
  GunMorpherSequence: { Datas: [{ GunMorpher: First, Time: 0.1 }, { GunMorpher: Second, Time: 0.3 }] }
  children:
    - { name: First, shape: none, GunMorpher: { filters: [.], time: 0.2, to: 0, from: [0, 0, 1] } }
    - { name: Second, shape: none, GunMorpher: { filters: [.], time: 0.2, to: 0, from: 0 } })");
    const std::vector<Vec3> rest{{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}};
    // The lambda returns by value, so each call gives a copy of the vertices at that moment.
    const auto vertices = [&](const char* name) { return app.Find<MeshRenderer>(name).GetMesh().Vertices(); };
    // Each renderer gets a mesh of its own, so bulging one cannot show up in the other.
    for (const char* name : {"First", "Second"}) app.Find<MeshRenderer>(name).SetMesh(Mesh(rest, {{0, 1, 2}}));

    GunMorpherSequence& sequence = app.Find<GunMorpherSequence>("Gun");
    EXPECT_FLOAT_EQ(sequence.GetSequenceTime(), 0.4f);
    // The first morph acts within this call, before a frame has run. The second waits for the
    // first entry's 0.1 seconds: at 0.15 only the second is bulged, and at 0.45 both are back at
    // rest.
    sequence.StartMorphFire();
    EXPECT_EQ(vertices("First")[0], rest[0]);
    EXPECT_FLOAT_EQ(vertices("First")[1].x, 0.15f);
    EXPECT_EQ(vertices("First")[2], rest[2]);
    EXPECT_EQ(vertices("Second"), rest);
    app.Run(0.15);
    EXPECT_EQ(vertices("First"), rest) << "the bulge has moved on";
    EXPECT_NE(vertices("Second"), rest);
    app.Run(0.3);
    EXPECT_EQ(vertices("Second"), rest);
}

}  // namespace
}  // namespace game
