#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/rewards/RewardData.h"
#include "game/framework/Prelude.h"

namespace game {

class GiveItemsRewardData;
class RewardItemCell;

/// The items that something in the shop gives.
class ShopRewardItemsUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Cells beyond the last item stay as they are.
    void UpdateCells(const GiveItemsRewardData& reward) const;
    void ForceRebuildRewardCells() const;

    /// Shows the first reward that gives items, and hides itself when none does.
    bool TryUpdateCells(const std::vector<Reward>& rewards);

private:
    std::vector<Ref<RewardItemCell>> _rewardItemCells;
};

}  // namespace game
