/*
 * Draws the video counter of a level and passes on its clicks. It holds no count and no rule about
 * when a video may play: BattlePassLevelCell supplies the numbers and decides what a click does.
 */
#include "game/progression/battle_pass/BattlePassRewardVideoCell.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/ui/widgets/ProgressBarUI.h"
#include "game/ui/widgets/ToolTipController.h"

namespace game {

REGISTER_KIND(BattlePassRewardVideoCell);

void BattlePassRewardVideoCell::Describe(Fields& fields) {
    fields.Require("_progressText", _progressText);
    fields.Require("_progressBar", _progressBar);
    fields.Require("_button", _button);
    fields.Add("_adsNotReadyDummy", _adsNotReadyDummy);
}

void BattlePassRewardVideoCell::Init(Action onButtonClick) {
    Listen(_button->Clicked, std::move(onButtonClick));
}

void BattlePassRewardVideoCell::SetProgressText(std::string_view text) {
    _progressText->SetText(text);
}

// Moves the bar only. The text is set apart through SetProgressText, so a caller must update both
// to keep them in step.
void BattlePassRewardVideoCell::SetProgress(int current, int max) {
    _progressBar->SetValue(static_cast<float>(current), static_cast<float>(max));
}

// BattlePassLevelCell calls this when a click finds that the level cannot show its video.
void BattlePassRewardVideoCell::ShowAdsNotReady() const {
    ToolTipController::Instance().ShowNoAdsToolTip(_adsNotReadyDummy ? _adsNotReadyDummy->Position() : Position());
}

}  // namespace game
