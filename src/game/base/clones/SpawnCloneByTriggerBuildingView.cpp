/*
 * Shows either the price or the reload time, and the progress of the spawn on a bar. If there is a
 * bar, Init must come before the first UpdateView, because the progress pointer starts out null.
 */
#include "game/base/clones/SpawnCloneByTriggerBuildingView.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/WorldText.h"
#include "game/framework/Helper.h"
#include "game/framework/IGetProgress.h"
#include "game/ui/widgets/ProgressBarUI.h"

namespace game {

REGISTER_KIND(SpawnCloneByTriggerBuildingView);

void SpawnCloneByTriggerBuildingView::Describe(Fields& fields) {
    fields.Add("_progressBarUI", _progressBarUI);
    fields.Add("_costText", _costText);
    fields.Add("_reloadTimeText", _reloadTimeText);
    fields.Add("_defaultCostColor", _defaultCostColor);
    fields.Add("_notEnoughCostColor", _notEnoughCostColor);
}

void SpawnCloneByTriggerBuildingView::UpdateView(bool hasItems, bool isReload, std::string_view reloadTimeText) {
    Helper::SafeSetActive(_costText, !isReload);
    if (_costText) _costText->SetColour(hasItems ? _defaultCostColor : _notEnoughCostColor);
    // The maximum is 1, so the progress is read as a fraction: 0.5 fills half the bar.
    if (_progressBarUI) _progressBarUI->SetValue(_getSpawnProgress->GetProgress(), 1);
    Helper::SafeSetActive(_reloadTimeText, isReload);
    // The text is written only while it is visible; a hidden label keeps its last time.
    if (_reloadTimeText && isReload) _reloadTimeText->SetText(reloadTimeText);
}

void SpawnCloneByTriggerBuildingView::UpdateCost(const ItemInstance& cost) {
    if (_costText) _costText->SetText(cost.ToStringWithIcon());
}

}  // namespace game
