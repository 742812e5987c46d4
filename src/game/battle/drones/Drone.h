#pragma once

#include "game/battle/ai/AbilityUnit.h"
#include "game/battle/drones/DroneAIData.h"
#include "game/battle/units/HealthRegenLogic.h"

namespace game {

class LaserBeam;
class RocketHolder;

/// A flying fighter of the player's that keeps to a moving point. It is in no registry, so nothing attacks it: it ends
/// when a regeneration has drained it.
class Drone : public AbilityUnit {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<Object> followPoint, CloneTargetType cloneTargetType, TeleportDestinationType teleportDestinationType,
              const Template<Armor>& armor, const WeaponTemplates& weapons, double killRewardSum, int itemsPerReward);

    std::shared_ptr<DroneAIData> AIData() const { return std::static_pointer_cast<DroneAIData>(Data()); }
    game::HealthRegenLogics& HealthRegenLogics() { return _healthRegenLogics; }

private:
    void DoUpdate(float delta) override;
    void OnDie() override;

    void UpdateBeam(DroneAIData& data) const;

    Ref<DroneMove> _droneMove;
    Ref<LaserBeam> _beam;  ///< Only for show: it does no damage.
    Ref<RocketHolder> _rocketHolder;
    game::HealthRegenLogics _healthRegenLogics;
};

}  // namespace game
