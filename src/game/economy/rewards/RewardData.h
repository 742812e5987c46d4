#pragma once

#include <memory>
#include <vector>

#include "engine/content/Kind.h"
#include "game/economy/rewards/ContextRewardData.h"

namespace game {

struct ItemInstance;

/// Anything that the game hands out. Give it through `RewardManager`, and never from inside its own giving.
class RewardData : public Described {
public:
    virtual void GiveReward() = 0;

    /// The reward that is really given: itself, or what it wraps, which may be nothing.
    virtual RewardData* GetReward() { return this; }

    /// Whether it can be taken just now.
    virtual bool CanGet() { return true; }

    /// Reaches everything that it resolves to as well.
    void InitContext(const RewardContext& context);
    void ClearContext() { _contextData.reset(); }

    void TryShowCollectEffect() const;

protected:
    /// The collect effect, and a "+N" for each item.
    void TryShowCollected(const std::vector<ItemInstance>& items) const;

    RewardContext _contextData;

private:
    PickUpCollector* FindCollector() const;
};

/// A field that holds a reward of any kind, or none.
using Reward = std::shared_ptr<RewardData>;

}  // namespace game
