/*
 * Fills a reward cell through a chain of overloads: an item instance becomes an asset and a count,
 * these become a sprite and a formatted text, and the first overload writes both to the widgets.
 */
#include "game/ui/widgets/RewardItemCell.h"

#include <fmt/format.h>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/framework/NumberFormatUtils.h"
#include "game/ui/widgets/ScaleUpObject.h"

namespace game {

REGISTER_KIND(RewardItemCell);

void RewardItemCell::Describe(Fields& fields) {
    fields.Require("_iconItem", _iconItem);
    fields.Add("_numberItem", _numberItem);
    fields.Add("_scaleUpObject", _scaleUpObject);
    fields.Add("_canvasGroup", _canvasGroup);
}

void RewardItemCell::Init(const Sprite* icon, std::string_view text) {
    _iconItem->SetSprite(icon);
    // Without a label the cell shows the icon alone, and the amount is dropped.
    if (_numberItem) _numberItem->SetText(text);
}

void RewardItemCell::Init(const ItemInstance& item) {
    Init(item.ItemAsset, item.Count);
}

void RewardItemCell::Init(const ItemAsset* asset, double quantity, std::string_view prefix, std::string_view postfix) {
    // A null asset passes a null sprite, but the amount is still written.
    Init(asset ? asset->Sprite : nullptr,
         fmt::format("{}{}{}", prefix, NumberFormatUtils::GetStringFromDouble(quantity), postfix));
}

}  // namespace game
