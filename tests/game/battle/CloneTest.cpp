// Clones with their abilities and spawners.

#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/base/morph/GunMorpher.h"
#include "game/base/morph/GunMorpherSequence.h"
#include "game/battle/Battlefield.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/clones/ItemToCloneData.h"
#include "game/battle/clones/SpawnCloneLogic.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/player/Player.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/PickUpItemFactory.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"
#include "game/ui/hud/DamageItemUI.h"

namespace game {
namespace {

using test::Battlefield;
using Area = TeleportDestinationType;
using enum CloneSide;

// The fixture is itself the battlefield, so tests call Spawn, Step, Skip, Run and Kill without
// naming an object, and gtest builds a fresh one for each test. Tests mix measured waits with
// RunUntil, which takes a condition and a time limit.
class CloneTest : public testing::Test, protected Battlefield {
protected:
    // The extra template is a Fighter whose ability list names walking to a target and waiting,
    // which the patrol test needs.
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
    // Taken while the victim still stands. A Ref reads as false once its object is destroyed,
    // which the last line relies on.
    const Ref<Object> body = BodyOf(*victim);
    const NavAgent& agent = fighter->MoveAgent().Agent();
    const float speed = agent.Speed();
    // The enemy is handed over directly, so the raised running speed can be looked for after just
    // two steps.
    fighter->EnemyData().SetEnemy(victim);
    Step(2);
    EXPECT_GT(agent.Speed(), speed);

    // Each blow takes 10, so 30 health lasts for three: 20, 10, then death. Having arrived, the
    // fighter is back at the speed it had before the chase.
    ASSERT_TRUE(RunUntil([&] { return victim->Health().CurrentHp() == 20; }, 3));
    EXPECT_FLOAT_EQ(agent.Speed(), speed);
    // The victim moves 1.3 to the side, still within reach, so the next blow also needs a turn. A
    // forward x above 0.99 means facing within about 8 degrees of it.
    victim->PositionHolder().SetPosition(BodyOf(*fighter).Position() + Vec3(1.3f, 0, 0));
    // The pace is bracketed: nothing more at 0.8 seconds after the first blow was seen, the second
    // blow by 1.0.
    TestGame::Run(0.8);
    EXPECT_EQ(victim->Health().CurrentHp(), 20);
    TestGame::Run(0.2);
    EXPECT_EQ(victim->Health().CurrentHp(), 10);
    EXPECT_GT(BodyOf(*fighter).Forward().x, 0.99f);
    EXPECT_TRUE(All<DamageItemUI>().empty());

    ASSERT_TRUE(RunUntil([&] { return victim->Health().IsDie(); }, 1));
    EXPECT_TRUE(Side(Enemy1).empty());
    // The dead unit has left its side's list already, but its body plays Die at 1.8 seconds and is
    // gone by 2.2. Code that counts a side must not take the body's presence for a living clone.
    Skip(1.8);
    EXPECT_EQ(victim->AnimatorHolder().GetAnimator()->CurrentState(), "Die");
    Skip(0.4);
    EXPECT_FALSE(body);
}

TEST_F(CloneTest, ABlowMissesAnEnemyWhoHasSteppedOutOfReach) {
    const auto victim = Spawn({.position = {0, 0, 1.3f}});
    const auto fighter = Spawn({Enemy2, {}, "Fighter"});
    // The victim leaves only after the attack has begun, so reach has to be judged when the blow
    // lands. Judged at the start, at 1.3, the blow would hurt a victim who now stands 6 away.
    ASSERT_TRUE(RunUntil([&] { return fighter->AnimatorHolder().GetAnimator()->CurrentState() == "Attack"; }, 1));
    victim->PositionHolder().SetPosition({0, 0, 6});
    TestGame::Run(0.7);
    EXPECT_TRUE(victim->Health().IsFullHp());
}

TEST_F(CloneTest, BlowsAndShotsShowTheirNumberOnlyOnThePlayer) {
    const auto post = Spawn({.position = {0, 0, 4}});
    const auto archer = Spawn({Enemy2, {}, "Ranged", "Crossbow"});
    // A shot exists as a projectile before it hurts: health is still full while it flies, and
    // drops from 100 to 90 on the hit.
    ASSERT_TRUE(RunUntil([] { return !All<Projectile>().empty(); }, 1));
    EXPECT_TRUE(post->Health().IsFullHp());
    ASSERT_TRUE(RunUntil([&] { return post->Health().CurrentHp() == 90; }, 1));
    EXPECT_TRUE(All<DamageItemUI>().empty());
    Kill(*post);
    Kill(*archer);

    const auto player = GameController::Instance().Player().Data();
    player->PositionHolder().SetPosition({8, 0, 0});
    player->SetTeleportDestinationType(Area::Arena);
    // Without weapons the player does not fight back, so each soldier lives long enough to land
    // its hit.
    player->WeaponsHolder()->Clear();
    for (const Soldier& soldier : {Soldier{Enemy1, {8, 0, 4}, "Ranged", "Crossbow"}, {Enemy1, {8, 0, 3}, "Fighter"}}) {
        // Health must be full at the start of each round, because the wait below takes any loss as
        // the hit and would otherwise end at once in the second round.
        player->Health().RespawnWithMaxHp();
        const auto enemy = Spawn(soldier);
        ASSERT_TRUE(RunUntil([&] { return !player->Health().IsFullHp(); }, 3));
        EXPECT_EQ(All<DamageItemUI>().size(), 1u) << soldier.prefab;
        Kill(*enemy);
        // Two seconds let the number on screen go away, or the second round could count two
        // instead of one.
        Skip(2);
    }
}

TEST_F(CloneTest, AGuardWalksToItsPostAndThenWatchesThePlayer) {
    const auto path = std::make_shared<PatrolPathData>();
    path->PatrolPoints = {Find("Units/East")};
    const auto recipe = Recipe({.prefab = "Guard"});
    // The clone is set up by hand because its path has to be written between the two calls: Init
    // comes first, then the path goes into the AI data, and PostInit follows with the path in
    // place.
    Clone& clone = recipe->Prefab.Instantiate();
    clone.Init(Enemy1, CloneTargetType::Clone, recipe->Armor, recipe->Weapons, Area::Arena, false, 0, 0, {});
    *clone.AIData()->Path() = PatrolPath(path);
    clone.PostInit();
    Skip(3);
    // One patrol point makes it the final post. The clone has to stop within 0.9 of it and then
    // turn to within 5 degrees of the player.
    EXPECT_LT(glm::distance(clone.Position(), path->PatrolPoints[0]->Position()), 0.9f);
    EXPECT_LT(AngleBetween(clone.Owner().Forward(), GameController::Instance().Player().Position() - clone.Position()),
              5);
}

TEST_F(CloneTest, ALooterTakesOnlyNearDropsOnTheArenaAndNobodyIsPaid) {
    const ItemInstance coin{Facade::Settings().CoinAsset, 1};
    // Gives a Ref to the single pickup made, which turns false when somebody takes it.
    const auto drop = [&](Vec3 position, Area area) {
        return Ref(PickUpItemFactory::SpawnItems(coin, 1, position, area).at(0));
    };
    // Against the looters below, the first drop is 4 away and on the arena, so it goes. The second
    // is only 2 away but belongs to the base, and the third is on the arena but 12 away, so both
    // stay.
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
    // The multipliers apply to the player's own figures: health is twice the player's, damage
    // three times that of the player's first weapon.
    const ItemToCloneData entry{.Prefab = plain->Prefab,
                                .Armor = plain->Armor,
                                .Weapons = plain->Weapons,
                                .HpMultiplayer = 2,
                                .DamageMultiplier = 3};
    const auto byItem = CloneFactory::CreateSpawnCloneByItemData(&entry, CloneSide::Player, CloneTargetType::Clone,
                                                                 plain->SpawnPoint, {});
    EXPECT_EQ(byItem->GetDefaultSpawnTime(), 1);
    // Only the address of the entry is handed over, so the entry has to outlive the creation of
    // the clone.
    byItem->ItemToCloneData = &entry;
    const auto balloon = CloneFactory::CreateClone(*byItem).Data();
    EXPECT_EQ(balloon->Health().CurrentHp(), 2 * UpgradeController::Instance().GetPlayerHp());
    EXPECT_EQ(balloon->Damage(), 3 * UpgradeController::Instance().GetPlayerWeapons().at(0)->Damage());
    EXPECT_FALSE(BodyOf(*balloon).Find("Circle")->IsActive());

    // Here health is the plain number 500 rather than a multiple. Armour and weapons come from
    // functions that capture the recipe by reference, so the recipe must still exist when they are
    // called.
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
    // Buffs are summed before they are applied: 1 + 0.5 + 0.5 gives twice the speed, where
    // multiplying them would give 2.25.
    giant.CloneBuffLogic().AddMoveSpeed(0.5f);
    giant.CloneBuffLogic().AddMoveSpeed(0.5f);
    EXPECT_FLOAT_EQ(agent.Speed(), 2 * speed);
}

TEST_F(CloneTest, ASpawnerWaitsItsTimesStartsOverWhenRefusedAndKeepsToItsLimit) {
    bool isAllowed = true;
    int spawns = 0;
    SpawnCloneLogic logic;
    // Two recipes make each wave a pair, and the limit of 5 is odd so that a wave has to be cut
    // short.
    logic.Init({Recipe({}), Recipe({})}, {.canStartSpawnFunc = [&] { return isAllowed; }, .maxSpawnCount = 5});
    logic.SetOnSpawn([&] { ++spawns; });
    // Time is fed to the spawner by hand, one tick per number, and the living clones of the side
    // are counted afterwards.
    const auto clonesAfter = [&](std::initializer_list<float> ticks) {
        for (const float delta : ticks) logic.DoUpdate(delta);
        return Side(Enemy1).size();
    };
    EXPECT_EQ(clonesAfter({99, 0.5f}), 0u) << "the first tick only starts the wait";
    EXPECT_EQ(clonesAfter({0.5f}), 2u);
    EXPECT_EQ(clonesAfter({4.5f}), 2u);
    // The refusal comes as the wait of 5 runs out, 4.5 + 1. The wait then starts over, with the
    // tick of 0 beginning it, so another 4.5 is not enough.
    isAllowed = false;
    logic.DoUpdate(1);
    isAllowed = true;
    EXPECT_EQ(clonesAfter({0, 4.5f}), 2u);

    logic.ClearWasAnySpawn();
    logic.TryForceStartSpawn();
    EXPECT_EQ(Side(Enemy1).size(), 4u);
    // Four clones stand, so only one of the next pair fits under the limit, and the wave after
    // that brings nobody.
    EXPECT_EQ(clonesAfter({5}), 5u);
    EXPECT_EQ(clonesAfter({5}), 5u);
    // The callback counts waves and not clones: 2, 2 and 1 arrived in three calls. The full wave
    // adds no call, and the single replacement after the kill makes it four.
    EXPECT_EQ(spawns, 3);
    Kill(*Units(Side(Enemy1)).front());
    EXPECT_EQ(clonesAfter({5}), 5u);
    EXPECT_EQ(spawns, 4);
}

TEST_F(CloneTest, ASpawnWaitsForItsEffectAndIsDroppedWithItsSpawner) {
    auto& sequence = Object::Create("Capsule").Add<GunMorpherSequence>();
    // The effect lasts one second, and the clone may appear only after it: nobody at 0.8 seconds,
    // one at 1.2.
    sequence.Datas = {{.GunMorpher = sequence.Owner().Add<GunMorpher>(), .Time = 1}};
    auto logic = std::make_unique<SpawnCloneLogic>();
    // The limit is switched off, so it cannot be the reason why two starts in a row give a single
    // clone. The second start is dropped because the first is still pending.
    logic->Init(Recipe({}), {.spawnEffectSequence = sequence, .ignoreLimit = true});
    logic->TryForceStartSpawn();
    logic->TryForceStartSpawn();
    Skip(0.8);
    EXPECT_TRUE(Side(Enemy1).empty());
    Skip(0.4);
    EXPECT_EQ(Side(Enemy1).size(), 1u);

    logic->TryForceStartSpawn();
    // Destroying the spawner in the middle of the effect has to cancel the pending clone, so the
    // count stays at one after the effect's time has passed.
    logic.reset();
    Skip(1.2);
    EXPECT_EQ(Side(Enemy1).size(), 1u);
}

}  // namespace
}  // namespace game
