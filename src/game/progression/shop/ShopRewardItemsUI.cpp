/*
 * Puts the items of a reward into a fixed row of cells. `UpdateCells` fills them from a known item
 * reward, while `TryUpdateCells` searches a mixed list for one and shows or hides the whole object
 * by the outcome.
 */
#include "game/progression/shop/ShopRewardItemsUI.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/ui/widgets/RewardItemCell.h"

namespace game {

REGISTER_KIND(ShopRewardItemsUI);

void ShopRewardItemsUI::Describe(Fields& fields) {
    fields.Add("_rewardItemCells", _rewardItemCells);
}

void ShopRewardItemsUI::UpdateCells(const GiveItemsRewardData& reward) const {
    // Three cells and five items fill three cells, and the last two items are not shown.
    const std::size_t count = std::min(_rewardItemCells.size(), reward.GiveItems().size());
    for (std::size_t index = 0; index < count; ++index) _rewardItemCells[index]->Init(reward.GiveItems()[index]);
}

void ShopRewardItemsUI::ForceRebuildRewardCells() const {
    for (const auto& cell : _rewardItemCells) {
        // A cell without a rectangle is passed over.
        if (auto* rectangle = cell->Owner().Get<RectTransform>()) rectangle->LayOut();
    }
}

bool ShopRewardItemsUI::TryUpdateCells(const std::vector<Reward>& rewards) {
    // The first match ends the search, so later item rewards are ignored; an empty list hides the
    // object.
    for (const Reward& reward : rewards) {
        if (const auto* items = RewardExtensions::TryGetRewardData<GiveItemsRewardData>(reward)) {
            UpdateCells(*items);
            Owner().SetActive(true);
            return true;
        }
    }
    Owner().SetActive(false);
    return false;
}

}  // namespace game
