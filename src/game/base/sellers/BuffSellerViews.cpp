/*
 * Draws the offer of a buff building from values the building passes in. Price text arrives
 * through UpdateCost, while UpdateView passes availability to the shared UpdateOffer and then sets
 * the parts of its own kind. Init must supply the progress source before a buff is first shown as
 * available.
 */
#include "game/base/sellers/BuffSellerViews.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/WorldText.h"
#include "game/framework/Helper.h"
#include "game/framework/IGetProgress.h"
#include "game/ui/widgets/ProgressBarUI.h"

namespace game {

REGISTER_KIND(RobotBuildingView);
REGISTER_KIND(CloneBuffBuildingView);

namespace {

// The text is written only while shown, so a hidden label keeps its old text and callers may pass
// an empty string.
void ShowTime(const Ref<WorldText>& label, bool isShown, std::string_view time) {
    Helper::SafeSetActive(label, isShown);
    if (label && isShown) label->SetText(time);
}

}  // namespace

void BuffSellerView::Describe(Fields& fields) {
    fields.Add("_progressBarUI", _progressBarUI);
    fields.Add("_costText", _costText);
    fields.Add("_defaultCostColor", _defaultCostColor);
    fields.Add("_notEnoughCostColor", _notEnoughCostColor);
}

void BuffSellerView::UpdateCost(const ItemInstance& cost) {
    if (_costText) _costText->SetText(cost.ToStringWithIcon());
}

void BuffSellerView::UpdateOffer(bool canBuff, bool hasItems) const {
    Helper::SafeSetActive(_costText, canBuff);
    if (_costText) _costText->SetColour(hasItems ? _defaultCostColor : _notEnoughCostColor);
    // The bar runs from 0 to 1 and drops to 0 when nothing is for sale, in which case _getProgress
    // is not read.
    if (_progressBarUI) _progressBarUI->SetValue(canBuff ? _getProgress->GetProgress() : 0, 1);
}

void RobotBuildingView::Describe(Fields& fields) {
    BuffSellerView::Describe(fields);
    fields.Add("_additionalBuffView", _additionalBuffView);
    fields.Add("_reloadTimeText", _reloadTimeText);
}

// The goods follow canBuff and the timer follows isReload, so a locked building that is not
// reloading shows neither.
void RobotBuildingView::UpdateView(bool canBuff, bool hasItems, bool isReload, std::string_view leftTime) const {
    UpdateOffer(canBuff, hasItems);
    for (const Ref<Object>& goods : _additionalBuffView) Helper::SafeSetActive(goods, canBuff);
    ShowTime(_reloadTimeText, isReload, leftTime);
}

void CloneBuffBuildingView::Describe(Fields& fields) {
    BuffSellerView::Describe(fields);
    fields.Add("_timeText", _timeText);
}

void CloneBuffBuildingView::UpdateView(bool canBuff, bool hasItems, bool isActiveCurrentBuff,
                                       std::string_view timeText) const {
    UpdateOffer(canBuff, hasItems);
    ShowTime(_timeText, !canBuff && isActiveCurrentBuff, timeText);
}

}  // namespace game
