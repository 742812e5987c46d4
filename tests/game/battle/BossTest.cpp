/*
 * Fights bosses on a small quest built for the purpose, and checks saving, drops, abilities and a
 * minion that blows itself up. `BossFight` writes the quest and the boss template as content
 * files, starts the game and waits for the first stage; damage then goes straight to the bosses'
 * health. The tests that need other units borrow the static helpers of `Battlefield`, which act on
 * whichever game is running. After a relaunch `AwaitStage` has to run again before the bosses are
 * looked at.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/battle/Battlefield.h"
#include "game/battle/bosses/Boss.h"
#include "game/battle/bosses/BossController.h"
#include "game/battle/enemies/MatchInfoController.h"
#include "game/battle/projectiles/ThrowInArcBullet.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/ui/widgets/AoeCircleVision.h"

namespace game {
namespace {

using Field = test::Battlefield;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A quest of two stages: one boss of 200 hit points in the middle of the arena, then two of 100 and 50. They stand
/// still, and do nothing but what `abilities` lists.
class BossFight : public test::TestGame {
public:
    explicit BossFight(const std::string& abilities = "") : TestGame({.content = ContentOf(abilities)}) {
        AwaitStage();
    }

    // Gives the stage at most 20 * 0.25 = 5 s and returns as soon as a boss lives. It reports
    // nothing if none comes, so the caller's next check has to notice.
    void AwaitStage() {
        for (int step = 0; step < 20 && Hps().empty(); ++step) Skip(0.25);
    }

    // The index counts those who are alive now, not the entries of the stage: once the first boss
    // dies, the second moves up to 0.
    static UnitData& Giant(int index = 0) { return *Field::Side(CloneSide::Boss).at(index); }
    static void Hurt(int index, float damage) { Giant(index).Health().Damage(nullptr, damage); }
    // Progress over the whole quest, from 0 to 1, with each of the two stages worth a half.
    static float Bar() { return QuestsController::Instance().Quest()->GetCurrentViewQuestProgress(false, 0); }

    /// Of all who live on the bosses' side.
    static std::vector<float> Hps() {
        std::vector<float> hps;
        for (const auto& unit : Field::Side(CloneSide::Boss)) hps.push_back(unit->Health().CurrentHp());
        return hps;
    }

private:
    static std::string Entry(int hp, int x) {
        return fmt::format(
            "{{ MaxHp: {}, SpawnPosition: [{}, 0, 0], Prefab: templates/bosses/Statue, DamageItemsPerReward: 1,"
            " Armor: templates/bosses/armours/Yeti, Weapons: [templates/bosses/weapons/Log] }}",
            hp, x);
    }

    static test::Files ContentOf(const std::string& abilities) {
        test::Files files;
        // The list of quests holds nothing but this one, so a new game starts with it.
        files["resources/QuestAssets/QuestsAsset.yaml"] = "QuestsAsset: { QuestAssets: [QuestAssets/Giants] }";
        files["resources/QuestAssets/Giants.yaml"] = fmt::format(R"(
BossQuestAsset:
  Id: Giants
  ArenaSceneName: Meadow
  MiniQuestDatas: [{{ TargetCount: 1 }}, {{ TargetCount: 1 }}]
  BossQuestStageDatas: [{{ Name: One, BossQuestDatas: [{}] }}, {{ Name: Two, BossQuestDatas: [{}, {}] }}])",
                                                                 Entry(200, 0), Entry(100, -4), Entry(50, 4));
        // `abilities` is pasted in front of the waiting ability, so text that is not empty must
        // end with a comma.
        files["templates/bosses/Statue.yaml"] =
            "template: templates/bosses/Boss\nBoss: { _abilityDatas: [DieAbilityData: { TriggerName: Die }, " +
            abilities + " WaitAbilityData: { TriggerName: Idle, WaitTime: 0.01 }] }";
        // `Field::Spawn` asks for this template by default, but only `Battlefield` adds it to the
        // content, and this fixture does not derive from that class.
        files["templates/clones/Post.yaml"] = R"(
template: templates/clones/Fighter
Clone: { _abilityDatas: [DieAbilityData: { TriggerName: Die }, WaitAbilityData: { TriggerName: Idle }] })";
        return files;
    }
};

TEST(BossTest, AFightResumesWithTheRightBossesAndHitPointsWheneverItIsLeft) {
    BossFight game;
    EXPECT_EQ(Facade::MatchInfoController().GetName(CloneSide::Boss), "One");
    game.Hurt(0, 50);
    // A quarter of the first boss is gone, and the stage is half of the quest: 50 / 200 * 0.5 =
    // 0.125.
    EXPECT_FLOAT_EQ(game.Bar(), 0.125f);
    game.Relaunch();
    game.AwaitStage();
    ASSERT_THAT(game.Hps(), ElementsAre(150));

    game.Hurt(0, 150);
    EXPECT_FLOAT_EQ(game.Bar(), 0.5f) << "the stage to come must not look beaten";
    game.KillAndRelaunch();
    // The stage was won before the game was killed, so its reward must still be on offer, and the
    // next stage comes after the claim.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("ClaimButton"); }, 5));
    game.Skip(1);
    game.Tap("ClaimButton");
    game.AwaitStage();
    ASSERT_THAT(game.Hps(), ElementsAre(100, 50)) << "left between the stages";

    game.Relaunch();
    game.AwaitStage();
    ASSERT_THAT(game.Hps(), ElementsAre(100, 50)) << "left before the stage's first hit";

    // The second boss is hurt first, because the death of the first would shift the indices.
    game.Hurt(1, 30);
    game.Hurt(0, 100);
    game.Relaunch();
    game.AwaitStage();
    ASSERT_THAT(game.Hps(), ElementsAre(20));
    EXPECT_EQ(game.Giant().Health().MaxHp(), 50);
    EXPECT_EQ(BossController::Instance().CurrentHp(), 20);
    // The maximum still counts the boss who fell, 100 + 50, while the current value is only what
    // the survivor has left.
    EXPECT_EQ(BossController::Instance().MaxHp(), 150);

    game.Hurt(0, 20);
    EXPECT_TRUE(Facade::State().QuestsState.IsQuestCompleted("Giants"));
    EXPECT_EQ(Facade::State().QuestsState.CurrentQuest->BossCount, 2);
}

TEST(BossTest, HitsOfThePlayersSideDropCoins) {
    BossFight game;
    game.Giant().Health().Damage(Field::Spawn({.position = {8, 0, 8}}), 40);
    EXPECT_THAT(Field::All<AbstractPickUpItem>(), IsEmpty());
    // The damage is derived from the setting, so the hit is worth 5.7 coins whatever the rate is;
    // the fraction is dropped and 5 remain.
    game.Giant().Health().Damage(Field::Spawn({.side = CloneSide::Player}), 5.7f / Facade::Settings().CoinsPerHp);
    EXPECT_EQ(RewardExtensions::GetItems(Field::All<AbstractPickUpItem>().at(0)->RewardData()).at(0).ToString(),
              "5 Coin");
}

TEST(BossTest, ASlamWaitsForACrowdWarnsAndLandsEvenIfTheBossDiesMeanwhile) {
    BossFight game(R"(AoeAttackAbilityData: { TriggerName: Slam, CloneCount: 2, AoeDelay: 0.5,
        CircleVisionPrefab: templates/bosses/DangerMark, DamageInRadiusData: { Radius: 5, Damage: 30, FromSide: Boss } },)");
    const auto inside = Field::Spawn({.position = {4.5f, 0, 0}});
    game.Run(0.2);
    EXPECT_THAT(Field::All<AoeCircleVision>(), IsEmpty());

    // Stands 5.5 away, outside the blast radius of 5, but still counts towards the crowd of two
    // that the slam waits for.
    const auto outside = Field::Spawn({.position = {-5.5f, 0, 0}});
    ASSERT_TRUE(game.RunUntil([] { return !Field::All<AoeCircleVision>().empty(); }, 1));
    game.Step(15);
    // The mark is as wide as the blast, 2 * 5 = 10, and its fill shows how much of the delay has
    // passed: about half after these 15 steps.
    EXPECT_EQ(Field::All<AoeCircleVision>()[0]->Owner().LocalScale().x, 10);
    EXPECT_NEAR(game.Find("DangerMark(Clone)/Fill").LocalScale().x, 0.5, 0.01);

    // Kills the boss halfway through the warning; the slam must still land, and only on the clone
    // inside the circle.
    game.Hurt(0, 200);
    ASSERT_TRUE(game.RunUntil([] { return Field::All<AoeCircleVision>().empty(); }, 1.5));
    EXPECT_EQ(inside->Health().CurrentHp(), 70);
    EXPECT_EQ(outside->Health().CurrentHp(), 100);
}

TEST(BossTest, ASalvoGoesRoundItsPointsAndEachBulletLandsOnItsMarkAndLeavesAZone) {
    BossFight game(R"(ThrowInArcObjectAbilityData: { TriggerName: Throw, Cooldown: 99, BulletSpawnCount: 3,
        BulletSpawnInterval: 0.1, BulletMoveTime: 1.5, BulletPrefab: templates/bosses/bullets/LavaBomb,
        BulletToPoints: [Ahead, AheadLeft], DamageInRadiusData: { Radius: 1, Damage: 10, FromSide: Boss },
        BulletDeathZonePrefab: templates/bosses/LavaPool, BulletDeathZoneData: { DamageInterval: 99 } },)");
    const auto ahead = Field::Spawn({.position = {0, 0, 6}});
    const auto left = Field::Spawn({.position = {-4.4f, 0, 4.2f}});
    // By now all three bullets are thrown, 0.1 s apart, and none has landed, since each flies for
    // 1.5 s. There is one mark for each.
    game.Run(0.5);
    ASSERT_THAT(Field::All<AoeCircleVision>(), SizeIs(3));
    // Three bullets share two points, so they go to Ahead, AheadLeft and Ahead again. That is why
    // the clone ahead is hit twice and ends at 80, and the left one once, at 90.
    EXPECT_LT(glm::distance(Field::All<AoeCircleVision>()[2]->Position(), Vec3(0, 0, 6)), 0.1);

    ASSERT_TRUE(game.RunUntil([] { return Field::All<ThrowInArcBullet>().empty(); }, 2));
    EXPECT_EQ(ahead->Health().CurrentHp(), 80);
    EXPECT_EQ(left->Health().CurrentHp(), 90);
    // The pools' `DamageInterval` of 99 keeps them from adding to the damage checked above.
    EXPECT_THAT(Field::All<DeathZone>(), SizeIs(3));
}

TEST(BossTest, SummonAndLootComeOnceAtTheirShareAndNeverInAFightResumedBelowIt) {
    // Holds the fields that both loot abilities share, including the brace that closes the ability
    // and the comma after it.
    const std::string loot = R"(SpawnPosition: Overhead, SpawnRewardDatas: [{ PickUpItemPrefab: templates/pickups/Gem,
        RewardData: { GiveItemsRewardData: { _giveItems: [{ ItemAsset: ItemAssets/Gem, Count: 1 }] } } }] },)";
    BossFight game(
        "SpawnClonesAbilityData: { Prefab: templates/clones/Post, Armor: templates/armours/Bunny, SpawnCount: 4 },"
        "SpawnLootAbilityData: { " +
        loot + "SpawnLootAbilityData: { Chance: 0, " + loot);
    // Leaves 101 of 200, just above half, where nothing may happen yet. The next single point
    // brings the boss to exactly half.
    game.Hurt(0, 99);
    game.Run(0.2);
    EXPECT_THAT(game.Hps(), SizeIs(1));

    game.Hurt(0, 1);
    game.Run(0.4);
    // Four clones are asked for but the boss has three spawn points, so three come and the
    // shortage is logged. The second loot ability has a `Chance` of 0, hence a single pickup.
    EXPECT_THAT(game.Hps(), ElementsAre(100, 25, 25, 25));
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("Not enough spawnPoints. Has = 3, Need = 4"));
    EXPECT_THAT(Field::All<AbstractPickUpItem>(), SizeIs(1));

    game.Relaunch();
    game.AwaitStage();
    game.Run(0.2);
    // The boss comes back at exactly half, yet summons nobody and drops nothing, and the clones
    // summoned earlier are not restored.
    EXPECT_THAT(game.Hps(), ElementsAre(100));
    EXPECT_THAT(Field::All<AbstractPickUpItem>(), IsEmpty());
}

TEST(BossTest, AWalkingBombTakesItsNeighboursWithItUnlessItIsKilledFirst) {
    Field game;
    const auto victim = Field::Spawn({.side = CloneSide::Player});
    // Makes a bomb 1.3 from the victim and returns once its danger mark shows. `Recipe` only looks
    // in the folders for clones and armours, so both templates are replaced afterwards. Any mark
    // ends the wait, so the mark of an earlier bomb must be gone before the next call.
    const auto lightBomb = [&] {
        const auto recipe = Field::Recipe({.side = CloneSide::Boss, .position = {0, 0, 1.3f}});
        recipe->Prefab = Template<Clone>::Load("templates/bosses/minions/Bomb");
        recipe->Armor = Template<Armor>::Load("templates/bosses/minions/BombShell");
        const auto bomb = CloneFactory::CreateClone(*recipe).AIData();
        EXPECT_TRUE(game.RunUntil([] { return !Field::All<AoeCircleVision>().empty(); }, 2));
        return bomb;
    };
    Field::Kill(*lightBomb());
    // As long as the run after the second bomb, in which the blast does come, so the unharmed
    // victim means that the kill cancelled it.
    game.Run(1.1);
    EXPECT_EQ(victim->Health().CurrentHp(), 100);

    const auto bomb = lightBomb();
    game.Run(1.1);
    EXPECT_EQ(victim->Health().CurrentHp(), 70);
    EXPECT_TRUE(bomb->Health().IsDie());
}

}  // namespace
}  // namespace game
