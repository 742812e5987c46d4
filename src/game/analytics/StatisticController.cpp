/*
 * Keeps running totals in the saved statistics record and copies them to analytics as user
 * properties. Creation binds the record, catches up the time funnel, subscribes to inventory
 * changes and publishes the properties; after that, frame updates add play time and a one-second
 * tick drives the funnel, the conditions and EveryOneSecond. The counting methods change the
 * record before they update the conditions, so a condition that reads a count sees the new value.
 * They use the record pointer unchecked, so creation must have bound it first.
 */
#include "game/analytics/StatisticController.h"

#include <array>

#include "engine/core/Time.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/conditions/ConditionManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/settings/TimeManager.h"

namespace game {

REGISTER_KIND(StatisticController);

namespace {

/// The steps of the time funnel, in seconds of play.
constexpr std::array _timesForStatistic{0, 1, 30, 60, 120, 240, 480, 960, 1800, 3600, 7200, 14400, 28800};

constexpr const char* NoMiniQuest = "Nothing";

/// The chain, less any entry that is faulty.
std::vector<const QuestAsset*> Quests() {
    // Filters a copy, so the asset's own list stays whole; a missing chain gives an empty list.
    // Callers may index MiniQuestDatas without checking for an empty one.
    const QuestsAsset* chain = AssetsManager::QuestsAsset();
    std::vector<const QuestAsset*> quests = chain ? chain->QuestAssets : std::vector<const QuestAsset*>();
    std::erase_if(quests, [](const QuestAsset* quest) { return !quest || quest->MiniQuestDatas.empty(); });
    return quests;
}

/// The nearest mini-quest stands in for an index that the quest does not have.
const std::string& MiniQuestName(const QuestAsset& quest, int index) {
    // std::clamp needs a low bound no higher than the high one, which holds because Quests() drops
    // quests without mini-quests. With 3 of them, index 3 gives the last and -1 the first.
    return quest.MiniQuestDatas[std::clamp(index, 0, static_cast<int>(quest.MiniQuestDatas.size()) - 1)].Name;
}

SideStatisticMatchState PlayerSide() {
    // find adds no entry when the match has no player side yet; a default record is returned
    // instead.
    const auto& sides = Facade::State().MatchState.SideStatisticMatchStates;
    const auto player = sides.find(CloneSide::Player);
    return player != sides.end() ? player->second : SideStatisticMatchState{};
}

void SetHeldProperty(const std::string& property, const ItemAsset& item) {
    AnalyticsController::SetUserProperty(property, InventoryManager::GetItemCount(item.Id));
}

}  // namespace

void StatisticController::OnCreate() {
    // A copy that is turned away leaves with a null record, so its Update returns at once and it
    // never subscribes.
    if (!EnsureOneCopy(true)) return;
    // The loop below reads this record, and passes over steps already reached without sending them
    // again. With 130 saved seconds the index goes from 0 to 4 (120 s), and the next event is due
    // at 240 s.
    _statisticState = &Facade::State().StatisticState;
    while (HasReachedNextFunnelStep()) ++_lastSendTimeIndex;
    Listen(InventoryManager::OnInventoryChanged(),
           [this](const std::string& itemId, double delta) { OnInventoryChanged(itemId, delta); });
    SetAllProperties();
    ProxyAnalytics::TrySendRet1();
}

void StatisticController::Update(float delta) {
    if (!_statisticState) return;
    // Play time follows the unscaled clock, while the one-second tick below counts the delta it is
    // given.
    _statisticState->TotalTimeInGameInSeconds += Time::UnscaledDelta();
    UpdateEveryOneSecond(delta);
}

void StatisticController::UpdateEveryOneSecond(float delta) {
    _currentOneSecond += delta;
    if (_currentOneSecond < 1) return;
    // Subtracting keeps the remainder: 0.9 + 0.3 gives a tick and leaves 0.2.
    _currentOneSecond -= 1;

    // Sends one step per tick at most, so a jump over several steps is reported over successive
    // ticks with none left out.
    if (HasReachedNextFunnelStep()) ProxyAnalytics::TimeFunnel(_timesForStatistic[++_lastSendTimeIndex]);
    ConditionManager::UpdateCondition();
    EveryOneSecond.Raise();
}

bool StatisticController::HasReachedNextFunnelStep() const {
    // The bounds test must come first: at the last index, 12, next is 13, the size of the array,
    // and the result is false.
    const std::size_t next = _lastSendTimeIndex + 1;
    return next < _timesForStatistic.size() && _statisticState->TotalTimeInGameInSeconds >= _timesForStatistic[next];
}

void StatisticController::OnInventoryChanged(const std::string& itemId, double delta) {
    // Only gains go on: after gaining 50 coins and spending 30, the total is still 50.
    if (delta <= 0) return;
    const GeneralSettings& settings = Facade::Settings();
    // Both currency assets are dereferenced unchecked, so the settings must name them.
    if (itemId == settings.CoinAsset->Id) {
        _statisticState->CoinsCount += delta;
        AnalyticsController::SetUserProperty(ProxyAnalytics::TotalCoinsCount, _statisticState->CoinsCount);
        SetHeldProperty(ProxyAnalytics::CurrentCoinsCount, *settings.CoinAsset);
    } else if (itemId == settings.GemAsset->Id) {
        _statisticState->GemsCount += delta;
        AnalyticsController::SetUserProperty(ProxyAnalytics::TotalGemsCount, _statisticState->GemsCount);
        SetHeldProperty(ProxyAnalytics::CurrentGemsCount, *settings.GemAsset);
    } else {
        return;
    }
    ConditionManager::UpdateCondition();
}

void StatisticController::MakeGunShoot() {
    _statisticState->GunShootCount += 1;
    ProxyAnalytics::SendBuyGunShot();
    ConditionManager::UpdateCondition();
}

void StatisticController::SpawnCloneByTrigger() {
    _statisticState->SpawnCloneByTriggerCount += 1;
    ProxyAnalytics::SendBuyBigClone();
    ConditionManager::UpdateCondition();
}

void StatisticController::AddBuff(const BuffAsset& buffAsset) {
    _statisticState->BuffCounts[buffAsset.Id] += 1;
    ProxyAnalytics::SendBuyBuff(buffAsset.Id);
    ConditionManager::UpdateCondition();
}

// Needs the record bound and the funnel index caught up, as OnCreate does. LastTimeStamps gets the
// threshold of the last step reached, not the exact play time: 130 s is sent as 120.
void StatisticController::SetAllProperties() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::TotalCoinsCount, _statisticState->CoinsCount);
    AnalyticsController::SetUserProperty(ProxyAnalytics::TotalGemsCount, _statisticState->GemsCount);
    SetHeldProperty(ProxyAnalytics::CurrentCoinsCount, *Facade::Settings().CoinAsset);
    SetHeldProperty(ProxyAnalytics::CurrentGemsCount, *Facade::Settings().GemAsset);
    SetPlayerSideKillsProperty();
    SetPlayerSideDeathsProperty();
    AnalyticsController::SetUserProperty(ProxyAnalytics::LastTimeStamps, _timesForStatistic[_lastSendTimeIndex]);
    TimeManager::SetTimeProperties();
    SetRewardedViewedProperty();
    SetInterstitialViewedProperty();
    SetLastMiniQuestProperty();
    SetLastMiniQuestStartedProperty();
}

void StatisticController::SetPlayerSideKillsProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::PlayerSideKills, PlayerSide().Kills);
}

void StatisticController::SetPlayerSideDeathsProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::PlayerSideDeaths, PlayerSide().Deaths);
}

void StatisticController::SetRewardedViewedProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::RewardedViewed, _statisticState->RewardedAdsCounter);
}

void StatisticController::SetInterstitialViewedProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::InterstitialViewed, _statisticState->InterstitialAdsCounter);
}

void StatisticController::SetLastMiniQuestProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::LastMiniQuest, GetLastMiniQuestCompleted());
}

void StatisticController::SetLastMiniQuestStartedProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::LastMiniQuestStarted, GetLastMiniQuestStarted());
}

// Walks the chain in order and lets later matches overwrite the name. If A is completed and B is
// current with 1 mini-quest done, the name goes from A's last to B's first (index 0).
std::string StatisticController::GetLastMiniQuestCompleted() const {
    const QuestsState& state = Facade::State().QuestsState;
    std::string name = NoMiniQuest;
    for (const QuestAsset* quest : Quests()) {
        if (state.IsQuestCompleted(quest->Id)) {
            name = quest->MiniQuestDatas.back().Name;
        } else if (!state.CurrentQuest) {
            // With no current quest, the first uncompleted one ends the walk.
            break;
        } else if (state.CurrentQuest->Id == quest->Id) {
            // Keeps the previous quest's name. Without this, index -1 would be clamped to 0 and
            // report a mini-quest that is not done.
            if (state.CurrentQuest->CompletedMiniQuestCount <= 0) break;
            name = MiniQuestName(*quest, state.CurrentQuest->CompletedMiniQuestCount - 1);
        }
    }
    return name;
}

// The number of completed mini-quests is also the index of the one under way: with 1 done, the
// second is named. Once all are done the clamp in MiniQuestName gives the last.
std::string StatisticController::GetLastMiniQuestStarted() const {
    const QuestsState& state = Facade::State().QuestsState;
    for (const QuestAsset* quest : Quests()) {
        if (state.IsQuestCompleted(quest->Id)) continue;
        // With no current quest, the first uncompleted one counts as started at its first
        // mini-quest.
        if (!state.CurrentQuest) return MiniQuestName(*quest, 0);
        if (state.CurrentQuest->Id == quest->Id)
            return MiniQuestName(*quest, state.CurrentQuest->CompletedMiniQuestCount);
    }
    // Reached when the chain is empty or fully completed, or when the current quest is not among
    // the uncompleted ones.
    return NoMiniQuest;
}

}  // namespace game
