/*
 * Shows one season as a scrolling list of level cells, with a timer, optional progress bars and
 * views that depend on premium. `Init` comes first, then `SetContent` builds the cells and
 * subscribes to the season, and `Show` can follow as often as the window opens. A claim passes
 * through the reward panel and reaches the level when that panel closes.
 */
#include "game/progression/battle_pass/BattlePassWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/ads/AdsController.h"
#include "game/analytics/StatisticController.h"
#include "game/progression/battle_pass/BattlePassLevelCell.h"
#include "game/progression/battle_pass/BattlePassLevelProgressBar.h"
#include "game/progression/battle_pass/BattlePassProgressBar.h"
#include "game/progression/battle_pass/BattlePassRewardFlight.h"
#include "game/progression/battle_pass/BattlePassRewardPanel.h"
#include "game/progression/battle_pass/BattlePassSeason.h"
#include "game/settings/TimeManager.h"
#include "game/ui/widgets/ScrollViewFocusFunctions.h"

namespace game {

REGISTER_KIND(BattlePassWindow, .needs = "RectTransform");

namespace {

// Used when there is no cell prefab to measure. No cells are created then either, so this height
// matters only to the progress bar.
constexpr float DefaultLevelCellHeight = 500;

}  // namespace

// Object references registered with `Add` are tested before use throughout this class, while those
// with `Require` are used directly. A part that moves from one group to the other needs its uses
// changed too.
void BattlePassWindow::Describe(Fields& fields) {
    fields.Add("_startScrollSpeed", _startScrollSpeed);
    fields.Check("_startScrollSpeed", _startScrollSpeed > 0, "must be above 0");
    fields.Require("_seasonTimer", _seasonTimer);
    fields.Require("_closeButton", _closeButton);
    fields.Add("_levelProgressBar", _levelProgressBar);
    fields.Add("_progressBar", _progressBar);
    fields.Require("_rewardPanel", _rewardPanel);
    fields.Require("_scrollRect", _scrollRect);
    fields.Add("_levelCellsHolder", _levelCellsHolder);
    fields.Add("_scrollHeader", _scrollHeader);
    fields.Add("_levelCellPrefab", _levelCellPrefab);
    fields.Add("_template", _template);
    fields.Require("_activePremiumView", _activePremiumView);
    fields.Require("_notActivePremiumView", _notActivePremiumView);
    fields.Require("_showUnlockView", _showUnlockView);
    fields.Require("_bottomPanelView", _bottomPanelView);
    fields.Add("ShowBottonPanelValue", ShowBottonPanelValue);
}

void BattlePassWindow::Init() {
    if (_template) _template->Owner().Destroy();
    Listen(_closeButton->Clicked, [this] { OnClose.Raise(); });
    _rewardPanel->Init();
    _rewardPanel->Hide();
    // Measured on the prefab because no cell exists yet.
    _levelCellHeight = _levelCellPrefab ? _levelCellPrefab->Get<RectTransform>()->Height() : DefaultLevelCellHeight;
    _scrollHeaderHeight = _scrollHeader ? _scrollHeader->Height() : 0;
    _showUnlockView->SetActive(false);
}

void BattlePassWindow::SetContent(BattlePassSeason& season) {
    // A window keeps its first season for life. A second pass would add another set of cells and
    // listeners; for a new season `BattlePassUI` makes a new window.
    if (_season) return;
    _season = season;

    CreateLevelCells();
    Listen(season.OnPremiumActivated, [this] { OnPremiumActivated(); });
    Listen(season.OnCurrentLevelChanged, [this] { OnCurrentLevelChanged(); });
    if (_progressBar) _progressBar->Init(season, _levelCellHeight, _scrollHeaderHeight);
    if (_levelProgressBar) _levelProgressBar->Init(season);
    Listen(StatisticController::Instance().EveryOneSecond, [this] { UpdateTimer(); });
    // Fills the label at once instead of leaving it until the next tick. `UpdateBottomPanel` is
    // called below for the same reason, before any scrolling.
    UpdateTimer();
    UpdatePremiumViews();
    Listen(_scrollRect->Scrolled, [this](Vec2) { UpdateBottomPanel(); });
    UpdateBottomPanel();
}

void BattlePassWindow::CreateLevelCells() {
    if (!_levelCellPrefab || !_levelCellsHolder) {
        // Names one missing part, and the prefab if both are missing. The cell list stays empty,
        // which the loops over it and `SnapToLevelCell` allow for.
        Log::Error("BattlePassUI: {} is null", _levelCellPrefab ? "_levelCellsHolder" : "_levelCellPrefab");
        return;
    }
    for (BattlePassSeasonLevel& level : _season->Levels()) {
        BattlePassLevelCell& cell = _levelCellPrefab.Instantiate(_levelCellsHolder.Get());
        cell.Owner().SetName(fmt::format("Level{}", level.Number()));
        cell.Init(level, *this);
        // Cells are stored in level order, so level 3 is at index 2. `SnapToLevelCell` depends on
        // this.
        _levelCells.emplace_back(cell);
    }
}

void BattlePassWindow::Show() {
    // Clears what the last opening left on. It must come before `TryShowUnlockPremium`, which may
    // turn the view on again.
    _showUnlockView->SetActive(false);
    if (_progressBar) _progressBar->SetStart();
    // The snap below aims at a cell's place in the list, so the content is laid out first.
    _scrollRect->Content().LayOut();
    SnapToLevelCell();
    TryShowUnlockPremium();
    AdsController::Instance().AdsBannerLogic().HideBanner();
}

// Gives back the banner that `Show` took away, so each `Show` should be followed by a `Hide`.
void BattlePassWindow::Hide() {
    AdsController::Instance().AdsBannerLogic().TryShowBanner();
}

void BattlePassWindow::TryClaimReward(BattlePassSeasonLevel& level, bool isPremium) {
    // `Claim` asks the season again when the panel closes, since the answer may change while the
    // panel is open.
    if (!_season || !_season->CanClaimReward(level, isPremium)) return;

    // The callback carries the level, the kind of reward and the list by itself and does not use
    // the window. Nothing is given at this point.
    _rewardPanel->SetContent(level.Data().GetReward(isPremium),
                             [claimed = Ref<BattlePassSeasonLevel>(level), isPremium, list = _scrollRect] {
                                 FlyBattlePassRewardToHud(claimed->Data().GetReward(isPremium), list->Position());
                                 if (isPremium) {
                                     claimed->ClaimPremiumReward();
                                 } else {
                                     claimed->ClaimFreeReward();
                                 }
                             });
}

void BattlePassWindow::SnapToLevelCell() {
    // Ends a scroll still running from an earlier opening, so that two routines do not move the
    // list at once.
    _snapCoroutine.Stop();
    if (_levelCells.empty()) return;

    const int claimable = _season->FirstCanClaimRewardLevelNumber();
    // The first claimable level wins over the current one: with level 3 claimable and level 7
    // current, the list goes to 3. With nothing claimable and the current level at 0, the clamp
    // gives 1, so the index below never falls under 0.
    const int number = std::clamp(claimable > 0 ? claimable : _season->CurrentLevel(), 1, _season->MaxLevel());
    const RectTransform& cell = *_levelCells[number - 1]->Get<RectTransform>();
    _snapCoroutine = StartRoutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(
        *_scrollRect, cell, {0, _scrollHeaderHeight}, _startScrollSpeed));
}

void BattlePassWindow::TryShowUnlockPremium() {
    // Called both on opening and when premium is activated. The saved flag lets only the first
    // successful call in a season show the view.
    if (!_season || !_season->HasPremium() || _season->State().WasShowUnlockPremium) return;
    _season->State().WasShowUnlockPremium = true;
    _showUnlockView->SetActive(true);
}

// Time left is held at 0 or above, so a season 40 seconds overdue shows zero and not a negative
// time.
void BattlePassWindow::UpdateTimer() {
    // An overdue season goes on until the next map starts.
    const std::int64_t left = std::max<std::int64_t>(_season->TimeLeftInSeconds(), 0);
    _seasonTimer->SetText(TimeManager::LocalizeTimestamp(left, /*showseconds=*/false));
}

// Exactly one of the two views is on after this.
void BattlePassWindow::UpdatePremiumViews() {
    _activePremiumView->SetActive(_season->HasPremium());
    _notActivePremiumView->SetActive(!_season->HasPremium());
}

void BattlePassWindow::UpdateBottomPanel() {
    // At the default threshold of 0.1, a position of 0.25 shows the panel, 0.05 hides it, and 0.1
    // itself still shows it.
    _bottomPanelView->SetActive(_scrollRect->NormalisedPosition().y >= ShowBottonPanelValue);
}

void BattlePassWindow::OnCurrentLevelChanged() {
    if (_progressBar) _progressBar->ReactOnCurrentLevelChanged();
    for (const auto& cell : _levelCells) cell->ReactOnCurrentLevelChanged();
}

// Cells are told one by one, since the window, and not each cell, listens to the season here.
void BattlePassWindow::OnPremiumActivated() {
    for (const auto& cell : _levelCells) cell->ReactOnPremiumActivated();
    UpdatePremiumViews();
    TryShowUnlockPremium();
}

}  // namespace game
