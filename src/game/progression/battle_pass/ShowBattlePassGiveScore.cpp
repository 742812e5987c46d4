/*
 * Plays a preview of points about to be earned: an item flies to the bar, the bar fills, and the
 * rewards of the next level unlock if it gets full. `Init` comes first, `SetContent` works out the
 * numbers and draws the starting view, and `StartShowProgress` sets `Update` going. From there two
 * timers and three flags lead from one stage to the next, until `Clear` rewinds them.
 */
#include "game/progression/battle_pass/ShowBattlePassGiveScore.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/NumberFormatUtils.h"
#include "game/progression/battle_pass/BattleBassHelper.h"
#include "game/progression/battle_pass/BattlePassSeason.h"
#include "game/progression/quests/MoveParabolaItemUI.h"
#include "game/ui/widgets/ProgressBarUI.h"
#include "game/ui/widgets/ScaleUpObject.h"

namespace game {

REGISTER_KIND(ShowBattlePassGiveScore);

namespace {

/// Past the last level there is no span, and the bar is full.
float FillOf(float points, float span) {
    // Gives 0.3 for 30 points of 100 and stops at 1 for 130. Testing the span first also avoids a
    // division by zero.
    return span > 0 ? Clamp01(points / span) : 1;
}

void SetUnlocked(const BattlePassRewardCellData& cell, bool isUnlocked) {
    ShowBattlePassGiveScore::TryShowAnimation(cell.LockAnimator, cell.UnlockBoolParametr, isUnlocked);
}

}  // namespace

void BattlePassRewardCellData::Describe(Fields& fields) {
    fields.Add("Header", Header);
    fields.Add("Description", Description);
    fields.Add("AdditionalText", AdditionalText);
    fields.Add("Icon", Icon);
    fields.Add("UnlockBoolParametr", UnlockBoolParametr);
    fields.Add("LockAnimator", LockAnimator);
}

void BattlePassRewardCellData::Show(const BattlePassReward& reward) const {
    if (Header) Header->SetText(reward.Header);
    if (Description) Description->SetText(reward.Description);
    if (AdditionalText) AdditionalText->SetText(reward.AdditionalText);
    if (Icon) Icon->SetSprite(reward.Icon);
}

void ShowBattlePassGiveScore::TryShowAnimation(Ref<Animator> animator, const std::string& boolParametr, bool value) {
    if (animator) animator->SetBool(boolParametr, value);
}

void ShowBattlePassGiveScore::Describe(Fields& fields) {
    fields.Add("_timeFillingProgress", _timeFillingProgress);
    // `UpdateFilling` divides by this time.
    fields.Check("_timeFillingProgress", _timeFillingProgress > 0, "must be above 0");
    fields.Add("_moveItemTime", _moveItemTime);
    fields.Add("_moveItemHeight", _moveItemHeight);
    fields.Add("_showUnlockAfterFillingDelay", _showUnlockAfterFillingDelay);
    fields.Require("_toPointMoveItem", _toPointMoveItem);
    fields.Require("_moveItem", _moveItem);
    fields.Add("_rewardScaleUpObject", _rewardScaleUpObject);
    fields.Require("_scoreProgressBar", _scoreProgressBar);
    fields.Add("_freeRewardCellData", _freeRewardCellData);
    fields.Add("_premiumRewardCellData", _premiumRewardCellData);
    fields.Add("_progressText", _progressText);
    fields.Require("_addScoreText", _addScoreText);
    fields.Require("_nextLevelText", _nextLevelText);
}

void ShowBattlePassGiveScore::Init() {
    _moveItem->Init();
}

// Adds `addScore` to the season's score itself, so points already given would be counted twice.
void ShowBattlePassGiveScore::SetContent(BattlePassSeason& season, float addScore) {
    _season = season;
    _addScoreText->SetText("+" + NumberFormatUtils::General(addScore));

    // Suppose level 2 starts at 100 points, level 3 at 250, the score is 130 and 60 are added.
    // Then the start is 100 and the span 150, the points within the level go from 30 to 90, and
    // the bar from 0.2 to 0.6. On the last level `next` is the current level, so the span is 0 and
    // the bar is full from the beginning.
    const int next = std::min(season.CurrentLevel() + 1, season.MaxLevel());
    const float start = BattleBassHelper::GetLevelPoints(season, season.CurrentLevel());
    _needProgressValue = BattleBassHelper::GetLevelPoints(season, next) - start;
    _lastProgressValue = season.Score() - start;
    _currentProgressValue = season.Score() + addScore - start;
    _lastFillAmount = FillOf(_lastProgressValue, _needProgressValue);
    // Only the fill is limited. If 150 points were added in that example, the bar would stop at 1
    // while the text counted 180 of 150. The preview does not run on into the level after.
    _maxFillAmount = FillOf(_currentProgressValue, _needProgressValue);
    // Draws from the values set above, so it has to follow them.
    ShowBeforeAnimation();

    // Levels are numbered from 1 but stored from 0.
    const BattlePassSeasonLevelData& nextLevel = season.Levels().at(next - 1).Data();
    _nextLevelText->SetText(std::to_string(next));
    _freeRewardCellData.Show(nextLevel.FreeReward);
    _premiumRewardCellData.Show(nextLevel.PremiumReward);
}

void ShowBattlePassGiveScore::StartShowProgress() {
    _isStartShow = true;
    _startFillingLogic.Clear();
    // The wait lasts as long as the flight, so the bar begins to fill when the item arrives.
    _startFillingLogic.Start(_moveItemTime);
    _moveItem->Owner().SetActive(true);
    _moveItem->ShowMove(_toPointMoveItem->AnchoredPosition(), _moveItemHeight, _moveItemTime);
}

void ShowBattlePassGiveScore::Clear() {
    // Flags and timers are reset together, since a wait left running could start a stage in the
    // next showing. The season and the computed values stay, so `StartShowProgress` can play the
    // same preview again.
    _isStartShow = _startShowFilling = _endShowFilling = false;
    _startFillingLogic.Clear();
    _showUnlockTimeLogic.Clear();
    _moveItem->Clear();
    ShowBeforeAnimation();
    SetUnlocked(_freeRewardCellData, false);
    SetUnlocked(_premiumRewardCellData, false);
}

void ShowBattlePassGiveScore::Update(float /*delta*/) {
    if (!_isStartShow) return;
    // Unscaled time keeps the animation going at its normal speed while the game's time is slowed
    // or stopped.
    const float delta = Time::UnscaledDelta();
    // Stands before the timers, so the bar starts to move in the frame after `StartFilling`.
    if (_startShowFilling && !_endShowFilling) UpdateFilling(delta);
    _startFillingLogic.TryUpdateWait(delta, [this] { StartFilling(); });
    _showUnlockTimeLogic.TryUpdateWait(delta, [this] { TryShowUnlock(); });
}

void ShowBattlePassGiveScore::StartFilling() {
    _startShowFilling = true;
    // The text jumps to the final points at once, while the bar takes its time.
    ShowProgressText(_currentProgressValue);
    _moveItem->Owner().SetActive(false);
}

void ShowBattlePassGiveScore::UpdateFilling(float delta) {
    // The speed is the same for any distance: at the default 3 seconds for a whole bar, going from
    // 0.2 to 0.6 takes 1.2 seconds. `min` lands exactly on the target, which makes the comparison
    // below reliable.
    _currentFillAmount = std::min(_currentFillAmount + delta / _timeFillingProgress, _maxFillAmount);
    _scoreProgressBar->SetValue(_currentFillAmount, 1);
    if (_currentFillAmount < _maxFillAmount) return;

    // Stops further filling, so the scale-up and the unlock wait start just once in a showing.
    _endShowFilling = true;
    if (_rewardScaleUpObject) _rewardScaleUpObject->ScaleUp();
    _showUnlockTimeLogic.Start(_showUnlockAfterFillingDelay);
}

void ShowBattlePassGiveScore::TryShowUnlock() {
    // A bar that ends below 1 means the next level is not reached, so both locks stay closed.
    if (_maxFillAmount < 1) return;
    SetUnlocked(_freeRewardCellData, true);
    // The free lock opens for everyone, the premium one only if the season has premium.
    if (_season->HasPremium()) SetUnlocked(_premiumRewardCellData, true);
}

// Shared by `SetContent` and `Clear`, which is why it redraws from the stored starting values and
// not from the season's score, which may have changed by then.
void ShowBattlePassGiveScore::ShowBeforeAnimation() {
    _moveItem->Owner().SetActive(false);
    if (_rewardScaleUpObject) _rewardScaleUpObject->ForceScaleDown();
    _currentFillAmount = _lastFillAmount;
    _scoreProgressBar->SetValue(_currentFillAmount, 1);
    ShowProgressText(_lastProgressValue);
}

void ShowBattlePassGiveScore::ShowProgressText(float points) {
    if (!_progressText) return;
    _progressText->SetText(NumberFormatUtils::General(points) + "/" + NumberFormatUtils::General(_needProgressValue));
}

}  // namespace game
