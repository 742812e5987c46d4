// What the enemy brain can do on its turn.
#pragma once

#include <memory>

#include "game/battle/equipment/Equipment.h"
#include "game/conditions/ConditionSubscriber.h"
#include "game/framework/IGetWeight.h"

namespace game {

class Clone;
struct CloneBuffAsset;
struct EnemyViewAsset;

enum class EnemyAbilityDataType { None, Buff, Clone, Cannon };

struct EnemyAbilityData : Described {
    void Describe(Fields& fields) override;
    // Tells the kinds apart without a cast. A new kind needs its own value in the enum.
    virtual EnemyAbilityDataType Type() const = 0;

    float Weight = 0;
    // Handed to the subscriber when an EnemyAbility is built.
    Conditions ActiveConditions;
};

/// A turn in which nothing happens.
struct EmptyEnemyAbilityData : EnemyAbilityData {
    EnemyAbilityDataType Type() const override { return EnemyAbilityDataType::None; }
};

struct BuffEnemyAbilityData : EnemyAbilityData {
    void Describe(Fields& fields) override;
    EnemyAbilityDataType Type() const override { return EnemyAbilityDataType::Buff; }

    // A plain pointer that owns nothing. Loading does not require it, so it can stay null.
    const CloneBuffAsset* BuffAsset = nullptr;
};

struct BigCloneEnemyAbilityData : EnemyAbilityData {
    void Describe(Fields& fields) override;
    EnemyAbilityDataType Type() const override { return EnemyAbilityDataType::Clone; }

    Template<Clone> Prefab;
    const game::EnemyViewAsset* EnemyViewAsset = nullptr;
    // At least one is needed, or the check on loading fails.
    WeaponTemplates Weapons;
    Ref<ParticleEmitter> SpawnEffect;
    float Hp = 0;
    // Given to each weapon in full, not shared out: two weapons with a Damage of 20 get 20 each.
    float Damage = 0;
    int KillRewardSum = 0;
    int ItemsPerReward = 0;
};

// Adds no settings of its own, so damage and timing are not found here.
struct CannonEnemyAbilityData : EnemyAbilityData {
    EnemyAbilityDataType Type() const override { return EnemyAbilityDataType::Cannon; }
};

/// An ability, which is ready for the rest of the scene once its conditions have been met.
class EnemyAbility : public IGetWeight {
public:
    explicit EnemyAbility(std::shared_ptr<const EnemyAbilityData> data);

    // Only reports the state of the conditions. The weight plays no part in it.
    bool IsReady() const { return _conditionSubscriber.IsReady(); }
    float GetWeight() const override { return Data->Weight; }

    // Shared ownership keeps the settings alive as long as the ability. Keep it declared above the
    // subscriber, since members are built in order of declaration.
    const std::shared_ptr<const EnemyAbilityData> Data;

private:
    ConditionSubscriber _conditionSubscriber;
};

}  // namespace game
