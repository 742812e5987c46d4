#pragma once

#include "game/economy/mining/MiningObject.h"

namespace game {

/// Keeps a number of an arena's mining objects standing: for each that is used up, a random hidden one comes back.
class MiningController : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();

    /// Those that stand, and those that are about to.
    const MiningObjectList& ActiveMiningObjects() const { return _activeMiningObjects; }

private:
    void Update(float delta) override;
    void TryAddActiveMiningObjects(float delay);

    int _maxActiveMiningObjectsCount = 1;
    float _respawnMiningObjectDelay = 1;  ///< Scaled seconds.
    MiningObjectList _miningObjects;

    MiningObjectList _activeMiningObjects;
};

}  // namespace game
