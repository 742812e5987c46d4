/*
 * Shows either the price with the wait's progress or the reload time, depending on whether a shot
 * can be bought. The price text comes separately through UpdateCost, so UpdateView sets only its
 * colour.
 */
#include "game/base/stations/GunBuildingView.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/WorldText.h"
#include "game/framework/Helper.h"
#include "game/framework/IGetProgress.h"
#include "game/scene/EffectController.h"
#include "game/ui/widgets/ProgressBarUI.h"

namespace game {

REGISTER_KIND(GunBuildingView);

void GunBuildingView::Describe(Fields& fields) {
    fields.Add("_progressBarUI", _progressBarUI);
    fields.Add("_timeText", _timeText);
    fields.Add("_costText", _costText);
    fields.Add("_defaultCostColor", _defaultCostColor);
    fields.Add("_notEnoughCostColor", _notEnoughCostColor);
    fields.Add("_muzzleEffectData", _muzzleEffectData);
}

void GunBuildingView::UpdateView(bool canShot, bool hasItems, std::string_view timeText) {
    Helper::SafeSetActive(_timeText, !canShot);
    Helper::SafeSetActive(_costText, canShot);
    if (_costText && canShot) _costText->SetColour(hasItems ? _defaultCostColor : _notEnoughCostColor);
    if (_timeText && !canShot) _timeText->SetText(timeText);
    // _getShotProgress is read only when a shot is available, so Init must come before that.
    // During a reload the bar is empty.
    if (_progressBarUI) _progressBarUI->SetValue(canShot ? _getShotProgress->GetProgress() : 0, 1);
}

void GunBuildingView::UpdateCost(const ItemInstance& cost) {
    if (_costText) _costText->SetText(cost.ToStringWithIcon());
}

void GunBuildingView::PlayMuzzleEffect() const {
    // The effect is optional, so an unset one is skipped without an error.
    if (_muzzleEffectData.Validate(/*withError=*/false)) EffectController::Instance().Spawn(_muzzleEffectData);
}

}  // namespace game
