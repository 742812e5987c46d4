/*
 * Chooses the battle pass season that runs on this map and moves the save on from a finished one.
 * Init wraps each catalogue asset and its saved state in a season, then waits for the activate
 * condition; OnActivateComplete resumes, ends or starts a season. An overdue season that is not
 * yet marked as ended and still holds unclaimed rewards goes through the end-of-season window,
 * whose closing pays them out before the next season starts. _currentSeason stays null until one
 * of these paths sets it, so the public methods check it first.
 */
#include "game/progression/battle_pass/BattlePassController.h"

#include <algorithm>

#include "game/analytics/ProxyAnalytics.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/progression/battle_pass/BattleBassHelper.h"
#include "game/progression/battle_pass/BattlePassEndSeasonWindow.h"
#include "game/progression/battle_pass/BattlePassUI.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "game/ui/windows/UIFactory.h"
#include "game/ui/windows/UIWindowsController.h"

namespace game {

REGISTER_KIND(BattlePassController);

namespace {

BattlePassState& Saved() {
    return Facade::State().BattlePassState;
}

}  // namespace

void BattlePassController::Init() {
    const BattlePassSeasonAssetDB* catalogue = AssetsManager::BattlePassSeasonAssetDB();
    if (!catalogue) return;

    for (const BattlePassSeasonAsset* asset : catalogue->Seasons) {
        // Seasons must stay where they are built: each hands itself to its levels, and
        // _currentSeason points at one. Appending to a deque moves no earlier element.
        if (asset) _seasons.emplace_back(*asset, Saved().SeasonStates.GetOrCreateNew(asset->Id));
    }
    _activateConditionSubscriber.Init(catalogue->ActivateCondition, {}, [this] { OnActivateComplete(); });
}

BattlePassSeason* BattlePassController::TryGetSeason(std::string_view id) {
    if (id.empty()) return nullptr;
    const auto found =
        std::ranges::find_if(_seasons, [id](const BattlePassSeason& season) { return season.Asset().Id == id; });
    return found == _seasons.end() ? nullptr : &*found;
}

bool BattlePassController::CanShowAddPointsWindow() const {
    return _currentSeason && _currentSeason->CurrentLevel() < _currentSeason->MaxLevel();
}

void BattlePassController::TryGivePoints(float count) {
    if (_currentSeason) _currentSeason->AddScore(count);
}

void BattlePassController::TryOpenBattlePassWindow() {
    if (!_currentSeason) return;
    UIWindowsController& windows = UIWindowsController::Instance();
    auto* screen = windows.TryGetWindow<BattlePassUI>(UIWindowType::BattlePassWindow);
    if (!screen) return;

    screen->SetContent(_currentSeason);
    windows.TryShow(UIWindowType::BattlePassWindow);
    ProxyAnalytics::SendBattlePassWindowOpened(std::to_string(_currentSeason->CurrentLevel()));
}

void BattlePassController::OnActivateComplete() {
    // With no saved id this looks up an empty one, which TryGetSeason answers with null, so a new
    // save goes straight to TryStartNewSeason.
    BattlePassSeason* season = TryGetSeason(Saved().CurrentSeasonId.value_or(""));
    if (!season) {
        TryStartNewSeason();
    } else if (!season->IsContinue()) {
        TryEndSeason(*season);
    } else if (!TryEndSeasonEarlier(*season)) {
        _currentSeason = season;
    }
}

void BattlePassController::TryStartNewSeason() {
    // Cleared before the search, so that after the last season the save names none.
    Saved().CurrentSeasonId = "";
    const auto next = std::ranges::find_if(_seasons, &BattlePassSeason::CanStart);
    if (next == _seasons.end()) return;

    _currentSeason = &*next;
    Saved().CurrentSeasonId = next->Asset().Id;
    next->Start();
    OnNewSeasonStarted.Raise();
}

void BattlePassController::TryEndSeason(BattlePassSeason& season) {
    if (season.State().IsEnd || !BattleBassHelper::HasUnclaimedRewards(season)) {
        season.End();
        TryStartNewSeason();
        return;
    }

    // The season stays in the save as it is until the window closes, so that quitting now loses nothing.
    _endSeasonWindow = UIFactory::Instance().CreateBattlePassEndSeasonWindow(season);
    if (!_endSeasonWindow) return;
    _endSeasonClaim = _endSeasonWindow->OnRewardClaimed.Subscribe(
        [this](BattlePassSeason& ended) { OnEndSeasonRewardClaimed(ended); });
}

bool BattlePassController::TryEndSeasonEarlier(BattlePassSeason& season) {
    const BattlePassSeasonAsset& asset = season.Asset();
    const bool mayEnd = asset.CanEndIfAllRewardsCollected && (asset.CanEndEarlierWithoutPremium || season.HasPremium());
    if (!mayEnd || season.CurrentLevel() < season.MaxLevel() || BattleBassHelper::HasUnclaimedRewards(season))
        return false;
    // No unclaimed reward is left at this point, so TryEndSeason ends the season at once and opens
    // no window.
    TryEndSeason(season);
    return true;
}

void BattlePassController::OnEndSeasonRewardClaimed(BattlePassSeason& season) {
    // Dropped first, so that another raise from the window cannot pay out twice.
    _endSeasonClaim = {};
    for (const BattlePassReward* reward : BattleBassHelper::GetUnclaimedRewards(season)) {
        RewardManager::TryGiveReward(reward->Reward);
    }
    // The loop above marks no level as claimed. Ending the season is what stops these rewards from
    // being offered again, so it has to follow the payout.
    season.End();
    TryStartNewSeason();
}

}  // namespace game
