/*
 * Shows a price pad's icon, progress and remaining price. Init stores the sources and draws once;
 * after that the owner calls UpdateView when the count changes. The price is handed in, but the
 * progress is pulled from its source, so the owner must update its own count before the call.
 */
#include "game/base/places/BuildingPlaceView.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/framework/NumberFormatUtils.h"
#include "game/ui/widgets/ProgressBarUI.h"
#include "game/ui/widgets/ScaleUpObject.h"

namespace game {

REGISTER_KIND(BuildingPlaceView);

void BuildingPlaceView::Describe(Fields& fields) {
    fields.Require("_progressBar", _progressBar);
    fields.Require("_icon", _icon);
    fields.Require("_priceText", _priceText);
    fields.Require("_scaleUpObject", _scaleUpObject);
}

void BuildingPlaceView::Init(Ref<IGetProgress> buildingProgress, const Sprite* icon, const ItemAsset& costItemAsset,
                             double leftCount) {
    _buildingProgress = buildingProgress;
    _icon->SetSprite(icon);
    _costItemAsset = &costItemAsset;
    // Comes last, because it reads the progress source and the cost item set above.
    UpdateView(leftCount);
}

void BuildingPlaceView::UpdateView(double leftCount) {
    _progressBar->SetValue(_buildingProgress->GetProgress(), 1);
    _priceText->SetText(NumberFormatUtils::General(leftCount) + _costItemAsset->GetIconString());
}

}  // namespace game
