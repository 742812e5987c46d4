#pragma once

#include "engine/core/Ref.h"
#include "game/battle/units/IPositionHolder.h"

namespace game {

/// What a pet needs to know of its entry in the collection.
class IPetData {
public:
    virtual ~IPetData() = default;

    /// How far its follow point may get before it runs after it.
    virtual float CheckFollowTargetDistance() const = 0;

    /// Whom it faces while it stands; may be empty.
    virtual Ref<IPositionHolder> Follower() const = 0;
};

}  // namespace game
