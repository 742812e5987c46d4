/*
 * Turns an amount into visible layers, each with its own threshold. UpdateView pops in the layers
 * that become visible and switches off those above the amount.
 */
#include "game/ui/hud/StackView.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/Tween.h"
#include "game/economy/inventory/ItemAsset.h"

namespace game {

REGISTER_KIND(StackView);
REGISTER_KIND(ResourceStackView);

void StackViewData::Describe(Fields& fields) {
    fields.Require("View", View);
    fields.Add("ShowCount", ShowCount);
}

void StackView::PopIn(Object& view, std::optional<Vec3>& defaultScale, float seconds) {
    // Read before the scale is zeroed, and kept, so a view caught halfway through growing does not
    // pass on a smaller size.
    if (!defaultScale) defaultScale = view.LocalScale();
    view.SetLocalScale(Vec3(0));
    Tween::Scale(view, *defaultScale, seconds);
}

void StackView::Describe(Fields& fields) {
    fields.Add("stacks", stacks);
    fields.Add("_scaleTime", _scaleTime);
}

void StackView::UpdateView(double value) {
    for (StackViewData& layer : stacks) {
        const bool isVisible = value >= layer.ShowCount;
        // Tested before SetActive, so only new layers grow. With thresholds 1, 5 and 10, going
        // from 2 to 6 pops in the second layer alone.
        if (isVisible && !layer.View->IsActiveSelf()) PopIn(*layer.View, layer.DefaultScale, _scaleTime);
        layer.View->SetActive(isVisible);
    }
}

void ResourceStackView::Describe(Fields& fields) {
    StackView::Describe(fields);
    fields.Require("_itemAsset", _itemAsset);
}

}  // namespace game
