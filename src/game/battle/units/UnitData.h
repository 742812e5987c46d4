#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/battle/units/CloneSide.h"
#include "game/battle/units/CloneTargetType.h"
#include "game/battle/units/Health.h"
#include "game/battle/units/IPositionHolder.h"
#include "game/battle/units/ITargetData.h"
#include "game/battle/units/TeleportDestinationType.h"
#include "game/economy/pickups/KillRewardData.h"
#include "game/scene/CustomEffectData.h"

namespace game {

class AbstractEnemyData;
class WeaponsHolder;

/// A fighter's combat record. Whatever targets, damages or counts a unit works on this, never on its scene object.
class UnitData : public ITargetData, public IGetTeleportDestinationType {
public:
    UnitData(std::shared_ptr<game::Health> health, Ref<IPositionHolder> positionHolder, game::CloneSide side,
             game::CloneTargetType cloneTargetType, double killRewardSum, int itemsPerReward);

    IPositionHolder& PositionHolder() const final { return *_positionHolder; }
    /// False once what placed it is gone.
    bool HasPositionHolder() const { return static_cast<bool>(_positionHolder); }
    game::Health& Health() const final { return *_health; }
    float Damage() const final { return _baseDamage + _baseDamage * _buffDamagePercent; }
    UnitData* AsUnit() final { return this; }
    std::shared_ptr<UnitData> Shared() { return std::static_pointer_cast<UnitData>(shared_from_this()); }

    game::CloneSide CloneSide() const { return _cloneSide; }
    game::CloneTargetType CloneTargetType() const { return _cloneTargetType; }

    game::TeleportDestinationType TeleportDestinationType() const final { return _teleportDestinationType; }
    bool IsOnArena() const { return _teleportDestinationType == game::TeleportDestinationType::Arena; }

    /// Raises the event even when the area is the same.
    void SetTeleportDestinationType(game::TeleportDestinationType type);

    virtual AbstractEnemyData& EnemyData() = 0;

    /// A fresh target, or none.
    virtual Target GetNearestEnemy() = 0;
    virtual bool CanBeDamagedByTrap() const = 0;

    void SetBaseDamage(float value) { _baseDamage = value; }

    /// A fraction: 0.25 is a quarter more.
    void SetBuffDamagePercent(float value) { _buffDamagePercent = value; }

    /// Killing it pays that many coins, in that many pieces.
    void SetKillRewardData(double killRewardSum, int itemsPerReward);

    /// Empty once the unit is gone.
    const Ref<game::WeaponsHolder>& WeaponsHolder() const { return _weaponsHolder; }
    void SetWeaponsHolder(Ref<game::WeaponsHolder> holder) { _weaponsHolder = holder; }

    float DetectRadius = 0;  ///< How far it looks for enemies; its attack beacon sets it.
    Event<game::TeleportDestinationType> OnTeleportDestinationTypeChanged;
    CustomEffectData HitEffectData;  ///< Shown when it hits.
    game::KillRewardData KillRewardData;

private:
    game::CloneSide _cloneSide;
    game::CloneTargetType _cloneTargetType;
    game::TeleportDestinationType _teleportDestinationType = game::TeleportDestinationType::None;
    Ref<IPositionHolder> _positionHolder;
    std::shared_ptr<game::Health> _health;
    float _baseDamage = 0;
    float _buffDamagePercent = 0;
    Ref<game::WeaponsHolder> _weaponsHolder;
};

using Units = std::vector<std::shared_ptr<UnitData>>;

}  // namespace game
