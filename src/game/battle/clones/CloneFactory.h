#pragma once

#include <memory>

#include "game/battle/clones/SpawnCloneData.h"

namespace game {

class AbstractAttackLogic;
class Boss;
class Drone;
class Health;
class Buff;
class HealthBar;
class ICanRegen;
class IGetUnlocked;
class PatrolPathData;
class Pet;
class PickUpCounter;
class Quest;
class ResourceCounter;
class Turret;
class UnitData;
struct BuffAsset;
struct BuffState;
struct CloneBuffAsset;
struct BossQuestData;
struct CloneCharacteristicsData;
struct PlayerAttackData;
struct RegenData;
struct SpawnDroneData;
struct SpawnPetData;
struct SpawnTurretData;
struct WeaponData;
struct QuestAsset;
struct QuestState;

/// Makes the units of the battle, what follows them about, and the recipes for clones.
class CloneFactory {
public:
    /// At full health, registered and already thinking. Throws, and makes nothing, when the recipe has no armour.
    static Clone& CreateClone(const SpawnCloneData& data, const CloneBuffAsset* cloneBuffAsset = nullptr,
                              bool isLeader = false);

    /// The buff that runs this kind of asset. Throws for an asset of no known kind.
    static std::shared_ptr<Buff> CreateBuff(const BuffAsset& buffAsset, std::shared_ptr<BuffState> buffState);

    /// Registered and already thinking. Without a path it does not patrol.
    static Boss& CreateBoss(const BossQuestData& data, std::shared_ptr<PatrolPathData> patrolPathData, float currentHp);

    // These three are already thinking, and at most as healthy as their armour.
    static Drone& CreateDrone(const SpawnDroneData& data, float currentHp);
    static Pet& CreatePet(const SpawnPetData& data);
    static Turret& CreateTurret(const SpawnTurretData& data, const std::shared_ptr<Health>& health,
                                const RegenData& regenData, Ref<ICanRegen> canRegen, const Object& spawnPoint);

    // Each bar is on a root canvas of its own, which is handed back for its owner to destroy.
    static HealthBar& CreateHealthBar(Object* followPoint, Ref<Object>& canvas);
    static HealthBar& CreateEnemyHealthBar(Object* followPoint, bool hideWithoutDamage, Ref<Object>& canvas);
    static HealthBar& CreateDroneHealthBar(Object* followPoint, bool hideWithoutDamage, Ref<Object>& canvas);
    static HealthBar& CreateBossHealthBar(Object* spawnPoint, Ref<Object>& canvas);

    static ResourceCounter& CreateResourceCounter(Object* followPoint);
    static PickUpCounter& CreatePickUpCounter(Object* followPoint);

    /// The kind that the weapon's attack type asks for; without a weapon, one that does nothing.
    static std::shared_ptr<AbstractAttackLogic> CreatePlayerAttackLogic(const std::optional<WeaponData>& weaponData,
                                                                        Ref<IGetUnlocked> getUnlocked,
                                                                        const PlayerAttackData& playerAttackData);

    /// A child of the unit, where it stands and facing its way.
    static Object& CreateRobotConeGameObject(const UnitData& unitData, Template<> prefab);

    /// The kind of quest that plays the asset. Throws when there is none.
    static std::shared_ptr<Quest> CreateQuest(const QuestAsset* questAsset, std::shared_ptr<QuestState> state);

    static std::shared_ptr<ConstantSpawnCloneData> CreateConstantSpawnCloneData(
        const CloneCharacteristicsData& characteristics, Ref<Object> spawnPoint, Ref<ParticleEmitter> spawnEffect,
        float defaultSpawnTime, float firstSpawnTime, ForcedDamages forceBaseDamages,
        TeleportDestinationType destination);

    static std::shared_ptr<ConstantSpawnCloneData> CreateConstantSpawnCloneData(
        Template<Clone> prefab, CloneSide side, CloneTargetType targetType, Ref<Object> spawnPoint,
        Ref<ParticleEmitter> spawnEffect, Template<Armor> armor, float maxHp, WeaponTemplates weapons,
        float defaultSpawnTime, float firstSpawnTime, double killRewardSum, int itemsPerReward,
        ForcedDamages forceBaseDamages, TeleportDestinationType destination);

    static std::shared_ptr<PlayerSpawnCloneData> CreatePlayerSpawnCloneData(
        Template<Clone> prefab, CloneSide side, CloneTargetType targetType, Ref<Object> spawnPoint,
        Ref<ParticleEmitter> spawnEffect, float defaultSpawnTime, float firstSpawnTime);

    /// It takes only the entry's template, if there is an entry; its owner puts the entry itself in.
    static std::shared_ptr<SpawnCloneByItemData> CreateSpawnCloneByItemData(const ItemToCloneData* itemToCloneData,
                                                                            CloneSide side, CloneTargetType targetType,
                                                                            Ref<Object> spawnPoint,
                                                                            Ref<ParticleEmitter> spawnEffect);

    static std::shared_ptr<SpawnCloneByTriggerData> CreateSpawnCloneByTriggerData(
        Template<Clone> prefab, CloneSide side, CloneTargetType targetType, Ref<Object> spawnPoint,
        Ref<ParticleEmitter> spawnEffect, std::function<Template<Armor>()> getArmorFunc, float maxHp,
        std::function<WeaponTemplates()> getWeaponsFunc, float defaultSpawnTime, float firstSpawnTime,
        ForcedDamages forceBaseDamages, std::optional<Vec3> newScale, TeleportDestinationType destination);

    static std::shared_ptr<EnemySpawnCloneData> CreateEnemySpawnCloneData(EnemySpawnHolder& enemySpawnHolder,
                                                                          CloneSide side);
};

}  // namespace game
