/*
 * Shows a countdown and a bar while a reload runs and hides both otherwise, taking the end time
 * from the caller and the bar's fill from the source given to Init.
 */
#include "game/base/stations/MiningObjectBuildingView.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Text.h"
#include "game/framework/Helper.h"
#include "game/ui/widgets/ProgressBarUI.h"

namespace game {

REGISTER_KIND(MiningObjectBuildingView);

void MiningObjectBuildingView::Describe(Fields& fields) {
    fields.Add("_progressBarUI", _progressBarUI);
    fields.Add("_timeText", _timeText);
}

void MiningObjectBuildingView::UpdateView(bool isReload, std::int64_t reloadTime) {
    Helper::SafeSetActive(_timeText, isReload);
    Helper::SafeSetActive(_progressBarUI, isReload);
    if (!isReload) return;
    if (_timeText) _timeText->SetText(Helper::GetLeftReloadTimeString(reloadTime));
    // The progress is a share, so 1 is the full bar. Before Init there is no source and the fill
    // is left alone.
    if (_progressBarUI && _getProgress) _progressBarUI->SetValue(_getProgress->GetProgress(), 1);
}

}  // namespace game
