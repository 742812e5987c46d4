#pragma once

#include "game/economy/pickups/IPickUpCollector.h"

namespace game {

/// A clone's collector: what it takes is gone, and nobody is paid.
class ClonePickUpCollector : public IPickUpCollector, public Tracked {
public:
    explicit ClonePickUpCollector(Ref<Object> pickUpPoint) : _pickUpPoint(pickUpPoint) {}

    Ref<Object> PickUpPoint() const override { return _pickUpPoint; }
    void Collect(const Reward& /*rewardData*/, bool /*isClear*/) override {}

private:
    Ref<Object> _pickUpPoint;
};

}  // namespace game
