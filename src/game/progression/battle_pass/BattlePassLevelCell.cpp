/*
 * Binds one row of the list to its level. Init fills the cells and subscribes to the level's
 * events, and each event redraws only the part that it touches. A video level shows the video cell
 * in place of the free reward cell, while the premium cell is set up for both kinds. Clicks on a
 * reward go to the window, which handles the claim; clicks on the video cell go to the level.
 */
#include "game/progression/battle_pass/BattlePassLevelCell.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "game/progression/battle_pass/BattlePassRewardCell.h"
#include "game/progression/battle_pass/BattlePassRewardVideoCell.h"
#include "game/progression/battle_pass/BattlePassSeason.h"
#include "game/progression/battle_pass/BattlePassWindow.h"

namespace game {

REGISTER_KIND(BattlePassLevelCell, .needs = "RectTransform");

namespace {

// The cell's statuses are bit flags and the level's are a separate enum, so they are matched by
// name and not cast. A value outside the list throws.
BattlePassRewardCellStatus ToCellStatus(BattlePassLevelRewardStatus status) {
    switch (status) {
        case BattlePassLevelRewardStatus::None:
            return BattlePassRewardCellStatus::None;
        case BattlePassLevelRewardStatus::Lock:
            return BattlePassRewardCellStatus::Lock;
        case BattlePassLevelRewardStatus::Unlock:
            return BattlePassRewardCellStatus::Unlock;
        case BattlePassLevelRewardStatus::CanClaim:
            return BattlePassRewardCellStatus::CanClaim;
        case BattlePassLevelRewardStatus::Claimed:
            return BattlePassRewardCellStatus::Claimed;
    }
    throw std::logic_error("not implemented for this reward status");
}

}  // namespace

void BattlePassLevelCell::Describe(Fields& fields) {
    fields.Require("_levelText", _levelText);
    fields.Require("_freeRewardCell", _freeRewardCell);
    fields.Require("_premiumRewardCell", _premiumRewardCell);
    fields.Require("_rewardVideoCell", _rewardVideoCell);
    fields.Require("_canClaimView", _canClaimView);
}

void BattlePassLevelCell::Init(BattlePassSeasonLevel& level, BattlePassWindow& window) {
    _level = level;
    _window = window;
    _levelText->SetText(std::to_string(level.Number()));
    Listen(level.OnRewardVideoCountChanged, [this] { UpdateRewardVideoCell(); });
    Listen(level.OnFreeRewardStatusChanged, [this] { UpdateRewardCells(); });
    Listen(level.OnPremiumRewardStatusChanged, [this] { UpdateRewardCells(); });

    if (level.Data().IsRewardedVideo) {
        // The free cell is switched off and gets no click handler here, since the video button
        // takes its place.
        _freeRewardCell->Owner().SetActive(false);
        _rewardVideoCell->Init([this] { OnVideoClicked(); });
        UpdateRewardVideoCell();
    } else {
        _rewardVideoCell->Hide();
        InitRewardCell(*_freeRewardCell, /*isPremium=*/false);
    }
    InitRewardCell(*_premiumRewardCell, /*isPremium=*/true);
    // Events report only later changes, so the statuses that the level already has are applied
    // once by hand.
    UpdateRewardCells();
}

void BattlePassLevelCell::InitRewardCell(BattlePassRewardCell& cell, bool isPremium) {
    cell.Init(_level->Data().GetReward(isPremium), [this, isPremium] { _window->TryClaimReward(*_level, isPremium); });
}

void BattlePassLevelCell::UpdateRewardCells() {
    // Without a free reward the free cell keeps its initial None, and the premium cell alone
    // decides whether _canClaimView shows.
    if (_level->Data().HasFreeReward()) _freeRewardCell->SetStatus(ToCellStatus(_level->FreeRewardStatus()));
    _premiumRewardCell->SetStatus(ToCellStatus(_level->PremiumRewardStatus()));
    _canClaimView->SetActive(_freeRewardCell->Status() == BattlePassRewardCellStatus::CanClaim ||
                             _premiumRewardCell->Status() == BattlePassRewardCellStatus::CanClaim);
}

void BattlePassLevelCell::UpdateRewardVideoCell() {
    if (!_level->Data().IsRewardedVideo) return;

    const BattlePassSeason& season = _level->Season();
    const int watched = _level->State().RewardVideoCount;
    const int needed = _level->Data().RewardedVideoCount;
    // The button shows only on a level already reached, without premium, and with videos still to
    // watch. With the season at level 4, the cell of level 5 stays hidden; once level 5 is reached
    // with 1 of 3 videos watched, it shows "1/3".
    if (season.HasPremium() || watched >= needed || season.CurrentLevel() < _level->Number()) {
        _rewardVideoCell->Hide();
        return;
    }
    _rewardVideoCell->Show();
    _rewardVideoCell->SetProgressText(fmt::format("{}/{}", watched, needed));
    _rewardVideoCell->SetProgress(watched, needed);
}

void BattlePassLevelCell::OnVideoClicked() {
    if (_level->CanShowRewardVideo()) {
        _level->ShowRewardVideo();
    } else {
        _rewardVideoCell->ShowAdsNotReady();
    }
}

}  // namespace game
