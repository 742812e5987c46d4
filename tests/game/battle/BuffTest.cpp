// Buffs, and the buildings and the panel that sell them, on the shipped content.

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/text/Label.h"
#include "game/ads/PremiumButtonsManager.h"
#include "game/base/buildings/BuyManager.h"
#include "game/base/clones/SpawnCloneBuilding.h"
#include "game/base/sellers/BuffSeller.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/buffs/CloneBuff.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/drones/Drone.h"
#include "game/battle/enemies/CannonShotController.h"
#include "game/battle/events/DeathZone.h"
#include "game/battle/player/Player.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/rewards/GiveBuffRewardData.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/maps/MapSwitchManager.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"
#include "game/ui/windows/UIWindowsController.h"
#include "support/AnalyticsLog.h"
#include "support/TestGame.h"

namespace game {
namespace {

using test::EventsSent;
using test::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

BuffController& Buffs() {
    return BuffController::Instance();
}
// The result is dereferenced at once, so the id must be that of a shipped buff.
const BuffAsset& Named(std::string_view id) {
    return *AssetsManager::TryGetBuffAsset(id);
}
// Goes straight to the controller, without a purchase and without asking `CanAddBuff` first.
void Add(std::string_view id) {
    Buffs().AddBuff(Named(id));
}
// Tells whether the save holds a record, which is not the same as being active: a robot switches a
// staff off but leaves its record. `HasBuffById` answers the other question.
bool IsSaved(std::string_view id) {
    return Facade::State().GeneralBuffsState.TryGet(id) != nullptr;
}

// Looked up afresh on each call, so it can be used again after a relaunch. Values to compare with
// later are copied out beforehand.
UnitData& Hero() {
    return *GameController::Instance().Player().Data();
}
void StandAt(Vec3 point) {
    GameController::Instance().Player().Owner().SetPosition(point);
}
void StandAt(const std::string& tail) {
    StandAt(TestGame::Find(tail).Position());
}
/// Each building's zone lies where its pad did.
std::string ZoneOf(const std::string& building) {
    return building + "/Place";
}
void StepOntoRoad() {
    StandAt(Vec3{0, 0, -40});
}

double Gems() {
    return InventoryManager::GetItemCount("Gem");
}
// The inventory is changed by a difference, which may be negative: going from 10 gems to 3 adds
// -7.
void SetGems(double count) {
    InventoryManager::AddToItem("Gem", count - Gems());
}

// Moves only the wall clock and plays just two steps, so whatever ends by date runs out while
// anything counted in played time hardly advances. `Run` and `Skip` are for the latter.
void MoveClock(TestGame& game, double seconds) {
    Time::SetUnixNow(Time::UnixNow() + seconds);
    game.Step(2);
}

// A failed ASSERT leaves this helper but not the test that called it, which goes on with the
// failure recorded.
void Build(const std::string& name) {
    ASSERT_TRUE(BuyManager::TryForceBuy(TestGame::Find<BuildingBase>(name).Asset()));
}

template <class T>
std::vector<T*> All() {
    return World::Current().FindAll<T>();
}

/// The maximum hit points of that side's clones, oldest first.
std::vector<float> ArmyHp(CloneSide side = CloneSide::Player) {
    std::vector<float> hp;
    for (const Clone* clone : All<Clone>()) {
        if (clone->Data()->CloneSide() == side) hp.push_back(clone->Data()->Health().MaxHp());
    }
    return hp;
}

TEST(Buffs, TimedOnesGoOnAfterARelaunchAndEndOnTime) {
    TestGame game;
    const float hp = Hero().Health().MaxHp();
    const float damage = Hero().Damage();
    // Maps each buff to a check of its visible effect. The lambdas hold `hp` and `damage` by
    // reference, and both were read before any buff was added, so they are the plain values.
    const std::map<std::string, std::function<bool()>> isAtWork{
        {"PowerPotion", [&] { return Hero().Damage() == 2 * damage && TestGame::IsShown("PowerAura(Clone)"); }},
        {"HealthPotion", [&] { return Hero().Health().CurrentHp() == 3 * hp; }},
        {"StormStaff", [] { return TestGame::IsShown("StormStaff(Clone)"); }},
        {"PoisonCloud", [] { return TestGame::IsShown("Player/PoisonCloud(Clone)"); }},
        {"CloneFrenzy", [] { return TestGame::IsShown("BuffTimers/CloneBuff"); }},
    };
    for (const auto& [id, works] : isAtWork) {
        SCOPED_TRACE(id);
        Add(id);
        game.Step();
        EXPECT_TRUE(works());
        // Spends 20 s of the buff's time away from the game; the clock is then moved by the rest,
        // so the two make up exactly its `Duration`.
        game.Relaunch(20);
        EXPECT_TRUE(works());
        EXPECT_FALSE(BuyManager::CanBuy(Named(id)));
        MoveClock(game, static_cast<double>(Named(id).Duration) - 20);
        EXPECT_FALSE(works());
        // The record has to go together with the effect, or the buff would come back at the next
        // launch. The next buff in the map also needs an untouched player to be measured against.
        EXPECT_FALSE(IsSaved(id));
        EXPECT_FALSE(TestGame::IsShown("BuffTimers/PlayerBuff"));
    }
    // The tripled hit points must not outlast the potion that gave them.
    EXPECT_EQ(Hero().Health().CurrentHp(), hp);
}

TEST(Buffs, ThoseThatRanOutOrAreUnknownAreNotRestored) {
    // One record for each case: an unknown id whose time has not come, a known buff that ended
    // long ago, and one whose end is the largest signed 64-bit integer, which must not overflow
    // into the past.
    TestGame game({.save = R"({"GeneralBuffsState": {"BuffStates": {"Gone": {"EndTime": 9000000000},
        "PowerPotion": {"EndTime": 5}, "HealthPotion": {"EndTime": 9223372036854775807}}}})"});
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("BuffAsset is null for Id = Gone")));
    // The record of an unknown buff is reported but kept, whereas that of a known buff whose time
    // is over is dropped.
    EXPECT_TRUE(IsSaved("Gone"));
    EXPECT_FALSE(IsSaved("PowerPotion"));
    EXPECT_TRUE(Buffs().HasBuffById("HealthPotion"));
}

TEST(Buffs, InstantOnesActOnceAndLeaveNoRecord) {
    TestGame game;
    Health& health = Hero().Health();
    // The fraction shows how the healed amount is written: 10.7 appears as 10, not rounded up to
    // 11.
    health.Add(-10.7f);
    const double coins = InventoryManager::GetItemCount("Coin");
    for (const char* id : {"AidKit", "Barrage", "PotOfGold"}) Add(id);
    EXPECT_TRUE(health.IsFullHp());
    EXPECT_THAT(TestGame::Find("HealNumber(Clone)").GetInChildren<Label>()->GetText(), testing::EndsWith("10"));
    game.Step(2);
    EXPECT_TRUE(CannonShotController::Instance().IsDuringShot());
    // Nothing is recorded, so the relaunch below cannot repeat an effect. The 200 coins must be
    // there exactly once after it.
    EXPECT_THAT(Facade::State().GeneralBuffsState.BuffStates, IsEmpty());
    game.Relaunch();
    EXPECT_EQ(InventoryManager::GetItemCount("Coin"), coins + 200);
}

TEST(Buffs, ARobotOutlivesPurgesAndRelaunchesAndGivesThePlayerBackWhenItFalls) {
    TestGame game;
    const float ownHp = Hero().Health().MaxHp();
    InventoryManager::AddPlayerBalloonItem(*AssetsManager::TryGetItemAsset("BeeBalloon"));
    Add("StormStaff");
    Add("Robot");
    // The robot puts the staff out of action without deleting its record.
    EXPECT_FALSE(Buffs().HasBuffById("StormStaff"));
    EXPECT_TRUE(IsSaved("StormStaff"));
    EXPECT_FALSE(Buffs().CanAddBuff(Named("PowerPotion")));

    Hero().Health().Add(-100);
    // Read before the aid kit is added and compared after it, so the equality below also means
    // that the kit does not heal a robot. The end of the kit purges records, and the robot's has
    // to survive that.
    const float robotHp = Hero().Health().CurrentHp();
    Add("AidKit");
    game.Step(2);
    game.Relaunch();
    ASSERT_TRUE(Buffs().HasRobotBuff());
    EXPECT_EQ(Hero().Health().CurrentHp(), robotHp);
    EXPECT_FALSE(Buffs().HasBuffById("StormStaff"));
    EXPECT_TRUE(TestGame::IsShown("RobotCone(Clone)"));
    // The robot stands in for the player, so the player's balloon is put away until it falls.
    EXPECT_THAT(TestGame::Find("BalloonMiddle").Children(), IsEmpty());

    Hero().SetTeleportDestinationType(TeleportDestinationType::Arena);
    game.Run(1.1);
    // A loss of 4 is a sixtieth of 240, and in 1.1 s it has been taken just once.
    EXPECT_FLOAT_EQ(Hero().Health().CurrentHp(), robotHp - 4) << "a sixtieth of its armour";

    Hero().Health().Damage(nullptr, 1e6f);
    game.Step(2);
    // The player comes back with the hit points of before, untouched by the blow that felled the
    // robot, and the balloon returns.
    EXPECT_EQ(Hero().Health().CurrentHp(), ownHp);
    EXPECT_FALSE(IsSaved("Robot"));
    EXPECT_FALSE(TestGame::IsShown("RobotCone(Clone)"));
    EXPECT_THAT(TestGame::Find("BalloonMiddle").Children(), SizeIs(1));
}

TEST(Buffs, ARobotTakenWhileThePlayerLiesDeadIsNotLost) {
    TestGame game;
    Hero().Health().Damage(nullptr, 1e6f);
    Add("Robot");
    // Long enough for the player to come back to life; the buff was added while he lay dead and
    // must take hold then.
    game.Skip(6);
    EXPECT_TRUE(Buffs().HasRobotBuff());
    EXPECT_TRUE(Hero().Health().IsFullHp());
}

TEST(Buffs, DronesFlyTogetherKeepTheirFuelAndEndWithIt) {
    TestGame game;
    Add("EscortDrone");
    // A second drone of the same kind is refused, while one of another kind may join it.
    EXPECT_FALSE(Buffs().CanAddBuff(Named("EscortDrone")));
    ASSERT_TRUE(Buffs().CanAddBuff(Named("RocketDrone")));
    Add("RocketDrone");
    // A drone's hit points are its fuel, and they drain as it flies. With 58 gone the first drone
    // has little left; if the relaunch filled it up again, it would still be flying after the 3.5
    // s below.
    All<Drone>().front()->Data()->Health().Add(-58);
    game.Relaunch();
    ASSERT_THAT(All<Drone>(), SizeIs(2));
    game.Skip(3.5);
    EXPECT_FALSE(Buffs().HasBuffById("EscortDrone"));
    ASSERT_TRUE(Buffs().HasBuffById("RocketDrone"));

    // The escort has gone, so `back` is the rocket drone, and draining it shows that its end does
    // not depend on the other.
    All<Drone>().back()->Data()->Health().Add(-57);
    game.Skip(3);
    EXPECT_FALSE(Buffs().HasBuffById("RocketDrone"));
    EXPECT_THAT(All<Drone>(), IsEmpty());
}

TEST(Buffs, ADroneThatOutlivesItsTimeKeepsItsRecordUntilItFalls) {
    TestGame game;
    Add("EscortDrone");
    // After 600 s away the time in the record is over, yet the drone is restored, because its end
    // is decided by its hit points and not by the clock.
    game.Relaunch(/*secondsAway=*/600);
    ASSERT_THAT(All<Drone>(), SizeIs(1));
    Add("AidKit");
    game.Step(2);
    EXPECT_TRUE(IsSaved("EscortDrone")) << "the aid kit's end purges the records";
    game.Relaunch();
    ASSERT_THAT(All<Drone>(), SizeIs(1));

    All<Drone>().front()->Data()->Health().Damage(nullptr, 1e6f);
    // With the drone gone nothing holds the record any longer, so it is removed.
    game.Step(2);
    EXPECT_FALSE(IsSaved("EscortDrone"));
}

TEST(Buffs, ARecordThatRanOutNeitherBlocksNorShortensANewBuff) {
    TestGame game;
    Add("PowerPotion");
    // Stops the effect but leaves the record, the state in which a robot leaves a potion. While
    // the recorded time runs, the potion cannot be bought again.
    Buffs().EndAllPlayerBuffs();
    EXPECT_FALSE(BuyManager::CanBuy(Named("PowerPotion")));
    // One second more than the potion's minute. The record is now out of date but still in the
    // save, which the assertion below makes sure of.
    MoveClock(game, 61);
    ASSERT_TRUE(IsSaved("PowerPotion"));
    BuyManager::ForceBuy(Named("PowerPotion"));
    ASSERT_TRUE(Buffs().HasPlayerBuff());
    // A full minute: the new end is counted from now and not taken over from the old record.
    EXPECT_EQ(TestGame::TextOf("PlayerBuff/Amount"), "1:00");
}

TEST(Buffs, RewardsGoOnPastABuffThatIsActiveAlready) {
    TestGame game;
    std::vector<Reward> rewards;
    // Two aid kits given at once heal once and log nothing: the second is dropped while the first is active.
    for (const char* id : {"AidKit", "AidKit", "Barrage", "Barrage", "PowerPotion", "PowerPotion"}) {
        const auto reward = std::make_shared<GiveBuffRewardData>();
        reward->InitBuff(&Named(id));
        rewards.push_back(reward);
    }
    RewardManager::TryGiveReward(rewards);
    // Six rewards give a single error: only the second barrage logs, while the second kit and the
    // second potion are dropped quietly. The potion comes after the error, so its presence shows
    // that the rest was still given.
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("Barrage is active already")));
    EXPECT_TRUE(Buffs().HasPlayerBuff());
    // The potion that was dropped must not be counted as used.
    EXPECT_EQ(Facade::State().StatisticState.BuffCounts["PowerPotion"], 1);
}

TEST(CloneBuff, ForcesASpawnStrengthensNewClonesAndLocksTheStationAlsoAtLoad) {
    TestGame game;
    Build("RecruitCapsule");
    Build("CloneBuffStation");
    ASSERT_TRUE(game.RunUntil([] { return ArmyHp().size() == 1; }));
    // The hit points of a clone made without a buff, the measure for all that follow.
    const float hp = ArmyHp().front();

    Add("EnemyRage");
    game.Run(1);
    // The clone that was there keeps its hit points. The buff forces a second one within the
    // second, and only this one has half as much again.
    EXPECT_THAT(ArmyHp(), ElementsAre(hp, 1.5f * hp));
    game.Relaunch();
    // The station sells another buff, but any clone buff at work must lock it, including one
    // restored from the save.
    EXPECT_FALSE(TestGame::Find<BuffSeller>("CloneBuffStation").GetIsUnlocked()) << "though the buff is not its own";
    game.Run(1);
    // The clones of before are not restored, so the only one here was forced by the buff as the
    // game loaded.
    EXPECT_THAT(ArmyHp(), ElementsAre(1.5f * hp));

    MoveClock(game, 25);
    EXPECT_TRUE(TestGame::Find<BuffSeller>("CloneBuffStation").GetIsUnlocked());
    // Once the buff has ended the capsule has to make plain clones again; stronger ones may still
    // be around, hence a count and not an exact list.
    ASSERT_TRUE(game.RunUntil([&] { return std::ranges::count(ArmyHp(), hp) > 0; }));
}

// Searches the object itself and everything below it for an exact name, so a check need not know
// where on a building the part hangs.
bool HasPart(const Object& object, std::string_view name) {
    return object.Name() == name ||
           std::ranges::any_of(object.Children(), [name](const auto& child) { return HasPart(*child, name); });
}

TEST(CloneBuff, ReachesEveryCapsuleOnTheBase) {
    TestGame game;
    Add("CloneFrenzy");
    // With no capsules the loop below would check nothing and pass.
    ASSERT_FALSE(All<SpawnCloneBuilding>().empty());
    for (const SpawnCloneBuilding* capsule : All<SpawnCloneBuilding>()) {
        EXPECT_TRUE(HasPart(capsule->Owner(), "FrenzyIcon(Clone)")) << capsule->Owner().Name();
    }
}

TEST(CloneBuff, TheEnemyBrainGivesOneToEachSideInTurnUntilItsTimeIsUp) {
    TestGame game({.content = {{"templates/battle/EnemyBrain.yaml", R"(
EnemyBrainController:
  _cooldawnUseAbility: 1
  _abilityDatas: [BuffEnemyAbilityData: { Weight: 1, BuffAsset: BuffAssets/EnemyRage }])"}}});
    // Counts the sides whose brain holds a buff; `BuffState` is empty while there is none.
    const auto buffedSides = [] {
        return std::ranges::count_if(Facade::State().MatchState.EnemyMatchStates,
                                     [](const auto& side) { return side.second.BrainState.BuffState.has_value(); });
    };
    // With 1 s between uses, 4 s are enough for the brain to reach all three sides, one after the
    // other.
    game.Skip(4);
    EXPECT_EQ(buffedSides(), 3);
    game.Skip(12);
    // The rage gives half as much again, so 36 is a clone of 24 made under it.
    EXPECT_THAT(ArmyHp(CloneSide::Enemy2), testing::Contains(36));
    // The brain's buffs belong to the enemy sides; the controller that holds the player's buffs
    // must know nothing of them.
    EXPECT_FALSE(Buffs().HasBuffById("EnemyRage"));
    MoveClock(game, 25);
    // One and not none, because the brain may hand out a new buff in the steps that end the old
    // ones.
    EXPECT_LE(buffedSides(), 1);
}

// One building that sells a buff: its name in the scene, the id of the buff, the price in gems and
// how the placement begins in the event sent for a video.
struct Seller {
    std::string name;
    std::string buff;
    double price;
    std::string placement;
};

class BuffSellers : public testing::TestWithParam<Seller> {
protected:
    // Ends the buff whichever kind the seller has: robots and drones go when their hit points are
    // gone, the others by the clock. The robot check matters, because without a robot the blow
    // would fall on the player himself.
    static void EndBuff(TestGame& game) {
        if (Buffs().HasRobotBuff()) Hero().Health().Add(-1e6f);
        for (const Drone* drone : All<Drone>()) drone->Data()->Health().Add(-1e6f);
        MoveClock(game, 90);
    }
};

TEST_P(BuffSellers, IsBoughtSellsReloadsAndTakesAVideo) {
    const auto& [name, buff, price, placement] = GetParam();
    TestGame game(
        {.save = R"({"QuestsState": {"CompletedQuests": ["Quest01", "Quest02", "Quest03", "Quest04", "Quest05",
        "Quest06", "Quest07"]}})"});
    // What each needs built before it is offered.
    if (name == "CloneBuffStation" || name == "RobotStation") Build("BalloonVat");
    if (name == "RobotStation") Build("CloneBuffStation");
    if (name == "Cauldron") Build("DronePad");
    // The coins pay for the building, which goes up while the player stands in its zone. The gems
    // equal the price exactly, so a single purchase brings them to 0 and a free one is easy to
    // tell.
    InventoryManager::AddToItem("Coin", 3000);
    SetGems(price);
    StandAt(ZoneOf(name));
    ASSERT_TRUE(game.RunUntil([&] { return TestGame::Find<BuffSeller>(name).IsBuilt(); }));
    // The first sale comes between 2.2 and 2.8 s of standing there.
    game.Run(2.2);
    EXPECT_FALSE(Buffs().HasBuffById(buff)) << "the hold, and then the wait";
    game.Run(0.6);
    ASSERT_TRUE(Buffs().HasBuffById(buff));
    EXPECT_EQ(Gems(), price) << "the first is free";
    EXPECT_FALSE(TestGame::IsShown("VideoOffer/Pop"));

    // The reload has to survive a relaunch: the buff is ended, but the seller may not sell again
    // yet and offers a video instead.
    game.Relaunch();
    EndBuff(game);
    StandAt(ZoneOf(name));
    game.Run(1);
    EXPECT_FALSE(Buffs().HasBuffById(buff));
    EXPECT_TRUE(TestGame::IsShown(name + "/Stage/Counter/Zone/Reload"));
    // The time left is written out only while it is shown.
    EXPECT_THAT(TestGame::Find(name + "/Stage/Counter/Zone/Reload").GetInChildren<Label>()->GetText(),
                testing::MatchesRegex("[0-9]:[0-5][0-9]"));
    game.WatchVideo("VideoOffer/Pop/Press");

    game.Step(3);
    EXPECT_TRUE(Buffs().HasBuffById(buff));
    EXPECT_THAT(EventsSent(game, "RV_viewed"), ElementsAre(HasSubstr("\"placement\":\"" + placement)));
    EXPECT_THAT(EventsSent(game, "Gems_spend"), IsEmpty());

    EndBuff(game);
    // Together with the 90 s of `EndBuff` this makes 300 s, enough for the reload to finish.
    MoveClock(game, 210);
    // The wait lies between 0.4 and 0.7 s. Two stays of 0.4 would add up to enough if stepping out
    // did not start it over; 0.3 more of the second stay completes it.
    game.Run(0.4);
    StepOntoRoad();
    game.Run(0.1);
    StandAt(ZoneOf(name));
    game.Run(0.4);
    EXPECT_EQ(Gems(), price) << "stepping out starts the wait over";
    game.Run(0.3);
    EXPECT_EQ(Gems(), 0);
    EXPECT_THAT(EventsSent(game, "Gems_spend"), ElementsAre(HasSubstr(buff)));
}

INSTANTIATE_TEST_SUITE_P(Each, BuffSellers,
                         testing::Values(Seller{"Cauldron", "PoisonCloud", 4, "buyBuff"},
                                         Seller{"DronePad", "EscortDrone", 4, "drone"},
                                         Seller{"RobotStation", "Robot", 8, "robot"},
                                         Seller{"CloneBuffStation", "CloneFrenzy", 4, "buyBuff"}),
                         [](const auto& seller) { return seller.param.name; });

TEST(PremiumButton, OneShowsAtATimeAfterAPauseAndANewSceneStartsAfresh) {
    TestGame game;
    // Counts only the active buttons, since hidden ones may still hang in the column.
    const auto shown = [] {
        return std::ranges::count_if(TestGame::Find("RightButtons").Children(), [](const auto& button) {
            return button->Name() == "PremiumButton(Clone)" && button->IsActive();
        });
    };
    for (const std::string name : {"Cauldron", "BigCloneCapsule"}) Build(name);
    for (const std::string name : {"Cauldron", "BigCloneCapsule"}) {
        // Standing at each seller uses it and starts its reload, which is what a premium button
        // offers to skip.
        StandAt(ZoneOf(name));
        game.Skip(3);
    }
    StepOntoRoad();
    EXPECT_EQ(shown(), 0) << "too early in the reloads";

    MoveClock(game, 80);
    // Both are reloading by now, but only one may show its button.
    EXPECT_EQ(shown(), 1);
    MapSwitchManager::LoadScene(MapSwitchManager::MapSwitchName());
    game.RunToMap();
    // The button must come up again in the new scene, without waiting for the pause that follows a
    // used one.
    EXPECT_EQ(shown(), 1);

    game.Run(0.6);
    game.WatchVideo("PremiumButton(Clone)/Offer/Pop/Press");

    game.Step(3);
    EXPECT_THAT(EventsSent(game, "RV_viewed"), ElementsAre(HasSubstr("PremiumButton")));
    // Once by standing there and once by the video, so the button shown was that of the capsule,
    // and the cauldron is still to come.
    EXPECT_EQ(Facade::State().StatisticState.SpawnCloneByTriggerCount, 2);
    MoveClock(game, 25);
    EXPECT_EQ(shown(), 0) << "the cauldron must wait for the pause";
    // The pause is counted in played time, which `MoveClock` hardly advances, so the manager is
    // handed its 30 s directly.
    PremiumButtonsManager::DoUpdate(30);
    game.Step();
    EXPECT_EQ(shown(), 1);
    // A button that nobody presses goes away after about 10 s.
    game.Skip(10.2);
    EXPECT_EQ(shown(), 0);
}

TEST(PremiumButton, ComesOnlyInTheStretchJustBeforeEachOfItsMoments) {
    struct Case {
        std::string moments;
        std::vector<std::pair<float, bool>> inRange;
    };
    // Each moment opens a stretch of 0.25 that ends at it, both ends included. For 0.5 that is
    // 0.25 to 0.5, so 0.2 and 0.6 fall outside; for 0.25 and 0.75 it is 0 to 0.25 and 0.5 to 0.75,
    // which takes in 0.6. With no moments, nothing matches.
    const std::vector<Case> cases{
        {"[0.5]", {{0.25f, true}, {0.5f, true}, {0.2f, false}, {0.6f, false}}},
        {"[0.25, 0.75]", {{0.6f, true}, {0.25f, true}, {0.0f, true}, {0.8f, false}}},
        {"[]", {{0.5f, false}, {0.0f, false}}},
    };
    const std::string file = "resources/GeneralSettings.yaml";
    const std::string shipped = TestGame::Shipped(file);
    const std::string line = "ShowPremiumButtonPercent: [0.5]";
    // The cases replace this very line of the shipped settings, so a change to it there must stop
    // the test here instead of making `replace` throw.
    ASSERT_NE(shipped.find(line), std::string::npos);
    for (const Case& test : cases) {
        std::string settings = shipped;
        settings.replace(settings.find(line), line.size(), "ShowPremiumButtonPercent: " + test.moments);
        TestGame game({.content = {{file, settings}}});
        for (const auto& [left, expected] : test.inRange) {
            EXPECT_EQ(PremiumButtonsManager::InRange(left), expected) << test.moments << " at " << left;
        }
    }
}

TEST(PotionPanel, SellsForGemsOrAVideoAndLocksWhatIsAtWork) {
    TestGame game;
    const auto offer = [](std::size_t index) {
        return TestGame::Find("PotionPanel/Frame/Content").Children()[index].get();
    };
    // Gives the offers names of their own, so that tails such as "Power/Buy" point to just one of
    // them.
    offer(1)->SetName("Power");
    offer(2)->SetName("Health");
    offer(3)->SetName("Giant");
    // The player leaves the zone before entering it again, because the panel closes with each
    // purchase and it is stepping in that opens it.
    const auto open = [&] {
        StepOntoRoad();
        game.Run(0.1);
        StandAt("PotionStall/Stage/Zone");
        game.Run(0.6);
    };
    Build("PotionStall");
    SetGems(3);
    open();
    EXPECT_FALSE(TestGame::IsShown("Content/Giant"));
    // With 3 gems the potion can be paid for, so no video is offered; buying it takes 2.
    EXPECT_FALSE(TestGame::IsShown("Power/Buy/Video"));
    game.Tap("Power/Buy");
    EXPECT_TRUE(Buffs().HasBuffById("PowerPotion"));
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(UIWindowsController::Instance().HasWindow());

    open();
    EXPECT_TRUE(TestGame::IsShown("Content/Giant"));
    EXPECT_TRUE(TestGame::IsShown("Health/Buy/Lock"));
    // A tap on a locked offer must do nothing: neither is a gem spent nor does the panel close.
    game.Tap("Health/Buy");
    MoveClock(game, 60);
    EXPECT_FALSE(TestGame::IsShown("Health/Buy/Lock"));
    // The lock lifts while the panel stays open. With 1 gem left the offer turns to a video, which
    // leaves that gem unspent.
    EXPECT_TRUE(TestGame::IsShown("Health/Buy/Video"));
    game.WatchVideo("Health/Buy");

    game.Step(3);
    EXPECT_TRUE(Buffs().HasBuffById("HealthPotion"));
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(UIWindowsController::Instance().HasWindow());
}

}  // namespace
}  // namespace game
