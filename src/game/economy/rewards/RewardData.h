#pragma once

#include <memory>

#include "engine/content/Kind.h"
#include "game/framework/Prelude.h"

namespace game {

/// Anything that the game hands out.
class RewardData : public Described {
public:
    virtual void GiveReward() = 0;

    /// The reward that is really given: itself, or what it wraps, which may be nothing.
    virtual RewardData* GetReward() { return this; }

    /// Whether it can be taken just now.
    virtual bool CanGet() { return true; }
};

/// A field that holds a reward of any kind, or none.
using Reward = std::shared_ptr<RewardData>;

}  // namespace game
