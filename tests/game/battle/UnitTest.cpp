// Health, enemy slots, the registry, the damage rules and the choice of abilities.

#include <array>
#include <limits>
#include <random>
#include <stdexcept>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/SceneFields.h"
#include "game/battle/Battlefield.h"
#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/ai/CloneManager.h"
#include "game/battle/ai/PatrolMovement.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/damage/DamageRule.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/HealthRegenLogic.h"
#include "game/battle/units/UnitGrid.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"
#include "support/AnalyticsLog.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Area = TeleportDestinationType;
using enum CloneSide;

// A health of 20 points without a unit around it. The two listeners write what they hear into one
// list, so a test can check both the amounts and the order. They are declared after the health and
// the list that they use, and are therefore destroyed before them.
class HealthTest : public testing::Test {
protected:
    HealthTest() {
        health.SetBaseMaxHp(20);
        health.RespawnWithMaxHp();
    }

    // Empties the list as it returns it, so the next check sees just what has happened since.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    test::TestApp app;
    Health health;
    std::vector<std::string> events;
    Subscription hurt = health.OnGetDamage.Subscribe(
        [this](const Target&, float dealt) { events.push_back(fmt::format("{}", dealt)); });
    Subscription died = health.OnDie.Subscribe([this](const Target&) { events.emplace_back("died"); });
};

// A hit of 0 is no kill. One of 30 on 20 points reports the 20 really taken, then the death, and
// returns true; a further hit on the dead does nothing and sends no event.
TEST_F(HealthTest, DiesOnceInEachLifeAndOnlyARespawnRevives) {
    EXPECT_FALSE(health.Damage(nullptr, 0));
    EXPECT_TRUE(health.Damage(nullptr, 30));
    EXPECT_FALSE(health.Damage(nullptr, 30));
    EXPECT_THAT(TakeEvents(), ElementsAre("20", "died"));

    // Healing does not bring back the dead, but Respawn does, and its 99 is cut to the maximum of
    // 20. Losing 25 through Add kills with a death event but without a damage event.
    health.Add(5);
    EXPECT_TRUE(health.IsDie());
    health.Respawn(99);
    EXPECT_EQ(health.CurrentHp(), 20);
    health.Add(-25);
    EXPECT_THAT(TakeEvents(), ElementsAre("died"));
}

// The listener runs inside Damage. When the call returns the victim is alive again, so the caller,
// who would score a kill on true, must be told false.
TEST_F(HealthTest, AHitWhoseVictimIsRevivedAtOnceIsNoKill) {
    const Subscription revive = health.OnDie.Subscribe([this](const Target&) { health.RespawnWithMaxHp(); });
    EXPECT_FALSE(health.Damage(nullptr, 20));
}

// A buff of 0.5 raises the maximum from 20 to 30 and leaves the current 20 as it is. Healing then
// fills up to 30, and dropping the buff cuts it back to 20.
TEST_F(HealthTest, AHigherMaximumDoesNotHealAndALowerOneCuts) {
    health.SetBuffMaxHpPercent(0.5f);
    EXPECT_EQ(health.CurrentHp(), 20);
    health.Add(99);
    EXPECT_EQ(health.CurrentHp(), 30);
    health.SetBuffMaxHpPercent(0);
    EXPECT_EQ(health.CurrentHp(), 20);
}

/// Is available only once the test says so, and then plays for ever.
struct Moody : Ability {
    struct Mood {
        bool isWilling = false;
        int asked = 0;
        int played = 0;
    };

    Moody(AbilityUnitAI& ai, Mood& mood) : Ability(ai), mood(mood) {}
    // The increment comes first in the condition, so the asking is counted even when the answer is
    // no.
    bool IsAvailable() override { return ++mood.asked > 0 && mood.isWilling; }
    bool IsPlay() override { return mood.isWilling; }
    void Play() override { ++mood.played; }
    void DoUpdate(float) override {}

    Mood& mood;
};

// Keeps the counters outside the ability, which the AI owns, so the test can read and change them
// through the data. They are mutable because creating an ability is const. The abilities hold
// references into this object, so it must outlive them.
struct MoodyData : AbilityData {
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override {
        return std::make_unique<Moody>(ai, mood);
    }

    mutable Moody::Mood mood;
};

// With nobody willing, PostInit only logs an error, but an update that still finds nothing throws.
// Once both are willing the first in the list plays.
TEST(AbilityUnitAITest, RetriesAFailedFirstChoiceAndAsksAllButPlaysTheFirst) {
    test::TestApp app;
    const auto first = std::make_shared<MoodyData>();
    const auto second = std::make_shared<MoodyData>();
    AbilityUnitAI ai;
    ai.Init({first, second}, nullptr);
    ai.PostInit();
    EXPECT_EQ(app.Log().TakeErrors().size(), 1u);
    EXPECT_THROW(ai.DoUpdate(0.1f), std::logic_error);

    first->mood.isWilling = second->mood.isWilling = true;
    ai.DoUpdate(0.1f);
    ai.DoUpdate(0.1f);
    EXPECT_EQ(first->mood.played, 1);
    EXPECT_EQ(second->mood.played, 0);
    // The three askings fit one in PostInit, one in the update that throws and one in the update
    // that succeeds. The second ability is asked there although the first is willing. In the last
    // update the first is still playing, so no choice is made.
    EXPECT_EQ(second->mood.asked, 3);
}

/// Ready again only once its cooldown has been counted down, frame by frame.
struct Rested : Ability {
    Rested(AbilityUnitAI& ai, int& played) : Ability(ai), played(played) {}
    bool IsAvailable() override { return IsReadyToUse(); }
    bool IsPlay() override { return false; }
    void Play() override {
        ++played;
        StartCooldown(0.25f);
    }
    void DoUpdate(float) override {}

    int& played;
};

// Hands the ability a reference to its own counter, so the number of plays stays readable after
// the ability has gone into the AI. The data has to outlive the AI for the same reason.
template <class Kind>
struct PlainData : AbilityData {
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override {
        return std::make_unique<Kind>(ai, played);
    }

    mutable int played = 0;
};

// The fallback: available without any cooldown, so that there is something to choose while the
// other rests. An update with no available ability would throw.
struct Idle : Rested {
    using Rested::Rested;
    bool IsAvailable() override { return true; }
    void Play() override { ++played; }
};

TEST(AbilityUnitAITest, AnAbilityIsReadyAgainOnceItsCooldownHasPassed) {
    test::TestApp app;
    const auto rested = std::make_shared<PlainData<Rested>>();
    const auto idle = std::make_shared<PlainData<Idle>>();
    AbilityUnitAI ai;
    ai.Init({rested, idle}, nullptr);
    ai.PostInit();
    std::vector<int> played;
    for (int frame = 0; frame < 7; ++frame) {
        ai.DoUpdate(0.1f);
        played.push_back(rested->played);
    }
    // Played at the start and every third frame since, as 0.25 s take three frames of 0.1 s to pass.
    EXPECT_THAT(played, ElementsAre(1, 1, 2, 2, 2, 3, 3));
    // Of the seven frames, the rested ability takes the third and the sixth, its first play having
    // come in PostInit. The other five fall to the fallback.
    EXPECT_EQ(idle->played, 5);
}

// The numbers run from 1 to 48 and then start over: the 48th call gives 48, the 49th gives 1. The
// count has to begin at 1 with a new app.
TEST(CloneManagerTest, PrioritiesGoRoundBelowTheMaximum) {
    test::TestApp app;
    for (int index = 0; index < 50; ++index) EXPECT_EQ(CloneManager::GetNavMeshPriority(), index % 48 + 1);
}

class UnitTest : public testing::Test, protected test::Battlefield {
protected:
    UnitTest()
        : Battlefield({.content = {{"Trap.yaml", R"(
SimpleTrap: { _percentMaxHpDamage: 0.095 }
SphereCollider: { radius: 1.5, trigger: true, layer: UnitZone })"},
                                   {"Stroller.yaml", R"(
children:
  - { name: West, position: [-2, 0, 0] }
  - { name: East, position: [2, 0, 0] }
  - name: Walker
    position: [-2, 0, 0]
    NavAgent: { speed: 4, stoppingDistance: 0.3 }
    PatrolMovement: { _isNeedActivate: true, _agent: ., _data: { PatrolPoints: [West, East] } })"}}}) {}

    static std::shared_ptr<UnitData> PlayerOnArena(Vec3 position) {
        const auto player = GameController::Instance().Player().Data();
        player->PositionHolder().SetPosition(position);
        player->SetTeleportDestinationType(Area::Arena);
        return player;
    }

    // Returns a copy, so a score must be asked for again after each event.
    static SideStatisticMatchState Score(CloneSide side) {
        return Facade::State().MatchState.SideStatisticMatchStates[side];
    }
};

// Nearer units are passed over for one reason each: the one at (1, 0, 0) is on the seeker's side,
// the one at 1 m ahead is in the base and the one at 2 m is dead. Two are left at 3 m, and the
// expected one was spawned before the other, so the order of spawning does not decide the tie.
TEST_F(UnitTest, TheNearestEnemyIsALivingOneOnTheArenaAndTheLastOfEquals) {
    const CloneController& registry = CloneController::Instance();
    const auto seeker = Spawn({CloneSide::Player});
    const auto ahead = Spawn({Enemy1, {0, 0, 5}});
    const auto late = Spawn({Enemy2, {-3, 0, 0}});
    Spawn({Enemy1, {3, 0, 0}});
    Spawn({CloneSide::Player, {1, 0, 0}});
    Spawn({.position = {0, 0, 1}, .area = Area::Base});
    Kill(*Spawn({Enemy3, {0, 0, 2}}));

    EXPECT_EQ(registry.TryGetNearestEnemy(*seeker, 9, false, 0, false), late);
    // Within 45 degrees of straight ahead there is only the unit at 5 m, so it wins over the
    // nearer ones at the sides.
    EXPECT_EQ(registry.TryGetNearestEnemy(*seeker, 9, true, 45, false), ahead);
    EXPECT_THAT(registry.TryGetEnemiesInCone(*seeker, 9, 45), ElementsAre(ahead));
    EXPECT_EQ(registry.TryGetNearestEnemy(*seeker, 2.7f, false, 0, false), late) << "its collider is in range";
    // The range is measured to the collider. The centre is 3 m away but the edge lies between 2.4
    // and 2.7.
    EXPECT_EQ(registry.TryGetNearestEnemy(*seeker, 2.4f, false, 0, false), nullptr);
    // A dead seeker finds nobody, whatever stands around it.
    Kill(*seeker);
    EXPECT_EQ(registry.TryGetNearestEnemy(*seeker, 9, false, 0, false), nullptr);
}

// The registry keeps units by where they stand to search quickly; what it finds must be what a walk over every unit
// in order finds, ties and all, also after units have moved, come and gone between two searches.
TEST_F(UnitTest, TheNearestEnemyIsTheOneThatAWalkInOrderFinds) {
    const CloneController& registry = CloneController::Instance();
    struct Search {
        float detectDistance;
        bool checkAngle;
        bool withPrecision;
    };
    // The plain search that the registry has to agree with. It ranks by the distance to centres or
    // to colliders, as asked.
    const auto walked = [&](const UnitData& main, const Search& search) {
        std::shared_ptr<UnitData> nearest;
        float best = std::numeric_limits<float>::max();
        for (const auto& unit : registry.GetUnits(Area::Arena)) {
            if (unit->CloneSide() == main.CloneSide() || unit->Health().IsDie()) continue;
            const float distance = search.withPrecision ? AIUnitUtils::AttackSqrMagnitude(main, *unit)
                                                        : AIUnitUtils::SqrMagnitude(main, *unit);
            // Skips only what is strictly farther, so among equals the last one in the walk wins.
            if (distance > best || (search.checkAngle && !AIUnitUtils::CheckEnemyInFront(main, *unit, 45))) continue;
            nearest = unit;
            best = distance;
        }
        // The reach is checked on the chosen unit alone and to its collider, even when the ranking
        // went by centres. If the nearest centre is out of reach the answer is nobody, although
        // another unit's collider might be within it.
        const float reach = search.detectDistance * search.detectDistance;
        if (nearest && AIUnitUtils::AttackSqrMagnitude(main, *nearest) > reach) return std::shared_ptr<UnitData>();
        return nearest;
    };
    // Near and far, by centres and to colliders: those that a search may leave out as too far to matter.
    const std::array searches{Search{10, false, false},  Search{10, true, false},  Search{2.5f, false, false},
                              Search{2.5f, false, true}, Search{2.5f, true, true}, Search{10, false, true}};
    const auto expectTheSame = [&](const char* when) {
        for (const auto& unit : registry.GetUnits(Area::Arena)) {
            if (unit->Health().IsDie()) continue;
            for (const Search& search : searches) {
                EXPECT_EQ(registry.TryGetNearestEnemy(*unit, search.detectDistance, search.checkAngle, 45,
                                                      search.withPrecision),
                          walked(*unit, search))
                    << when << ", within " << search.detectDistance << (search.checkAngle ? ", ahead" : "")
                    << (search.withPrecision ? ", to colliders" : "");
            }
        }
    };

    // Whole metres on a small square, so that many stand equally far from one another, some on the same spot.
    std::mt19937 random{7};
    std::uniform_int_distribution<int> metre(-9, 9);
    const auto somewhere = [&] { return Vec3(metre(random), 0, metre(random)); };
    Units units;
    for (int index = 0; index < 60; ++index) {
        const std::array sides{CloneSide::Player, Enemy1, Enemy2, Enemy3};
        units.push_back(Spawn({sides[random() % sides.size()], somewhere()}));
    }
    // Some of the crowd are dead and some are tagged for the base from the start, so the search
    // has to leave both out.
    for (int index = 0; index < 60; index += 7) Kill(*units[index]);
    for (int index = 3; index < 60; index += 9) units[index]->SetTeleportDestinationType(Area::Base);
    expectTheSame("at first");

    // No frame passes between the jumps and the searches, so the registry cannot count on a frame
    // to learn of new positions.
    for (int index = 1; index < 60; index += 5) units[index]->PositionHolder().SetPosition(somewhere());
    expectTheSame("after some jumped");
    for (int index = 2; index < 60; index += 11) {
        Kill(*units[index]);
        // The unit's object goes while the test still holds its data, so a search must cope with
        // data whose place is gone. The step after this lets the destruction take effect.
        units[index]->PositionHolder().GetTransform().Destroy();
    }
    units.push_back(Spawn({Enemy3, somewhere()}));
    Step();
    expectTheSame("after some went and one came");
    // Again without a frame in between, so deaths and arrivals must be seen at once.
    for (int index = 6; index < 60; index += 13) Kill(*units[index]);
    for (const CloneSide side : {Enemy1, CloneSide::Player, Enemy1}) units.push_back(Spawn({side, somewhere()}));
    expectTheSame("after some died and more came between two searches");
    for (int pace = 0; pace < 6; ++pace) {
        for (std::size_t index = 8; index < units.size(); index += 4) {
            // Some of the walkers have lost their object above, number 24 for one, and can no
            // longer be asked for a position.
            if (!units[index]->HasPositionHolder()) continue;
            IPositionHolder& place = units[index]->PositionHolder();
            place.SetPosition(place.GetPosition() + Vec3(1.5f, 0, -0.75f));
        }
        expectTheSame("as some walked across the cells");
    }
    // One unit hundreds of metres from the rest stretches the area that the registry has to cover.
    units[4]->PositionHolder().SetPosition({400, 0, 400});
    expectTheSame("after one went far away");
    // A comparison with NaN is false, so the plain walk does not skip this unit as too far. Once
    // its distance has become the best, nothing after it is skipped for distance either, and the
    // last candidate wins. The registry has to reproduce even that.
    units[5]->PositionHolder().SetPosition(Vec3(std::numeric_limits<float>::quiet_NaN()));
    expectTheSame("after one was put nowhere");
}

// A searcher need not stand among the points: a turret or a drone may look from well outside them.
TEST(UnitGridTest, ASearchFromFarOutsideIsOfferedEveryPoint) {
    const std::array points{Vec3(0, 0, 0), Vec3(5, 0, 0), Vec3(0, 0, 5), Vec3(5, 0, 5)};
    UnitGrid grid;
    grid.Lay(points);
    for (std::uint32_t index = 0; index < points.size(); ++index) grid.Add(index, points[index]);
    for (const Vec3& from : {Vec3(1e12f, 0, 0), Vec3(-1e12f, 0, 2), Vec3(2, 0, 1e12f), Vec3(3, 7, -1e12f)}) {
        // The bound stays at the largest float because the callback never lowers it, so the grid
        // has no reason to leave out a cell as too far. Each point must be offered exactly once.
        // Coordinates of 1e12 do not fit a 32-bit integer, so cell numbers must be kept in range
        // for them.
        float best = std::numeric_limits<float>::max();
        std::vector<std::uint32_t> offered;
        grid.Nearby(from, best, [&](const UnitGrid::Member& member) { offered.push_back(member.index); });
        EXPECT_THAT(offered, testing::UnorderedElementsAre(0, 1, 2, 3)) << from.x << ", " << from.z;
    }
}

TEST_F(UnitTest, ASlotTakesTheNextEnemyWhenItsOwnDiesOrLeavesAndLetsGoWithItsUnit) {
    const auto seeker = Spawn({CloneSide::Player});
    // Wide enough for all four enemies, so that a replacement can be found each time.
    seeker->DetectRadius = 20;
    Units enemies;
    for (const float x : {2.0f, 4.0f, 6.0f, 8.0f}) enemies.push_back(Spawn({Enemy1, {x, 0, 0}}));
    AbstractEnemyData& slot = seeker->EnemyData();
    // A look at the enemy that takes no share of it must see what taking it sees.
    const auto expectHeld = [&](const Target& enemy) {
        EXPECT_EQ(slot.Enemy(), enemy);
        EXPECT_EQ(slot.PeekEnemy(), enemy.get());
    };
    expectHeld(nullptr);
    slot.SetEnemy(enemies[0]);
    slot.SetEnemy(enemies[0]);  // taken again, as at every choice, it is watched still

    // The slot fills itself with the nearest enemy left: the one at 4 m after this death, and the
    // one at 6 m after that one leaves for the base.
    Kill(*enemies[0]);
    expectHeld(enemies[1]);
    slot.SetEnemy(enemies[1]);
    enemies[1]->SetTeleportDestinationType(Area::Base);
    expectHeld(enemies[2]);

    // Once nothing else keeps the enemy's record, the slot holds none.
    struct Record : ITargetData {
        IPositionHolder& PositionHolder() const override { throw std::logic_error("nowhere"); }
        game::Health& Health() const override { return *health; }
        float Damage() const override { return 0; }
        std::shared_ptr<game::Health> health;
    };
    const auto health = std::make_shared<Health>();
    auto record = std::make_shared<Record>();
    record->health = health;
    slot.SetEnemy(record);
    expectHeld(record);
    record.reset();
    expectHeld(nullptr);
    slot.SetEnemy(enemies[2]);
    expectHeld(enemies[2]);

    // Without its own unit the slot must be empty and stay so: the death that follows must not
    // make it pick the enemy at 8 m, who is still alive.
    seeker->PositionHolder().GetTransform().Destroy();
    Step();
    expectHeld(nullptr);
    Kill(*enemies[2]);
    expectHeld(nullptr);
}

// All three attackers are busy with the same sturdy enemy when the player comes near. Two turn to
// the player and one stays with its fight.
TEST_F(UnitTest, OnlyTwoWhoAreBusyLeaveTheirEnemyForThePlayer) {
    const auto post = Spawn({.side = Enemy2, .hp = 9999});
    Units attackers;
    for (const float x : {-1.4f, 0.0f, 1.4f}) attackers.push_back(Spawn({Enemy1, {x, 0, -1.2f}, "Fighter"}));
    Step(3);
    for (const auto& attacker : attackers) attacker->EnemyData().SetEnemy(post);
    const auto player = PlayerOnArena({0, 0, -4});
    Step(3);
    const auto isAfterPlayer = [&](const auto& unit) { return unit->EnemyData().Enemy() == player; };
    EXPECT_EQ(std::ranges::count_if(attackers, isAfterPlayer), 2);

    // An idle unit is not bound by that limit and goes for the player as well, although two
    // already do.
    const auto idle = Spawn({Enemy1, {0, 0, -7}, "Fighter"});
    Step(2);
    EXPECT_TRUE(isAfterPlayer(idle));
}

TEST_F(UnitTest, AKillIsADeathThenADropThenAScoreThenTwoEvents) {
    const auto victim = Spawn({});
    std::vector<std::string> order;
    // Records at the time of each event whether a pick-up exists and what has been scored. The two
    // scores are added, so 0 means that neither is counted yet and 2 that both are.
    const auto note = [&](const char* what) {
        order.push_back(fmt::format("{}: dropped {}, scored {}", what, !All<AbstractPickUpItem>().empty(),
                                    Score(CloneSide::Player).Kills + Score(Enemy1).Deaths));
    };
    const Subscription died = victim->Health().OnDie.Subscribe([&](const Target&) { note("death"); });
    const Subscription onDie = DamageManager::OnDie().Subscribe([&](CloneSide, CloneSide) { note("OnDie"); });
    const Subscription onKill = DamageManager::OnKill().Subscribe([&](CloneSide, CloneSide) { note("OnKill"); });
    DamageManager::Damage(Spawn({CloneSide::Player, {5, 0, 0}}), victim, 100, {});
    EXPECT_THAT(order, ElementsAre("death: dropped false, scored 0", "OnKill: dropped true, scored 2",
                                   "OnDie: dropped true, scored 2"));
    // The attacker was a clone on the player's side, which is not reported as a kill by the
    // player. The next one is made by the player in person and is.
    EXPECT_THAT(test::EventsSent(*this, "Player kill"), IsEmpty());

    DamageManager::Damage(PlayerOnArena({}), Spawn({}), 100, {});
    EXPECT_EQ(test::EventsSent(*this, "Player kill").size(), 1u);

    // Kills by another side, or by nobody, drop nothing.
    const std::size_t drops = All<AbstractPickUpItem>().size();
    DamageManager::Damage(Spawn({Enemy2}), Spawn({}), 100, {});
    DamageManager::Damage(nullptr, Spawn({}), 100, {});
    EXPECT_EQ(All<AbstractPickUpItem>().size(), drops);
    EXPECT_EQ(Score(Enemy2).Kills, 1);
    // The victim of the clone, that of the player and that of Enemy2 make three. The fourth died
    // without an attacker.
    EXPECT_EQ(Score(Enemy1).Deaths, 3) << "a kill without an attacker is not counted";
}

TEST_F(UnitTest, AnAreaSparesOneSideTheBasesAndThoseOutOfItsRadius) {
    const Units units{Spawn({Enemy1}), Spawn({Enemy2, {2, 0, 0}}), Spawn({Enemy2, {4, 0, 0}}),
                      Spawn({.side = Enemy2, .area = Area::Base})};
    const auto hitPoints = [&] {
        std::vector<float> left;
        for (const auto& unit : units) left.push_back(unit->Health().CurrentHp());
        return left;
    };
    // The centre is 5 m up with a radius of 3, yet the unit at 2 m is hit, so height does not
    // count. The one at 4 m is too far, the first is on the side that deals the damage and the
    // last is in the base.
    AllDamageUnitsInRadiusRule({.Radius = 3, .Damage = 30, .FromSide = Enemy1}).Damage({.CenterPoint = {0, 5, 0}});
    EXPECT_THAT(hitPoints(), ElementsAre(100, 70, 100, 100));

    AllDamageOnArenaRule().Damage({.Damage = 70, .ExceptSide = Enemy1});
    EXPECT_THAT(hitPoints(), ElementsAre(100, 0, 30, 100));
    EXPECT_EQ(Score(Enemy2).Deaths, 1);
    // Damage without a side counts the death but must not open a score for None.
    EXPECT_FALSE(Facade::State().MatchState.SideStatisticMatchStates.contains(None));

    // FromSide alone does not protect that side under this rule: its own unit dies too. The two
    // kills are that unit and the one with 30 points left, as the other was dead already.
    AllDamageOnArenaRule().Damage({.FromSide = Enemy1, .Damage = 100});
    EXPECT_THAT(hitPoints(), ElementsAre(0, 0, 0, 100));
    EXPECT_EQ(Score(Enemy1).Kills, 2);
}

TEST_F(UnitTest, ATrapHitsWhoeverStaysAsOftenAsTheirArmourAllowsAndScoresNothing) {
    Template<>::Load("Trap").Instantiate();
    const auto unit = Spawn({});
    unit->Health().SetTrapArmor(SuperArmor({.HitsTillSuperarmor = 3, .SuperarmorDuration = 1}));
    Step(2);
    // 9.5 % of 100 is 9.5, and the unit loses a whole 10.
    EXPECT_EQ(unit->Health().CurrentHp(), 90);
    TestGame::Run(1.4);
    // Two more hits bring it to 70 and, being the third in all, set off the armour, which lasts 1
    // s. In the next 1.2 s it wears off and three more hits follow, down to 40.
    EXPECT_EQ(unit->Health().CurrentHp(), 70);
    TestGame::Run(1.2);
    EXPECT_EQ(unit->Health().CurrentHp(), 40);

    // Six metres away is outside the trap's radius of 1.5, and no hit may come after leaving.
    unit->PositionHolder().SetPosition({6, 0, 0});
    Skip(2);
    EXPECT_EQ(unit->Health().CurrentHp(), 40);

    unit->Health().SetCurrentHp(1);
    unit->PositionHolder().SetPosition({});
    Step(3);
    EXPECT_TRUE(unit->Health().IsDie());
    EXPECT_EQ(Score(Enemy1).Deaths, 0);
}

// Half of the whole 7 is 3.5, which takes 4 points from the attacker. Were it reckoned from the 3
// points that the mirror had left, it would be 1.5. The delay is 3 s: nothing has come back after
// 2.8 s, and it has after 3.2 s.
TEST_F(UnitTest, AReflectionReturnsItsShareOfTheWholeHitAfterItsDelay) {
    const auto attacker = Spawn({Enemy2, {3, 0, 0}});
    const auto mirror = Spawn({.hp = 3});
    mirror->Health().SetReflectDamageLogic(ReflectDamageLogic(mirror, {.ReflectDamageMultiplier = 0.5f, .Delay = 3}));
    DamageManager::Damage(attacker, mirror, 7, {});
    Skip(2.8);
    EXPECT_EQ(attacker->Health().CurrentHp(), 100);
    Skip(0.4);
    EXPECT_EQ(attacker->Health().CurrentHp(), 96) << "though the mirror is gone by now";
}

TEST_F(UnitTest, ARegenerationCountsFromItsStartAndHealsOnlyInItsAreas) {
    // Stands in for whoever decides whether regeneration is allowed, so the test can switch that
    // on and off.
    struct Healer : ICanRegen, Tracked {
        bool CanRegen() const override { return isWilling; }
        bool isWilling = true;
    } healer;
    const auto unit = Spawn({});
    unit->Health().SetCurrentHp(10);
    HealthRegenLogic regen;
    regen.Init(unit->Health(), unit, {.RegenCount = 5, .TeleportDestinationTypes = {Area::Arena}}, healer, {}, {});
    regen.DoUpdate(1);
    EXPECT_EQ(unit->Health().CurrentHp(), 15);

    healer.isWilling = false;
    regen.DoUpdate(1);
    healer.isWilling = true;
    unit->SetTeleportDestinationType(Area::Base);
    regen.DoUpdate(1);
    EXPECT_EQ(unit->Health().CurrentHp(), 15);
    unit->SetTeleportDestinationType(Area::Arena);
    // Heals the usual 5 and no more: the two seconds that were refused, one by the healer and one
    // by the area, are not made up for.
    regen.DoUpdate(1);
    EXPECT_EQ(unit->Health().CurrentHp(), 20);
}

TEST_F(UnitTest, AStrollerWaitsToBeWokenAndThenPacesBetweenItsPointsForEver) {
    // Set down at z = -2, so the walker's west point lies at (-2, 0, -2) in the world, where it
    // must stay until it is woken.
    Template<>::Load("Stroller").Instantiate(Vec3(0, 0, -2));
    const Object& walker = Find("Stroller(Clone)/Walker");
    TestGame::Run(1);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(-2, 0, -2)), 0.1f);

    Find<PatrolMovement>("Stroller(Clone)/Walker").Init();
    std::vector<char> ends;
    RunUntil(
        [&] {
            // Names the end at which the walker is, or 0 between them. The limit is 1.5 because
            // the agent stops up to 0.3 short of a point at 2. An end is noted once per visit,
            // however many frames are spent there.
            const char end = walker.Position().x > 1.5f ? 'E' : walker.Position().x < -1.5f ? 'W' : 0;
            if (end && (ends.empty() || ends.back() != end)) ends.push_back(end);
            return ends.size() >= 5;
        },
        8);
    // Four legs of 4 m at speed 4 take about a second each, well within the limit of 8.
    EXPECT_THAT(ends, ElementsAre('W', 'E', 'W', 'E', 'W'));
}

TEST_F(UnitTest, PathsAreHandedOutInTurn) {
    PatrolPathDatas paths{std::make_shared<PatrolPathData>(), std::make_shared<PatrolPathData>()};
    for (int count = 1; count <= 10; ++count) {
        // Each selection adds a user to the path with fewer, so the two counts differ by 1 after
        // an odd number of selections and by 0 after an even one. The users stay counted although
        // the temporary that selected the path is gone at once.
        PatrolPath(PatrolPathDataSelector(paths).GetNextPathAndUpdate()).Select();
        EXPECT_EQ(std::abs(paths[0]->UserCount() - paths[1]->UserCount()), count % 2);
    }
    // A side without paths gets none and leaves an error in the log, and the call does not throw.
    EXPECT_FALSE(AllPatrolPathData().GetPath(Boss));
    EXPECT_THAT(Log().TakeErrors(), ElementsAre("Not found patrolPath by side = Boss"));
}

}  // namespace
}  // namespace game
