#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/progression/quests/QuestType.h"

namespace game {

class RewardItemCell;
struct MiniQuestData;
struct QuestState;

/// Makes rewards, looks inside them, and shows them. Any `Reward` here may be empty.
class RewardExtensions {
public:
    /// What an ad's analytics say about its reward.
    struct AdsAnalytics {
        std::string itemId;
        double value = 0;
    };

    static std::shared_ptr<GiveItemsRewardData> CreateGiveItemsRewardData(const ItemInstance& item);
    static std::shared_ptr<GiveItemsRewardData> CreateGiveItemsRewardData(std::vector<ItemInstance> items);

    /// What `data` resolves to in one step, if that is a `T`.
    template <class T>
    static T* TryGetRewardData(const Reward& data) {
        return data ? dynamic_cast<T*>(data->GetReward()) : nullptr;
    }

    /// The items that it gives, unmultiplied; none for a reward of another kind.
    static std::vector<ItemInstance> GetItems(const Reward& reward);

    /// Whether it names an item, and its count is above 0 or, with `canZero`, at 0.
    static bool Validate(const ItemInstance& item, bool canZero);

    /// Its first item; without one, no id and 0.
    static AdsAnalytics TryGetAdsAnalytics(const Reward& reward);

    /// Each item's count and icon, or a buff's own text.
    static std::string GetText(const Reward& reward, std::string_view betweenText);

    /// Each cell shows the item of its index, or is hidden. Without a reward the cells stay as they are.
    static void UpdateRewardItemCells(const std::vector<Ref<RewardItemCell>>& cells, const Reward& reward);
    static void UpdateRewardItemCell(Ref<RewardItemCell> cell, const Reward& reward);

    /// Gives the earliest reward that the quest has earned and not had, if there is one.
    static void GiveMiniQuestRewards(MiniQuestGiveRewardType type, QuestState& state,
                                     std::span<const MiniQuestData> datas);
    static void GiveAllNotCollectedQuestRewards(QuestState& state, std::span<const MiniQuestData> datas);
};

}  // namespace game
