#pragma once

#include "game/battle/ai/AbilityUnit.h"
#include "game/battle/pet/PetAIData.h"

namespace game {

/// The companion that runs after the player. It is in no registry, so nothing attacks it.
class Pet : public AbilityUnit {
public:
    void Describe(Fields& fields) override;

    void Init(CloneTargetType cloneTargetType, TeleportDestinationType teleportDestinationType,
              const Template<Armor>& armor, const WeaponTemplates& weapons, double killReward, int itemsPerReward,
              Ref<Object> followTarget, std::shared_ptr<const IPetData> petData);

    std::shared_ptr<PetAIData> AIData() const { return std::static_pointer_cast<PetAIData>(Data()); }

private:
    void OnDie() override { Perish(0); }

    Ref<MoveAgent> _moveAgent;
};

}  // namespace game
