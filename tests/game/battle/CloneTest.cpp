// Clones with their abilities and spawners, and the enemy sides that send them.

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/text/Label.h"
#include "game/base/morph/GunMorpher.h"
#include "game/base/morph/GunMorpherSequence.h"
#include "game/battle/Battlefield.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/clones/ItemToCloneData.h"
#include "game/battle/clones/SpawnCloneLogic.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/enemies/CannonShotController.h"
#include "game/battle/enemies/MatchInfoController.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/player/Player.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/conditions/ConditionManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/PickUpItemFactory.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsController.h"
#include "game/save/GameState.h"
#include "game/save/SaveManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"
#include "game/ui/hud/DamageItemUI.h"

namespace game {
namespace {

using test::Battlefield;
using testing::ElementsAre;
using Area = TeleportDestinationType;
using enum CloneSide;

Object& BodyOf(const UnitData& unit) {
    return unit.PositionHolder().GetTransform();
}

std::string NamePlateOf(const UnitData& unit) {
    return BodyOf(unit).Find("Name")->Get<Label>()->GetText();
}

class CloneTest : public testing::Test, protected Battlefield {
protected:
    CloneTest()
        : Battlefield({.content = {{"templates/clones/Guard.yaml", R"(
template: templates/clones/Fighter
Clone:
  _abilityDatas:
    - GoToTargetAbilityData: { IdleTriggerName: Idle, RunTriggerName: Run }
    - WaitAbilityData: { TriggerName: Idle })"}}}) {}
};

TEST_F(CloneTest, AFighterRunsUpTurnsAndStrikesAtItsPaceUntilItsEnemyFallsAndGoes) {
    const auto victim = Spawn({.position = {0, 0, -6}, .hp = 30});
    const auto fighter = Spawn({Enemy2, {}, "Fighter"});
    const Ref<Object> body = BodyOf(*victim);
    const NavAgent& agent = fighter->MoveAgent().Agent();
    const float speed = agent.Speed();
    fighter->EnemyData().SetEnemy(victim);
    Step(2);
    EXPECT_GT(agent.Speed(), speed);

    ASSERT_TRUE(RunUntil([&] { return victim->Health().CurrentHp() == 20; }, 3));
    EXPECT_FLOAT_EQ(agent.Speed(), speed);
    victim->PositionHolder().SetPosition(BodyOf(*fighter).Position() + Vec3(1.3f, 0, 0));
    TestGame::Run(0.8);
    EXPECT_EQ(victim->Health().CurrentHp(), 20);
    TestGame::Run(0.2);
    EXPECT_EQ(victim->Health().CurrentHp(), 10);
    EXPECT_GT(BodyOf(*fighter).Forward().x, 0.99f);
    EXPECT_TRUE(All<DamageItemUI>().empty());

    ASSERT_TRUE(RunUntil([&] { return victim->Health().IsDie(); }, 1));
    EXPECT_TRUE(Side(Enemy1).empty());
    Skip(1.8);
    EXPECT_EQ(victim->AnimatorHolder().GetAnimator()->CurrentState(), "Die");
    Skip(0.4);
    EXPECT_FALSE(body);
}

TEST_F(CloneTest, ABlowMissesAnEnemyWhoHasSteppedOutOfReach) {
    const auto victim = Spawn({.position = {0, 0, 1.3f}});
    const auto fighter = Spawn({Enemy2, {}, "Fighter"});
    ASSERT_TRUE(RunUntil([&] { return fighter->AnimatorHolder().GetAnimator()->CurrentState() == "Attack"; }, 1));
    victim->PositionHolder().SetPosition({0, 0, 6});
    TestGame::Run(0.7);
    EXPECT_TRUE(victim->Health().IsFullHp());
}

TEST_F(CloneTest, BlowsAndShotsShowTheirNumberOnlyOnThePlayer) {
    const auto post = Spawn({.position = {0, 0, 4}});
    const auto archer = Spawn({Enemy2, {}, "Ranged", "Crossbow"});
    ASSERT_TRUE(RunUntil([] { return !All<Projectile>().empty(); }, 1));
    EXPECT_TRUE(post->Health().IsFullHp());
    ASSERT_TRUE(RunUntil([&] { return post->Health().CurrentHp() == 90; }, 1));
    EXPECT_TRUE(All<DamageItemUI>().empty());
    Kill(*post);
    Kill(*archer);

    const auto player = GameController::Instance().Player().Data();
    player->PositionHolder().SetPosition({8, 0, 0});
    player->SetTeleportDestinationType(Area::Arena);
    player->WeaponsHolder()->Clear();
    for (const Soldier& soldier : {Soldier{Enemy1, {8, 0, 4}, "Ranged", "Crossbow"}, {Enemy1, {8, 0, 3}, "Fighter"}}) {
        player->Health().RespawnWithMaxHp();
        const auto enemy = Spawn(soldier);
        ASSERT_TRUE(RunUntil([&] { return !player->Health().IsFullHp(); }, 3));
        EXPECT_EQ(All<DamageItemUI>().size(), 1u) << soldier.prefab;
        Kill(*enemy);
        Skip(2);
    }
}

TEST_F(CloneTest, AGuardWalksToItsPostAndThenWatchesThePlayer) {
    const auto path = std::make_shared<PatrolPathData>();
    path->PatrolPoints = {Find("Units/East")};
    const auto recipe = Recipe({.prefab = "Guard"});
    Clone& clone = recipe->Prefab.Instantiate();
    clone.Init(Enemy1, CloneTargetType::Clone, recipe->Armor, recipe->Weapons, Area::Arena, false, 0, 0, {});
    *clone.AIData()->Path() = PatrolPath(path);
    clone.PostInit();
    Skip(3);
    EXPECT_LT(glm::distance(clone.Position(), path->PatrolPoints[0]->Position()), 0.9f);
    EXPECT_LT(AngleBetween(clone.Owner().Forward(), GameController::Instance().Player().Position() - clone.Position()),
              5);
}

TEST_F(CloneTest, ALooterTakesOnlyNearDropsOnTheArenaAndNobodyIsPaid) {
    const ItemInstance coin{Facade::Settings().CoinAsset, 1};
    const auto drop = [&](Vec3 position, Area area) {
        return Ref(PickUpItemFactory::SpawnItems(coin, 1, position, area).at(0));
    };
    const std::vector drops{drop({-10, 0, 8}, Area::Arena), drop({0, 0, 11}, Area::Base),
                            drop({12, 0, -12}, Area::Arena)};
    const double coins = InventoryManager::GetItemCount("Coin");
    Spawn({Enemy1, {-10, 0, 12}, "Looter"});
    Spawn({Enemy1, {2, 0, 11}, "Looter"});
    Spawn({Enemy1, {12, 0, 0}, "Looter"});
    Skip(4);
    EXPECT_FALSE(drops[0]);
    EXPECT_TRUE(drops[1]);
    EXPECT_TRUE(drops[2]);
    EXPECT_EQ(InventoryManager::GetItemCount("Coin"), coins);
}

TEST_F(CloneTest, RecipesSetTheStrengthAndSizeAndBuffsAddUp) {
    const auto plain = Recipe({});
    const ItemToCloneData entry{.Prefab = plain->Prefab,
                                .Armor = plain->Armor,
                                .Weapons = plain->Weapons,
                                .HpMultiplayer = 2,
                                .DamageMultiplier = 3};
    const auto byItem = CloneFactory::CreateSpawnCloneByItemData(&entry, CloneSide::Player, CloneTargetType::Clone,
                                                                 plain->SpawnPoint, {});
    EXPECT_EQ(byItem->GetDefaultSpawnTime(), 1);
    byItem->ItemToCloneData = &entry;
    const auto balloon = CloneFactory::CreateClone(*byItem).Data();
    EXPECT_EQ(balloon->Health().CurrentHp(), 2 * UpgradeController::Instance().GetPlayerHp());
    EXPECT_EQ(balloon->Damage(), 3 * UpgradeController::Instance().GetPlayerWeapons().at(0)->Damage());
    EXPECT_FALSE(BodyOf(*balloon).Find("Circle")->IsActive());

    const auto byTrigger = CloneFactory::CreateSpawnCloneByTriggerData(
        plain->Prefab, Enemy1, CloneTargetType::Clone, plain->SpawnPoint, {}, [&] { return plain->Armor; }, 500,
        [&] { return plain->Weapons; }, 0, 0, {}, Vec3(2), Area::Base);
    Clone& giant = CloneFactory::CreateClone(*byTrigger);
    Skip(1);
    EXPECT_EQ(giant.Owner().Find("Model")->WorldScale(), Vec3(2));
    EXPECT_EQ(giant.Data()->Health().CurrentHp(), 500);
    EXPECT_EQ(NamePlateOf(*giant.Data()), "<#FF4D4FFF>");

    const NavAgent& agent = giant.AIData()->MoveAgent().Agent();
    const float speed = agent.Speed();
    giant.CloneBuffLogic().AddMoveSpeed(0.5f);
    giant.CloneBuffLogic().AddMoveSpeed(0.5f);
    EXPECT_FLOAT_EQ(agent.Speed(), 2 * speed);
}

TEST_F(CloneTest, ASpawnerWaitsItsTimesStartsOverWhenRefusedAndKeepsToItsLimit) {
    bool isAllowed = true;
    int spawns = 0;
    SpawnCloneLogic logic;
    logic.Init({Recipe({}), Recipe({})}, {.canStartSpawnFunc = [&] { return isAllowed; }, .maxSpawnCount = 5});
    logic.SetOnSpawn([&] { ++spawns; });
    const auto clonesAfter = [&](std::initializer_list<float> ticks) {
        for (const float delta : ticks) logic.DoUpdate(delta);
        return Side(Enemy1).size();
    };
    EXPECT_EQ(clonesAfter({99, 0.5f}), 0u) << "the first tick only starts the wait";
    EXPECT_EQ(clonesAfter({0.5f}), 2u);
    EXPECT_EQ(clonesAfter({4.5f}), 2u);
    isAllowed = false;
    logic.DoUpdate(1);
    isAllowed = true;
    EXPECT_EQ(clonesAfter({0, 4.5f}), 2u);

    logic.ClearWasAnySpawn();
    logic.TryForceStartSpawn();
    EXPECT_EQ(Side(Enemy1).size(), 4u);
    EXPECT_EQ(clonesAfter({5}), 5u);
    EXPECT_EQ(clonesAfter({5}), 5u);
    EXPECT_EQ(spawns, 3);
    Kill(*Units(Side(Enemy1)).front());
    EXPECT_EQ(clonesAfter({5}), 5u);
    EXPECT_EQ(spawns, 4);
}

TEST_F(CloneTest, ASpawnWaitsForItsEffectAndIsDroppedWithItsSpawner) {
    auto& sequence = Object::Create("Capsule").Add<GunMorpherSequence>();
    sequence.Datas = {{.GunMorpher = sequence.Owner().Add<GunMorpher>(), .Time = 1}};
    auto logic = std::make_unique<SpawnCloneLogic>();
    logic->Init(Recipe({}), {.spawnEffectSequence = sequence, .ignoreLimit = true});
    logic->TryForceStartSpawn();
    logic->TryForceStartSpawn();
    Skip(0.8);
    EXPECT_TRUE(Side(Enemy1).empty());
    Skip(0.4);
    EXPECT_EQ(Side(Enemy1).size(), 1u);

    logic->TryForceStartSpawn();
    logic.reset();
    Skip(1.2);
    EXPECT_EQ(Side(Enemy1).size(), 1u);
}

/// A slot's step, met from that many earned gems on.
std::string SpawnStep(int hp, int gems, float spawnTime = 1) {
    return fmt::format(
        R"({{ SpawnTime: {}, EnemyViewAsset: EnemyViews/Recruit, Weapon: templates/weapons/Club, NewHp: {},
        Damage: 1, UnlockConditionData: {{ ReachedGemCountConditionData: {{ _count: {} }} }} }})",
        spawnTime, hp, gems);
}

std::string Slot(const std::string& steps, const std::string& prefab = "Post", int max = 1) {
    return fmt::format(
        "[{{ Prefab: templates/clones/{}, CloneTargetType: Clone, MaxCloneCount: {}, SpawnDatas: [{}] }}]", prefab, max,
        steps);
}

void EarnGems(double total) {
    Facade::State().StatisticState.GemsCount = total;
    ConditionManager::UpdateCondition();
}

std::vector<std::size_t> EnemyCounts() {
    return {Battlefield::Side(Enemy1).size(), Battlefield::Side(Enemy2).size(), Battlefield::Side(Enemy3).size()};
}

const std::string Leaders = R"(_spawnCloneLeadersData: { Prefab: templates/clones/Post, CooldawnTrySpawn: 1,
    _probabilities: [{ CloneSide: Enemy1, Probability: -1 }, { CloneSide: Enemy2, Probability: 100 }] })";

TEST(EnemySidesTest, StepsClimbInOrderAndLeadersComeOneLotAtATimeOnceThereIsAStep) {
    const std::string steps =
        fmt::format("{}, {}, {}, {}", SpawnStep(10, 100), SpawnStep(20, 100), SpawnStep(30, 200), SpawnStep(40, 100));
    Battlefield game({.slots = Slot(steps, "Post", 0), .brain = "{" + Leaders + "}"});
    game.Skip(2);
    EXPECT_THAT(EnemyCounts(), ElementsAre(0, 0, 0));

    EarnGems(100);
    game.Skip(4);
    ASSERT_THAT(EnemyCounts(), ElementsAre(0, 1, 0));
    const auto leader = game.Side(Enemy2).front();
    EXPECT_EQ(leader->Health().MaxHp(), 20);
    EXPECT_EQ(leader->Damage(), Template<Weapon>::Load("templates/weapons/Club")->Damage());
    EXPECT_EQ(NamePlateOf(*leader),
              "<sprite name=\"crown\"><#FFB01FFF>" + Facade::MatchInfoController().GetName(Enemy2));

    EarnGems(200);
    game.Kill(*leader);
    game.Skip(1.8);
    EXPECT_TRUE(game.Side(Enemy2).empty()) << "its body still lies there";
    game.Skip(1.5);
    EXPECT_EQ(game.Side(Enemy2).at(0)->Health().MaxHp(), 40);
}

TEST(EnemySidesTest, TheBrainUsesWhatIsReadyAndTheWeakestSideFiresAtEveryoneOnTheArena) {
    Battlefield game({.brain = R"({ _cooldawnUseAbility: 6,
        _activateConditions: [ReachedGemCountConditionData: { _count: 100 }],
        _abilityDatas: [null, EmptyEnemyAbilityData,
          BigCloneEnemyAbilityData: { Weight: 1e-9, Prefab: templates/clones/Post, EnemyViewAsset: EnemyViews/Brute,
                                      Weapons: [templates/weapons/Hammer], Hp: 77, Damage: 7 },
          CannonEnemyAbilityData: { Weight: 1, ActiveConditions: [ReachedGemCountConditionData: { _count: 200 }] }] })"});
    game.Skip(7);
    EarnGems(100);
    game.Skip(5.5);
    EXPECT_TRUE(game.All<Clone>().empty());
    game.Skip(1);
    ASSERT_EQ(game.All<Clone>().size(), 1u);
    const auto big = game.All<Clone>().front()->Data();
    EXPECT_EQ(big->Health().CurrentHp(), 77);
    EXPECT_EQ(big->Damage(), 7);
    game.Kill(*big);

    for (const CloneSide side : {Enemy1, Enemy1, Enemy2, Enemy3}) game.Spawn({side});
    game.Spawn({.side = Enemy1, .area = Area::Base});
    EarnGems(200);
    const CannonShotController& cannon = CannonShotController::Instance();
    ASSERT_TRUE(game.RunUntil([&] { return cannon.IsDuringShot(); }, 6));
    game.Skip(4.5);
    EXPECT_THAT(EnemyCounts(), ElementsAre(3, 1, 1));
    ASSERT_TRUE(game.RunUntil([&] { return !cannon.IsDuringShot(); }, 1));
    EXPECT_THAT(EnemyCounts(), ElementsAre(1, 0, 0));
    EXPECT_EQ(Facade::State().MatchState.SideStatisticMatchStates[Enemy3].Kills, 4);
}

struct QuestWithoutSides : KillQuestAsset {
    game::QuestType QuestType() const override { return game::QuestType::Boss; }
};
REGISTER_KIND(QuestWithoutSides);

TEST(EnemySidesTest, ABossQuestKeepsTheSidesHiddenAndTheBrainOffEvenAfterItsEnd) {
    Battlefield game({.slots = Slot(SpawnStep(10, 0)), .brain = "{" + Leaders + "}", .questKind = "QuestWithoutSides"});
    EXPECT_FALSE(game.IsShown("Enemy1/Base"));
    EXPECT_FALSE(game.IsShown("Enemy1/Board/Avatar"));
    QuestsController::Instance().Quest()->ForceCompleteAllMiniQuests();
    ASSERT_FALSE(QuestsController::Instance().IsBossQuestType());
    game.Skip(0.8);
    EXPECT_THAT(EnemyCounts(), ElementsAre(0, 0, 0));
}

TEST(EnemySidesTest, AQuestThatTheSaveHasAlreadyWonSendsNobody) {
    Battlefield game({.slots = Slot(SpawnStep(10, 0)), .brain = "{" + Leaders + "}"});
    QuestsController::Instance().Quest()->ForceCompleteAllMiniQuests();
    game.KillAndRelaunch();
    ASSERT_TRUE(QuestsController::Instance().WasQuestCompleted);
    EXPECT_TRUE(Facade::State().MatchState.IsFinished);
    EXPECT_THAT(EnemyCounts(), ElementsAre(0, 0, 0));
}

TEST(EnemySidesTest, AMatchKeepsItsNamesAndFacesUntilItExpiresAndALostFaceIsDrawnAgain) {
    Battlefield game;
    const auto saved = [](CloneSide side) -> EnemyMatchState& {
        return Facade::State().MatchState.EnemyMatchStates[side];
    };
    const auto faces = [&] {
        return std::set{saved(Enemy1).AvatarIconIndex, saved(Enemy2).AvatarIconIndex, saved(Enemy3).AvatarIconIndex};
    };
    EXPECT_EQ(faces().size(), 3u);
    saved(Enemy1).Name = "Rival";
    saved(Enemy1).AvatarIconIndex = 9999;
    const int kept = saved(Enemy2).AvatarIconIndex;
    SaveManager::SaveAll();

    game.Relaunch(200);
    EXPECT_EQ(game.TextOf("Enemy1/Board/Name"), "Rival");
    EXPECT_EQ(saved(Enemy2).AvatarIconIndex, kept);
    EXPECT_EQ(faces().size(), 3u);
    EXPECT_LT(*faces().rbegin(), 9999);

    game.Relaunch(400);
    EXPECT_NE(saved(Enemy1).Name, "Rival");
    EXPECT_EQ(Facade::State().MatchState.LastTime, 0);
}

TEST(EnemySidesTest, CrowdsPassEveryGateAndFightWithoutStacking) {
    Battlefield game({.slots = Slot(SpawnStep(9999, 0, 0.2f), "Fighter", 8)});
    for (int count = 0; count < 8; ++count) {
        game.Spawn({CloneSide::Player, {-4.5f, 0, -25}, "Fighter", "Club", 9999, Area::Base});
    }
    game.Skip(16);
    const std::vector<Clone*> clones = game.All<Clone>();
    ASSERT_EQ(clones.size(), 32u);
    for (const Clone* clone : clones) {
        EXPECT_TRUE(clone->Data()->IsOnArena());
        EXPECT_TRUE(clone->Data()->EnemyData().HasEnemy());
        for (const Clone* other : clones) {
            if (other != clone) {
                EXPECT_GT(glm::distance(clone->Position(), other->Position()), 0.6f);
            }
        }
    }
}

}  // namespace
}  // namespace game
