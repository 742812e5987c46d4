/*
 * Builds item rewards, reads them for text, analytics and cells, and pays out the rewards of a
 * quest's steps. The readers go through `TryGetRewardData`, so a wrapper is seen as what it
 * resolves to. The payout walks `CollectRewardMiniQuestCount` up towards the completed count, one
 * step per call.
 */
#include "game/economy/rewards/RewardExtensions.h"

#include "game/analytics/ProxyAnalytics.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/player/Player.h"
#include "game/economy/rewards/GiveBuffRewardData.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/progression/battle_pass/BattlePassController.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"
#include "game/ui/widgets/RewardItemCell.h"

namespace game {

namespace {

bool HasOpenReward(const QuestState& state, std::span<const MiniQuestData> datas) {
    // The number of rewards collected is also the index of the next one. With 1 collected and 3
    // completed, index 1 is open; with 3 collected nothing is.
    const int index = state.CollectRewardMiniQuestCount;
    return index >= 0 && index < state.CompletedMiniQuestCount && index < std::ssize(datas);
}

std::string AnalyticsName(MiniQuestGiveRewardType type) {
    if (type == MiniQuestGiveRewardType::ByClick) return "button_click";
    return type == MiniQuestGiveRewardType::Auto ? "auto" : "end_quest";
}

int AdsRewardMultiplier() {
    const bool earnsPoints =
        BattlePassController::IsAwake() && BattlePassController::Instance().CanShowAddPointsWindow();
    const GeneralSettings& settings = Facade::Settings();
    return earnsPoints ? settings.WithBPMiniQuestAdsRewardMultiplier : settings.GeneralMiniQuestAdsRewardMultiplier;
}

}  // namespace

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
    // An entry without an asset fails whatever its count, and a negative count fails in both
    // modes.
    return item.ItemAsset && (canZero ? item.Count >= 0 : item.Count > 0);
}

RewardExtensions::AdsAnalytics RewardExtensions::TryGetAdsAnalytics(const Reward& reward) {
    const std::vector<ItemInstance> items = GetItems(reward);
    if (items.empty()) return {};
    return {items.front().Id(), items.front().Count};
}

std::string RewardExtensions::GetText(const Reward& reward, std::string_view betweenText) {
    const auto* buff = TryGetRewardData<GiveBuffRewardData>(reward);
    // A buff reward without an asset falls through and ends as an empty text, since it holds no
    // items.
    if (buff && buff->BuffAsset()) return buff->BuffAsset()->GetAdditionalText();

    std::string text;
    for (const ItemInstance& item : GetItems(reward)) {
        if (!text.empty()) text += betweenText;
        text += item.ToStringWithIcon();
    }
    return text;
}

void RewardExtensions::UpdateRewardItemCells(const std::vector<Ref<RewardItemCell>>& cells, const Reward& reward) {
    if (!reward) return;
    // A reward of another kind yields an empty list, so its cells are all hidden. Three cells for
    // two items show two and hide the third.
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

void RewardExtensions::GiveMiniQuestRewards(MiniQuestGiveRewardType type, QuestState& state,
                                            std::span<const MiniQuestData> datas) {
    if (!HasOpenReward(state, datas)) return;
    const MiniQuestData& data = datas[state.CollectRewardMiniQuestCount];
    // Only a click earns the ad multiplier. It scales both the items and the battle pass points,
    // so 10 points at multiplier 2 become 20.
    const int multiplier = type == MiniQuestGiveRewardType::ByClick ? AdsRewardMultiplier() : 1;
    RewardManager::TryGiveReward(data.RewardData, ContextRewardData{.Player = GameController::Instance().Player(),
                                                                    .RewardMultiplier = multiplier});
    if (BattlePassController::IsAwake()) {
        BattlePassController::Instance().TryGivePoints(data.BattlePassPoints * static_cast<float>(multiplier));
    }
    // This step moves on even when the reward field is empty. It comes before the analytics call,
    // which therefore counts from 1: the reward at index 0 is sent as 1.
    ++state.CollectRewardMiniQuestCount;
    ProxyAnalytics::SendMiniQuestGetReward(state.Id, state.CollectRewardMiniQuestCount, AnalyticsName(type));
}

// The loop ends because each call raises the collected count by one, until it meets the completed
// count or the end of `datas`.
void RewardExtensions::GiveAllNotCollectedQuestRewards(QuestState& state, std::span<const MiniQuestData> datas) {
    while (HasOpenReward(state, datas)) GiveMiniQuestRewards(MiniQuestGiveRewardType::EndQuest, state, datas);
}

}  // namespace game
