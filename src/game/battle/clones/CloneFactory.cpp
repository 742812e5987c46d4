/*
 * Builds the battle's units, bars, counters, buffs, quests and attack logics, along with the
 * recipes that clones are made from. A recipe is filled here by one of the Create...Data methods,
 * kept by the caller, and later handed to CreateClone, which reads it through its getters. Units
 * go through the same order: instantiate, Init, health where it is set here, and PostInit last.
 * Buffs and quests are chosen by the runtime type of their asset, so a new kind has to be added to
 * the matching method or it throws.
 */
#include "game/battle/clones/CloneFactory.h"

#include <stdexcept>

#include "game/battle/bosses/Boss.h"
#include "game/battle/buffs/CloneBuff.h"
#include "game/battle/buffs/DeathZoneBuff.h"
#include "game/battle/buffs/DroneBuff.h"
#include "game/battle/buffs/InstantBuffs.h"
#include "game/battle/buffs/PlayerBuff.h"
#include "game/battle/buffs/PlayerWeaponBuff.h"
#include "game/battle/buffs/RobotBuff.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/clones/CloneCharacteristicsData.h"
#include "game/battle/clones/ItemToCloneData.h"
#include "game/battle/drones/Drone.h"
#include "game/battle/drones/SpawnDroneData.h"
#include "game/battle/enemies/EnemySpawnHolder.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/battle/pet/Pet.h"
#include "game/battle/pet/SpawnPetData.h"
#include "game/battle/player/PlayerAttackLogic.h"
#include "game/battle/turret/SpawnTurretData.h"
#include "game/battle/turret/Turret.h"
#include "game/progression/quests/BossQuest.h"
#include "game/progression/quests/BossQuestAsset.h"
#include "game/progression/quests/KillQuest.h"
#include "game/progression/quests/MiningQuest.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralPrefabSettings.h"
#include "game/ui/hud/HealthBar.h"
#include "game/ui/hud/PickUpCounter.h"
#include "game/ui/hud/ResourceCounter.h"

namespace game {

namespace {

/// Throws when the canvas holds no such widget.
template <class Widget>
Widget& WidgetOn(const Object& canvas) {
    // Inactive children are searched too, so a widget that its prefab keeps switched off is still
    // found.
    return *Ref<Widget>(canvas.GetInChildren<Widget>(Include::Inactive));
}

// Instantiates a canvas and sets up the bar inside it. The canvas goes back through the reference
// parameter, because the returned bar is only a part of it and the caller needs the whole object
// to manage it.
HealthBar& CreateBar(Template<> prefab, Object* point, bool hideWithoutDamage, bool isWorldCanvas,
                     Ref<Object>& canvas) {
    canvas = prefab.Instantiate();
    auto& bar = WidgetOn<HealthBar>(*canvas);
    bar.Init(point, hideWithoutDamage, isWorldCanvas);
    return bar;
}

// Works like CreateBar, except that the canvas is not handed back: the caller gets only the
// counter.
template <class Counter>
Counter& CreateCounter(Template<> prefab, Object* point) {
    auto& counter = WidgetOn<Counter>(prefab.Instantiate());
    counter.Init(point);
    return counter;
}

// Fills the fields shared by the recipe types; the callers add what is particular to theirs. A
// caller that names no destination gets Base.
template <class Recipe>
std::shared_ptr<Recipe> CreateRecipe(Template<Clone> prefab, CloneSide side, CloneTargetType targetType,
                                     Ref<Object> spawnPoint, Ref<ParticleEmitter> spawnEffect,
                                     TeleportDestinationType destination = TeleportDestinationType::Base) {
    auto recipe = std::make_shared<Recipe>();
    recipe->Prefab = prefab;
    recipe->CloneSide = side;
    recipe->CloneTargetType = targetType;
    recipe->SpawnPoint = spawnPoint;
    recipe->SpawnEffect = spawnEffect;
    recipe->TeleportDestinationType = destination;
    return recipe;
}

/// Builds the first of the kinds that runs this asset.
template <class Kind, class... Others>
std::shared_ptr<Buff> CreateFirstMatch(const BuffAsset& asset, std::shared_ptr<BuffState> state) {
    // The cast also matches assets derived from AssetKind. If one asset kind ever derives from
    // another, the derived one must stand earlier in the list, or the base kind would take it.
    if (const auto* own = dynamic_cast<const typename Kind::AssetKind*>(&asset)) {
        return std::make_shared<Kind>(*own, std::move(state));
    }
    if constexpr (sizeof...(Others) > 0) return CreateFirstMatch<Others...>(asset, std::move(state));
    // Reached only when the last kind in the list has failed to match, since every earlier step
    // returns from the recursion.
    throw std::out_of_range("buffAsset: " + asset.Id + " is of no known kind");
}

// Needs a clone that has been through Init, which creates its CloneBuffLogic. Damage and maximum
// health are set outright, while the speed bonuses add to those already there, so a second call
// would raise the speed again.
void ApplyBuff(Clone& clone, const CloneBuffAsset& buff) {
    clone.Data()->SetBuffDamagePercent(buff.AddDamagePercent);
    clone.Data()->Health().SetBuffMaxHpPercent(buff.AddMaxHpPercent);
    clone.PlayBuffEffect(buff.BuffEffect, /*isSave=*/true);
    clone.CloneBuffLogic().AddMoveSpeed(buff.AddMoveSpeedPercent);
    clone.CloneBuffLogic().AddAttackSpeed(buff.AddAttackSpeedPercent);
}

}  // namespace

// A buff class missing from this list cannot be created, even if its asset is registered and
// loads.
std::shared_ptr<Buff> CloneFactory::CreateBuff(const BuffAsset& buffAsset, std::shared_ptr<BuffState> buffState) {
    return CreateFirstMatch<CloneBuff, PlayerBuff, RobotBuff, DroneBuff, PlayerWeaponBuff, AidKitBuff, DeathZoneBuff,
                            ShotCannonBuff, GiveRewardBuff>(buffAsset, std::move(buffState));
}

Clone& CloneFactory::CreateClone(const SpawnCloneData& data, const CloneBuffAsset* cloneBuffAsset, bool isLeader) {
    const Template<Armor> armor = data.GetArmor();
    // Checked before anything is instantiated, so a bad recipe leaves no half-built clone in the
    // scene.
    if (!armor) throw std::logic_error("A clone's recipe has no armour");

    Clone& clone = data.Prefab.Instantiate(data.SpawnPoint->Position(), data.SpawnPoint->Rotation());
    clone.Init(data.CloneSide, data.CloneTargetType, armor, data.GetWeapons(), data.TeleportDestinationType, isLeader,
               data.GetKillRewardSum(), data.GetItemsPerReward(), data.GetBaseForceDamages());
    // Applied before the health is filled, so that the respawn below counts the bonus: a base of
    // 100 with a bonus of 0.25 starts at 125, not 100.
    if (cloneBuffAsset) ApplyBuff(clone, *cloneBuffAsset);
    Health& health = clone.Data()->Health();
    health.SetBaseMaxHp(data.GetMaxHp());
    health.RespawnWithMaxHp();
    // A recipe without a scale keeps the one from the prefab.
    if (const std::optional<Vec3> scale = data.GetNewScale()) clone.Owner().SetLocalScale(*scale);
    // Comes last, when buff, health and scale are final. The clone has been listed in
    // CloneController since Init.
    clone.PostInit();
    return clone;
}

// Takes the current hit points apart from the maximum, so a boss can come back wounded: MaxHp 1000
// with currentHp 400 puts it in at 400 of 1000.
Boss& CloneFactory::CreateBoss(const BossQuestData& data, std::shared_ptr<PatrolPathData> patrolPathData,
                               float currentHp) {
    Boss& boss = data.Prefab.Instantiate(data.SpawnPosition, data.SpawnRotation);
    boss.Init(CloneTargetType::Clone, data.Armor, data.Weapons, std::move(patrolPathData),
              TeleportDestinationType::Arena, data.KillRewardSum, data.KillItemsPerReward, data.DamageItemsPerReward);
    Health& health = boss.Data()->Health();
    // The maximum is set before the current value, so that the respawn works against this boss's
    // own limit.
    health.SetBaseMaxHp(data.MaxHp);
    health.Respawn(currentHp);
    boss.PostInit();
    return boss;
}

// Sets only the current hit points, which the caller supplies; unlike for a clone or a boss, no
// maximum is set here.
Drone& CloneFactory::CreateDrone(const SpawnDroneData& data, float currentHp) {
    Drone& drone = data.Prefab.Instantiate(data.SpawnPosition);
    drone.Init(data.FollowPoint, CloneTargetType::Clone, data.TeleportDestinationType, data.Armor, data.Weapons, 0, 0);
    drone.Data()->Health().Respawn(currentHp);
    drone.PostInit();
    return drone;
}

// Leaves health entirely to Init: the data's hit points, if any, are not read here.
Pet& CloneFactory::CreatePet(const SpawnPetData& data) {
    Pet& pet = data.Prefab.Instantiate(data.SpawnPosition);
    pet.Init(CloneTargetType::Clone, data.TeleportDestinationType, data.Armor, data.Weapons, 0, 0, data.FollowTarget,
             data.PetData);
    pet.PostInit();
    return pet;
}

// The health belongs to the caller and is shared with the turret, so damage to the turret shows in
// the caller's object. Only the position is taken from the spawn point, not its rotation.
Turret& CloneFactory::CreateTurret(const SpawnTurretData& data, const std::shared_ptr<Health>& health,
                                   const RegenData& regenData, Ref<ICanRegen> canRegen, const Object& spawnPoint) {
    Turret& turret = data.Prefab.Instantiate(spawnPoint.Position());
    turret.Init(CloneTargetType::Clone, data.Armor, data.Weapons, health);
    auto regen = std::make_shared<HealthRegenLogic>();
    // Must follow turret.Init, which provides the Data() used here. No heal point is given, where
    // RobotBuff passes the player's.
    regen->Init(health.get(), turret.Data(), regenData, canRegen, nullptr, {});
    turret.HealthRegenLogics().AddLast(std::move(regen));
    turret.PostInit();
    return turret;
}

// The bar is set up to show at once, without waiting for damage, as the boss's is. The enemy and
// drone versions leave that choice to the caller.
HealthBar& CloneFactory::CreateHealthBar(Object* followPoint, Ref<Object>& canvas) {
    return CreateBar(Facade::PrefabSettings().HealthBarCanvasPrefab, followPoint, false, false, canvas);
}

HealthBar& CloneFactory::CreateEnemyHealthBar(Object* followPoint, bool hideWithoutDamage, Ref<Object>& canvas) {
    return CreateBar(Facade::PrefabSettings().EnemyHealthBarCanvasPrefab, followPoint, hideWithoutDamage, false,
                     canvas);
}

HealthBar& CloneFactory::CreateDroneHealthBar(Object* followPoint, bool hideWithoutDamage, Ref<Object>& canvas) {
    return CreateBar(Facade::PrefabSettings().DroneHealthBarCanvasPrefab, followPoint, hideWithoutDamage, false,
                     canvas);
}

// The only one of the four bars set up as a world canvas.
HealthBar& CloneFactory::CreateBossHealthBar(Object* spawnPoint, Ref<Object>& canvas) {
    return CreateBar(Facade::PrefabSettings().BossHealthBarCanvasPrefab, spawnPoint, false, true, canvas);
}

ResourceCounter& CloneFactory::CreateResourceCounter(Object* followPoint) {
    return CreateCounter<ResourceCounter>(Facade::PrefabSettings().ResourceCounterCanvasPrefab, followPoint);
}

PickUpCounter& CloneFactory::CreatePickUpCounter(Object* followPoint) {
    return CreateCounter<PickUpCounter>(Facade::PrefabSettings().PickUpCounterCanvasPrefab, followPoint);
}

std::shared_ptr<AbstractAttackLogic> CloneFactory::CreatePlayerAttackLogic(const std::optional<WeaponData>& weaponData,
                                                                           Ref<IGetUnlocked> getUnlocked,
                                                                           const PlayerAttackData& playerAttackData) {
    // Both a missing weapon record and a record with an empty weapon count as no attack type.
    const AttackType type = weaponData && weaponData->Weapon ? weaponData->Weapon->AttackType() : AttackType::None;
    if (type == AttackType::Cone) return std::make_shared<ConePlayerAttackLogic>(getUnlocked, playerAttackData);
    if (type == AttackType::InRange) return std::make_shared<InRangePlayerAttackLogic>(getUnlocked, playerAttackData);
    // Any other attack type also ends here, so the caller gets an object in every case and need
    // not test for null.
    return std::make_shared<DummyPlayerAttackLogic>();
}

// Takes the unit's position and rotation at the moment of the call as the starting pose.
Object& CloneFactory::CreateRobotConeGameObject(const UnitData& unitData, Template<> prefab) {
    Object& unit = unitData.PositionHolder().GetTransform();
    return prefab.Instantiate(unit.Position(), unit.Rotation(), &unit);
}

std::shared_ptr<Quest> CloneFactory::CreateQuest(const QuestAsset* questAsset, std::shared_ptr<QuestState> state) {
    // Casting a null pointer yields null, so a missing asset falls through all three tests and
    // ends in the throw, just like an unknown kind.
    if (const auto* kill = dynamic_cast<const KillQuestAsset*>(questAsset)) {
        return std::make_shared<KillQuest>(*kill, std::move(state));
    }
    if (const auto* mining = dynamic_cast<const MiningQuestAsset*>(questAsset)) {
        return std::make_shared<MiningQuest>(*mining, std::move(state));
    }
    if (const auto* boss = dynamic_cast<const BossQuestAsset*>(questAsset)) {
        return std::make_shared<BossQuest>(*boss, std::move(state));
    }
    throw std::out_of_range("questAsset");
}

// Unpacks a building's clone into the longer overload. Its Damage is not read here, so a caller
// that wants it to apply has to put it into forceBaseDamages.
std::shared_ptr<ConstantSpawnCloneData> CloneFactory::CreateConstantSpawnCloneData(
    const CloneCharacteristicsData& characteristics, Ref<Object> spawnPoint, Ref<ParticleEmitter> spawnEffect,
    float defaultSpawnTime, float firstSpawnTime, ForcedDamages forceBaseDamages, TeleportDestinationType destination) {
    return CreateConstantSpawnCloneData(
        characteristics.Prefab, characteristics.Side, characteristics.TargetType, spawnPoint, spawnEffect,
        characteristics.Armor, characteristics.MaxHp, characteristics.Weapons, defaultSpawnTime, firstSpawnTime,
        characteristics.KillRewardSum, characteristics.ItemsPerReward, std::move(forceBaseDamages), destination);
}

// Several neighbouring parameters are plain numbers, so the compiler will not notice if two are
// swapped. Mind above all that the default spawn time comes before the first one.
std::shared_ptr<ConstantSpawnCloneData> CloneFactory::CreateConstantSpawnCloneData(
    Template<Clone> prefab, CloneSide side, CloneTargetType targetType, Ref<Object> spawnPoint,
    Ref<ParticleEmitter> spawnEffect, Template<Armor> armor, float maxHp, WeaponTemplates weapons,
    float defaultSpawnTime, float firstSpawnTime, double killRewardSum, int itemsPerReward,
    ForcedDamages forceBaseDamages, TeleportDestinationType destination) {
    auto recipe = CreateRecipe<ConstantSpawnCloneData>(prefab, side, targetType, spawnPoint, spawnEffect, destination);
    recipe->Armor = armor;
    recipe->MaxHp = maxHp;
    recipe->Weapons = std::move(weapons);
    recipe->ForceBaseDamages = std::move(forceBaseDamages);
    recipe->DefaultSpawnTime = defaultSpawnTime;
    recipe->FirstSpawnTime = firstSpawnTime;
    recipe->KillRewardSum = killRewardSum;
    recipe->ItemsPerReward = itemsPerReward;
    return recipe;
}

// Takes no armour, weapons or health, unlike the constant recipe. CreateClone still asks the
// finished recipe for them and throws if the armour comes back empty.
std::shared_ptr<PlayerSpawnCloneData> CloneFactory::CreatePlayerSpawnCloneData(
    Template<Clone> prefab, CloneSide side, CloneTargetType targetType, Ref<Object> spawnPoint,
    Ref<ParticleEmitter> spawnEffect, float defaultSpawnTime, float firstSpawnTime) {
    auto recipe = CreateRecipe<PlayerSpawnCloneData>(prefab, side, targetType, spawnPoint, spawnEffect);
    recipe->DefaultSpawnTime = defaultSpawnTime;
    recipe->FirstSpawnTime = firstSpawnTime;
    return recipe;
}

std::shared_ptr<SpawnCloneByItemData> CloneFactory::CreateSpawnCloneByItemData(const ItemToCloneData* itemToCloneData,
                                                                               CloneSide side,
                                                                               CloneTargetType targetType,
                                                                               Ref<Object> spawnPoint,
                                                                               Ref<ParticleEmitter> spawnEffect) {
    // With no item chosen the recipe is still made, but with an empty prefab. One has to be filled
    // in before the recipe can go to CreateClone.
    const Template<Clone> prefab = itemToCloneData ? itemToCloneData->Prefab : Template<Clone>();
    return CreateRecipe<SpawnCloneByItemData>(prefab, side, targetType, spawnPoint, spawnEffect);
}

std::shared_ptr<SpawnCloneByTriggerData> CloneFactory::CreateSpawnCloneByTriggerData(
    Template<Clone> prefab, CloneSide side, CloneTargetType targetType, Ref<Object> spawnPoint,
    Ref<ParticleEmitter> spawnEffect, std::function<Template<Armor>()> getArmorFunc, float maxHp,
    std::function<WeaponTemplates()> getWeaponsFunc, float defaultSpawnTime, float firstSpawnTime,
    ForcedDamages forceBaseDamages, std::optional<Vec3> newScale, TeleportDestinationType destination) {
    auto recipe = CreateRecipe<SpawnCloneByTriggerData>(prefab, side, targetType, spawnPoint, spawnEffect, destination);
    // The two functions are stored and not called here, so equipment need not be known when the
    // recipe is made. Whatever they capture has to live as long as the recipe does.
    recipe->GetArmorFunc = std::move(getArmorFunc);
    recipe->MaxHp = maxHp;
    recipe->GetWeaponsFunc = std::move(getWeaponsFunc);
    recipe->ForceBaseDamages = std::move(forceBaseDamages);
    recipe->DefaultSpawnTime = defaultSpawnTime;
    recipe->FirstSpawnTime = firstSpawnTime;
    recipe->NewScale = std::move(newScale);
    return recipe;
}

std::shared_ptr<EnemySpawnCloneData> CloneFactory::CreateEnemySpawnCloneData(EnemySpawnHolder& enemySpawnHolder,
                                                                             CloneSide side) {
    const EnemySpawnHolderData& data = enemySpawnHolder.Data;
    // Prefab, target type, spawn point and effect are copied out of the holder now. Changing them
    // in the holder later does not alter these fields of a recipe already made.
    auto recipe = CreateRecipe<EnemySpawnCloneData>(data.Prefab, side, data.CloneTargetType,
                                                    enemySpawnHolder.SpawnPoint, enemySpawnHolder.SpawnEffect);
    recipe->EnemySpawnHolder = enemySpawnHolder;
    return recipe;
}

}  // namespace game
