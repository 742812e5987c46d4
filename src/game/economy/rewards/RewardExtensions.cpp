#include "game/economy/rewards/RewardExtensions.h"

#include "game/ui/widgets/RewardItemCell.h"

namespace game {

std::shared_ptr<GiveItemsRewardData> RewardExtensions::CreateGiveItemsRewardData(const ItemInstance& item) {
    return CreateGiveItemsRewardData(std::vector{item});
}

std::shared_ptr<GiveItemsRewardData> RewardExtensions::CreateGiveItemsRewardData(std::vector<ItemInstance> items) {
    auto reward = std::make_shared<GiveItemsRewardData>();
    reward->InitItems(std::move(items));
    return reward;
}

std::vector<ItemInstance> RewardExtensions::GetItems(const Reward& reward) {
    const auto* giveItems = TryGetRewardData<GiveItemsRewardData>(reward);
    return giveItems ? giveItems->GiveItems() : std::vector<ItemInstance>();
}

bool RewardExtensions::Validate(const ItemInstance& item, bool canZero) {
    return item.ItemAsset && (canZero ? item.Count >= 0 : item.Count > 0);
}

RewardExtensions::AdsAnalytics RewardExtensions::TryGetAdsAnalytics(const Reward& reward) {
    const std::vector<ItemInstance> items = GetItems(reward);
    if (items.empty()) return {};
    return {items.front().Id(), items.front().Count};
}

std::string RewardExtensions::GetText(const Reward& reward, std::string_view betweenText) {
    std::string text;
    for (const ItemInstance& item : GetItems(reward)) {
        if (!text.empty()) text += betweenText;
        text += item.ToStringWithIcon();
    }
    return text;
}

void RewardExtensions::UpdateRewardItemCells(const std::vector<Ref<RewardItemCell>>& cells, const Reward& reward) {
    if (!reward) return;
    const std::vector<ItemInstance> items = GetItems(reward);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        RewardItemCell* cell = cells[index].Get();
        if (!cell) continue;
        if (index < items.size()) {
            cell->Init(items[index].ItemAsset, items[index].Count);
            cell->Show();
        } else {
            cell->Hide();
        }
    }
}

void RewardExtensions::UpdateRewardItemCell(Ref<RewardItemCell> cell, const Reward& reward) {
    UpdateRewardItemCells({cell}, reward);
}

}  // namespace game
