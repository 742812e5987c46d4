#pragma once

#include "engine/scene/Object.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

/// Whoever takes pick-ups. It must also be `Tracked`.
class IPickUpCollector {
public:
    virtual ~IPickUpCollector() = default;

    /// What the pick-ups fly to.
    virtual Ref<Object> PickUpPoint() const = 0;
    virtual void Collect(const Reward& rewardData, bool isClear) = 0;
};

}  // namespace game
