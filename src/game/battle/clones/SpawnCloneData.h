// The recipes from which clones are made. Each is read again for every clone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/battle/equipment/Equipment.h"
#include "game/battle/units/CloneSide.h"
#include "game/battle/units/CloneTargetType.h"
#include "game/battle/units/TeleportDestinationType.h"

namespace game {

class Clone;
class EnemySpawnHolder;
struct ItemToCloneData;

class SpawnCloneData {
public:
    virtual ~SpawnCloneData() = default;

    virtual Template<game::Armor> GetArmor() const = 0;
    virtual WeaponTemplates GetWeapons() const = 0;
    virtual float GetMaxHp() const = 0;
    virtual ForcedDamages GetBaseForceDamages() const { return {}; }

    /// Seconds between spawns.
    virtual float GetDefaultSpawnTime() const = 0;
    virtual float GetFirstSpawnTime() const = 0;
    virtual double GetKillRewardSum() const { return 0; }
    virtual int GetItemsPerReward() const { return 0; }

    /// Nothing keeps the template's.
    virtual std::optional<Vec3> GetNewScale() const { return std::nullopt; }

    Template<Clone> Prefab;
    game::CloneSide CloneSide = game::CloneSide::None;
    game::CloneTargetType CloneTargetType = game::CloneTargetType::None;
    Ref<Object> SpawnPoint;
    Ref<ParticleEmitter> SpawnEffect;  ///< A spawner plays it for each clone, if there is one.
    game::TeleportDestinationType TeleportDestinationType = game::TeleportDestinationType::Base;
};

using SpawnCloneDatas = std::vector<std::shared_ptr<SpawnCloneData>>;

/// A recipe that holds its own spawn times.
class TimedSpawnCloneData : public SpawnCloneData {
public:
    float GetDefaultSpawnTime() const final { return DefaultSpawnTime; }
    float GetFirstSpawnTime() const final { return FirstSpawnTime; }

    float DefaultSpawnTime = 0;
    float FirstSpawnTime = 0;
};

/// Always the same clone.
class ConstantSpawnCloneData : public TimedSpawnCloneData {
public:
    Template<game::Armor> GetArmor() const override { return Armor; }
    WeaponTemplates GetWeapons() const override { return Weapons; }
    float GetMaxHp() const override { return MaxHp; }
    ForcedDamages GetBaseForceDamages() const override { return ForceBaseDamages; }
    double GetKillRewardSum() const override { return KillRewardSum; }
    int GetItemsPerReward() const override { return ItemsPerReward; }

    Template<game::Armor> Armor;
    float MaxHp = 0;
    WeaponTemplates Weapons;
    ForcedDamages ForceBaseDamages;
    double KillRewardSum = 0;
    int ItemsPerReward = 0;
};

/// A clone that wears what the player has unlocked for its kind.
class PlayerSpawnCloneData : public TimedSpawnCloneData {
public:
    Template<Armor> GetArmor() const override;
    WeaponTemplates GetWeapons() const override;
    float GetMaxHp() const override;
};

/// The clone of an enemy slot's current step. While the slot has none, only the first spawn time may be read.
class EnemySpawnCloneData : public SpawnCloneData {
public:
    Template<Armor> GetArmor() const override;
    WeaponTemplates GetWeapons() const override;
    float GetMaxHp() const override;
    ForcedDamages GetBaseForceDamages() const override;
    float GetDefaultSpawnTime() const override;
    float GetFirstSpawnTime() const override;
    double GetKillRewardSum() const override;
    int GetItemsPerReward() const override;

    Ref<game::EnemySpawnHolder> EnemySpawnHolder;
};

/// A balloon's clone, whose strength is a multiple of the player's. Without an entry, only the times may be read.
class SpawnCloneByItemData : public SpawnCloneData {
public:
    Template<Armor> GetArmor() const override;
    WeaponTemplates GetWeapons() const override;
    float GetMaxHp() const override;
    ForcedDamages GetBaseForceDamages() const override;
    float GetDefaultSpawnTime() const override;
    float GetFirstSpawnTime() const override;

    const game::ItemToCloneData* ItemToCloneData = nullptr;

private:
    const game::ItemToCloneData& Entry() const;
};

/// A paid clone, whose owner says what it wears.
class SpawnCloneByTriggerData : public TimedSpawnCloneData {
public:
    Template<Armor> GetArmor() const override { return GetArmorFunc(); }
    WeaponTemplates GetWeapons() const override { return GetWeaponsFunc(); }
    float GetMaxHp() const override { return MaxHp; }
    ForcedDamages GetBaseForceDamages() const override { return ForceBaseDamages; }
    std::optional<Vec3> GetNewScale() const override { return NewScale; }

    std::function<Template<Armor>()> GetArmorFunc;
    float MaxHp = 0;
    std::function<WeaponTemplates()> GetWeaponsFunc;
    ForcedDamages ForceBaseDamages;
    std::optional<Vec3> NewScale;
};

}  // namespace game
