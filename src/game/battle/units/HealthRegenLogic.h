#pragma once

#include <memory>
#include <vector>

#include "game/battle/units/TeleportDestinationType.h"
#include "game/framework/WaitTimeLogic.h"
#include "game/scene/CustomEffectData.h"

namespace game {

class Health;

/// The owner of a regeneration, which may hold it back. It must also be `Tracked`; once it is gone, nothing heals.
class ICanRegen {
public:
    virtual ~ICanRegen() = default;
    virtual bool CanRegen() const = 0;
};

struct RegenData {
    void Describe(Fields& fields);

    float RegenTime = 1;
    float RegenCount = 1;  ///< Below 0 it drains.
    bool IsAllTeleportDestinationType = false;
    std::vector<TeleportDestinationType> TeleportDestinationTypes;  ///< The areas in which it works, unless in all.
};

/// Heals at a steady pace.
class HealthRegenLogic {
public:
    /// Starts the countdown. Without a `showHealPoint` the heals show neither a number nor the effect.
    void Init(Ref<Health> health, std::weak_ptr<IGetTeleportDestinationType> getTeleportDestinationType,
              RegenData regenData, Ref<ICanRegen> canRegen, Ref<Object> showHealPoint, CustomEffectData effectData);

    void SetRegenData(RegenData regenData);
    void Restart() { _regenLogic.Start(_regenData.RegenTime); }
    void DoUpdate(float delta);

private:
    void Regen();
    bool IsInItsArea() const;

    Ref<Health> _health;
    WaitTimeLogic _regenLogic;
    std::weak_ptr<IGetTeleportDestinationType> _getTeleportDestinationType;
    RegenData _regenData;
    Ref<ICanRegen> _canRegen;
    Ref<Object> _showHealPoint;
    CustomEffectData _effectData;
};

/// The regenerations at work on one unit.
class HealthRegenLogics {
public:
    /// One that is in the list already stays where it is.
    void AddLast(std::shared_ptr<HealthRegenLogic> logic);
    void Remove(const std::shared_ptr<HealthRegenLogic>& logic) { std::erase(_logics, logic); }

    /// A heal may add or remove regenerations.
    void UpdateHealthRegenLogics(float delta);

private:
    bool Contains(const std::shared_ptr<HealthRegenLogic>& logic) const;

    std::vector<std::shared_ptr<HealthRegenLogic>> _logics;
};

}  // namespace game
