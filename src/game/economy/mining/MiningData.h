/*
 * Joins a mining object's health and its position holder into one target that deals no damage of
 * its own.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/battle/units/Health.h"
#include "game/battle/units/IPositionHolder.h"
#include "game/battle/units/ITargetData.h"

namespace game {

/// A mining object as its attackers see it.
class MiningData : public ITargetData {
public:
    MiningData(std::shared_ptr<game::Health> health, Ref<IPositionHolder> positionHolder)
        : _health(std::move(health)), _positionHolder(positionHolder) {}

    // The health is shared and lives as long as this data, but the holder is only referenced, so
    // ask for it only while the mining object exists.
    IPositionHolder& PositionHolder() const override { return *_positionHolder; }
    game::Health& Health() const override { return *_health; }
    float Damage() const override { return 0; }

private:
    std::shared_ptr<game::Health> _health;
    Ref<IPositionHolder> _positionHolder;
};

}  // namespace game
