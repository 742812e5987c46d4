/*
 * Plays arena events and field rewards on the shipped map and checks what they do to units and the
 * inventory as time passes. `WithEvents` and `WithRewards` turn a snippet of YAML into a
 * `Battlefield::Setup`, and `WaitFor` then runs the field until the first object of interest
 * appears. From there the tests count time in `Run` calls, whose figures add up, so changing one
 * shifts the checks after it. A `Ref` turns false once its object is gone, which is how the end of
 * a zone, mine or reward is noticed.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "game/battle/Battlefield.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/enemies/CannonShotController.h"
#include "game/battle/events/DeathZone.h"
#include "game/battle/events/IllnessZone.h"
#include "game/battle/events/Mine.h"
#include "game/battle/player/Player.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/GiveBuffRewardData.h"
#include "game/startup/GameController.h"

namespace game {
namespace {

using test::Battlefield;

/// An arena that tries those events every 3 s, with the points West and East 8 apart.
Battlefield::Setup WithEvents(const std::string& events) {
    // The text lands unchanged between the brackets of `_arenaEventDatas`, so several events are
    // parted by commas and bring no brackets of their own.
    return {.content = {{"scenes/Meadow.yaml", R"(
- { name: Meadow, template: templates/world/Meadow }
- { name: West, position: [-4, 0, 0] }
- { name: East, position: [4, 0, 0] }
- name: Arena
  template: templates/map/Arena
  Arena: { _arenaEventController: . }
  ArenaEventController: { _useCooldawn: 3, _useAfterCannonCooldawn: 1, _arenaEventDatas: [)" +
                                                   events + "] }"}}};
}

template <class T>
std::size_t Count() {
    return Battlefield::All<T>().size();
}

// Throws rather than asserts, because gtest's ASSERT macros work only in functions that return
// void. Without the throw, `front` would be called on an empty vector.
template <class T>
Ref<T> WaitFor(Battlefield& field) {
    if (!field.RunUntil([] { return Count<T>() > 0; }, 10)) throw std::runtime_error("nothing has appeared");
    return Battlefield::All<T>().front();
}

float Hp(const std::shared_ptr<UnitAIData>& unit) {
    return unit->Health().CurrentHp();
}

TEST(ArenaEvents, AZoneHurtsAfterItsDelayAndNotWhileItMoves) {
    Battlefield field(WithEvents(R"(DeathZoneEventData: { Weight: 1, Duration: 7, DeathZones: [{
      Prefab: templates/events/Storm, DeathZoneData: { DamageInRadiusData: { Radius: 6, Damage: 10, FromSide: Enemy2 } },
      MoveDeathZoneData: { Points: [/West, /East], CanMove: true, ChangeTargetTime: 1.8, Speed: 4 } }] })"));
    const auto victim = field.Spawn({});
    // At most about 4.5 from the zone at either end, so inside the radius of 6: only its side can
    // spare it.
    const auto spared = field.Spawn({.side = CloneSide::Enemy2, .position = {0, 0, 2}});
    const Ref<DeathZone> zone = WaitFor<DeathZone>(field);
    const float start = zone->Position().x;

    field.Run(1.4);
    EXPECT_EQ(Hp(victim), 100);
    field.Run(0.2);
    EXPECT_EQ(Hp(victim), 90);
    // This brings the clock to 5.1 s. Crossing 8 units at speed 4 takes 2 s of that, and no hit
    // has been added since 1.6 s.
    field.Run(3.5);
    // The zone may begin at -4 or at 4, so the far end is written as the negated start.
    EXPECT_NEAR(zone->Position().x, -start, 0.11);
    EXPECT_EQ(Hp(victim), 90);
    EXPECT_EQ(Count<DeathZone>(), 1u) << "no event starts while one runs";
    field.Run(0.4);
    EXPECT_EQ(Hp(victim), 80);
    EXPECT_EQ(Hp(spared), 100);
    // The runs now add up to 7.2 s, just past the `Duration` of 7.
    field.Run(1.7);
    EXPECT_FALSE(zone);
}

TEST(ArenaEvents, AZoneThatEndsItsOwnLifeIsLeftAlone) {
    Battlefield field(WithEvents(R"(DeathZoneEventData: { Weight: 1, Duration: 2, DeathZones: [{
      Prefab: templates/events/Storm, DeathZoneData: { HasLifeTime: true, LifeTime: 0.3 },
      MoveDeathZoneData: { Points: [/West, /East], CanMove: true, ChangeTargetTime: 0.6 } }] })"));
    const Ref<DeathZone> zone = WaitFor<DeathZone>(field);
    // The zone dies at 0.3 s, before the event would turn it round at 0.6 or end at 2, so the
    // event has to pass both moments without it. A further zone then proves that events still
    // follow.
    field.Skip(2.2);
    EXPECT_FALSE(zone);
    EXPECT_TRUE(WaitFor<DeathZone>(field));
}

TEST(ArenaEvents, IllnessWaitsForABarrageAndIsDrawnBeforeEventsThatAreNotReady) {
    // The first three entries cannot start: one is null, one has no zones and one waits for 9999.
    // Their weights of 999 would all but shut out illness, with its weight of 1, if they took part
    // in the draw.
    Battlefield field(WithEvents(R"(null, DeathZoneEventData: { Weight: 999, Duration: 99 },
      MinesEventData: { Weight: 999, Prefab: templates/events/TimedMine, ActiveCondition: { TotalTimeInGameConditionData: { _time: 9999 } } },
      IllnessZoneEventData: { Weight: 1, Duration: 2.5, Prefab: templates/events/Illness,
                              IllnessZoneData: { Damage: 5, FromSide: Enemy2 } })"));
    CannonShotController::Instance().Play(CloneSide::Enemy1, 0);
    WaitFor<IllnessZone>(field);
    EXPECT_FALSE(CannonShotController::Instance().IsDuringShot());

    // About 17 from the centre, because the illness has no radius and has to reach units wherever
    // they stand.
    const auto victim = field.Spawn({.position = {12, 0, 12}});
    const auto spared = field.Spawn({.side = CloneSide::Enemy2});
    EXPECT_TRUE(field.IsShown("IllnessFog(Clone)"));
    // Outlasts the `Duration` of 2.5; the loss of 10 is two doses of 5.
    field.Run(2.7);
    EXPECT_EQ(Hp(victim), 90);
    EXPECT_EQ(Hp(spared), 100);
    EXPECT_FALSE(field.IsShown("IllnessFog(Clone)"));
}

TEST(ArenaEvents, TriggerMinesGoOffUnderUnitsOnceArmedAndTheRestAtTheEnd) {
    Battlefield field(WithEvents(R"(MinesEventData: { Weight: 1, Duration: 2, Prefab: templates/events/TriggerMine,
      Points: [/West, /East], MinesCount: 3, MineData: { DamageInRadiusData: { Radius: 3, Damage: 10 } } })"));
    const auto onTop = field.Spawn({.position = {-4, 0, 0}});
    // Is 2.6 from the mine at East: within the blast radius of 3, yet not close enough to set it
    // off.
    const auto beside = field.Spawn({.position = {4, 0, 2.6f}});
    WaitFor<Mine>(field);
    // Three mines share two points: indices 0 and 1 get West and East, and index 2 is reported and
    // left out.
    EXPECT_EQ(field.Log().TakeErrors(), std::vector<std::string>{"Not found point for Mine. Index = 2"});

    // A unit stands right on one mine, but both are still there because they are not armed yet.
    field.Run(0.9);
    EXPECT_EQ(Count<Mine>(), 2u);
    field.Run(0.9);
    EXPECT_EQ(Hp(onTop), 90);
    EXPECT_EQ(Hp(beside), 100);
    // At 2.2 s the event is over, and its end sets off the mine that nobody stepped on.
    field.Run(0.4);
    EXPECT_EQ(Hp(beside), 90);
    EXPECT_EQ(Count<Mine>(), 0u);
}

TEST(ArenaEvents, ATimedMineCountsDownAndAnEventEndsWithItsLastMineHoweverThatGoes) {
    Battlefield field(WithEvents(R"(MinesEventData: { Weight: 1, Duration: 99, Prefab: templates/events/TimedMine,
      Points: [/West], MineData: { DamageInRadiusData: { Damage: 10 } } })"));
    const auto onTop = field.Spawn({.position = {-4, 0, 0}});
    WaitFor<Mine>(field)->Owner().Destroy();
    // Lets the removal take effect, so that the next `WaitFor` finds a new mine and not the
    // destroyed one. That a new one comes within 10 s shows that the event did not sit out its
    // `Duration` of 99.
    field.Step();

    const Ref<Mine> mine = WaitFor<Mine>(field);
    const Label& seconds = field.Find<Label>("TextPoint/Seconds");
    EXPECT_EQ(seconds.GetText(), "6");
    field.Run(6.8);
    // Stops here if the mine is gone, since `seconds` is a plain reference to the label of its
    // countdown and must not be read after it.
    ASSERT_TRUE(mine);
    EXPECT_EQ(seconds.GetText(), "1");
    field.Run(0.3);
    EXPECT_FALSE(mine);
    EXPECT_EQ(Hp(onTop), 90);
}

std::string CoinEntry() {
    return R"({ PickUpItemPrefab: templates/pickups/field/Coins,
                RewardData: { GiveItemsRewardData: { _giveItems: [{ ItemAsset: ItemAssets/Coin, Count: 7 }] } } })";
}

Battlefield::Setup WithRewards(const std::string& entries, int maxCount) {
    // Doubled braces are fmt's way to write a single one. `entries` is an argument and not part of
    // the format, so its own braces stay single.
    return {.quest = fmt::format(R"(SpawnRewardsDatas: {{ MaxCountSpawnRewards: {}, CountSpawnRewardsAtTime: 3,
      DelayTrySpawnReward: 2, LifeTimeReward: 5, SpawnRewardPointsPrefab: templates/pickups/field/Points,
      RewardDatas: [{}] }})",
                                 maxCount, entries)};
}

TEST(FieldRewards, ARoundStopsAtTheLimitAndWhatIsLeftLyingVanishes) {
    Battlefield field(WithRewards(CoinEntry() + "," + CoinEntry() + "," + CoinEntry(), 2));
    WaitFor<AbstractPickUpItem>(field);
    const auto items = Battlefield::All<AbstractPickUpItem>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NE(items[0]->Position(), items[1]->Position());
    field.Run(4.8);
    EXPECT_EQ(Count<AbstractPickUpItem>(), 2u);
    // At 6.6 s the rewards have passed their `LifeTimeReward` of 5. Had the countdown of 2 s kept
    // running, a round at 6 s would have filled the field again.
    field.Run(1.8);
    EXPECT_EQ(Count<AbstractPickUpItem>(), 0u) << "the countdown stood still while the field was full";
}

TEST(FieldRewards, ARewardLiesThereOnceAndIsDeliveredIfTakenAtTheLastMoment) {
    Battlefield field(WithRewards(CoinEntry(), 3));
    const Ref<AbstractPickUpItem> item = WaitFor<AbstractPickUpItem>(field);
    const double coins = InventoryManager::GetItemCount("Coin");
    field.Run(4.9);
    // Two more could lie here and further rounds have been due, but the only entry is not laid out
    // twice.
    EXPECT_EQ(Count<AbstractPickUpItem>(), 1u);

    GameController::Instance().Player().MoveToPoint(item->Owner());
    ASSERT_TRUE(field.RunUntil([&] { return !item; }));
    // The item would also vanish by running out of time, so only the 7 coins prove that it was
    // taken.
    EXPECT_EQ(InventoryManager::GetItemCount("Coin"), coins + 7);
}

TEST(FieldRewards, ABuffGoesAndStaysAwayWhileItsKindIsActive) {
    Battlefield field(WithRewards(R"({ PickUpItemPrefab: templates/pickups/field/Buff, RewardData:
      { GiveBuffRewardData: { _buffAsset: { PlayerBuffAsset: { Id: Might, Duration: 60 } } } } })",
                                  2));
    const Ref<AbstractPickUpItem> item = WaitFor<AbstractPickUpItem>(field);
    // Activates the very buff that the item offers; the cast to a reference throws if the reward
    // is of another type.
    BuffController::Instance().AddBuff(*dynamic_cast<GiveBuffRewardData&>(*item->RewardData()).BuffAsset());
    field.Step();
    EXPECT_FALSE(item);
    // Longer than the 2 s between rounds and far shorter than the buff's 60, so a round falls due
    // while the buff is active.
    field.Skip(3);
    EXPECT_EQ(Count<AbstractPickUpItem>(), 0u);
}

}  // namespace
}  // namespace game
