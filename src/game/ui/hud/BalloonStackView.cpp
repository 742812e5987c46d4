/*
 * Swaps the single item model that stands at a point. TrySet compares ids, clears the old model,
 * then looks up and creates the new one as a child of the point. Init has to come first, since it
 * supplies that point.
 */
#include "game/ui/hud/BalloonStackView.h"

#include "engine/scene/SceneFields.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/settings/AssetsManager.h"
#include "game/ui/hud/StackView.h"

namespace game {

void BalloonStackViewData::Describe(Fields& fields) {
    fields.Require("Point", Point);
}

void BalloonStackView::Init(const BalloonStackViewData& data, float scaleTime) {
    _data = data;
    _scaleTime = scaleTime;
}

void BalloonStackView::TrySet(std::string_view itemId) {
    if (_asset && _asset->Id == itemId) return;
    Clear();
    if (itemId.empty()) return;
    // Kept even when the asset has no prefab, so repeating that id returns early; an id that finds
    // no asset is looked up again on each call.
    _asset = AssetsManager::TryGetItemAsset(itemId);
    if (!_asset || !_asset->ViewPrefab) return;
    _viewObject = _asset->ViewPrefab.Instantiate(_data.Point->Position(), _data.Point->Rotation(), _data.Point.Get());
    StackView::PopIn(*_viewObject, _data.DefaultScale, _scaleTime);
}

// Forgetting the asset as well lets the next TrySet build the same item again.
void BalloonStackView::Clear() {
    _asset = nullptr;
    if (_viewObject) _viewObject->Destroy();
    _viewObject = nullptr;
}

}  // namespace game
