/*
 * Shows the stock against its maximum and, while the next item is being made, the time left. The
 * count follows inventory changes through a subscription, while the rest changes only through
 * UpdateView. Init must come first, since it supplies the item that the count looks up.
 */
#include "game/base/items/SpawnItemsBuildingView.h"

#include <fmt/format.h>

#include "engine/scene/SceneFields.h"
#include "engine/text/WorldText.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/framework/Helper.h"

namespace game {

REGISTER_KIND(SpawnItemsBuildingView);

void SpawnItemsBuildingView::Describe(Fields& fields) {
    fields.Require("_countText", _countText);
    fields.Require("_itemView", _itemView);
    fields.Require("_reloadBackgroundGO", _reloadBackgroundGO);
    fields.Add("_reloadTimeText", _reloadTimeText);
}

void SpawnItemsBuildingView::Init(const ItemAsset& asset, int maxCount) {
    _asset = &asset;
    _maxCount = maxCount;
    _inventoryChanges = InventoryManager::OnInventoryChanged().Subscribe([this](const std::string& itemId, double) {
        // The event carries changes to other items too, so they are filtered out by id.
        if (itemId == _asset->Id) UpdateCountText();
    });
    // The event reports only later changes, so the first count is written here.
    UpdateCountText();
}

void SpawnItemsBuildingView::UpdateView(bool hasItemView, bool isReload, bool isMax, std::string_view leftTime) const {
    // At the maximum no new item is due, so a reload that is still running is not shown.
    const bool isWaiting = isReload && !isMax;
    _itemView->SetActive(hasItemView);
    _reloadBackgroundGO->SetActive(isWaiting);
    Helper::SafeSetActive(_reloadTimeText, isWaiting);
    if (_reloadTimeText && isWaiting) _reloadTimeText->SetText(leftTime);
}

void SpawnItemsBuildingView::UpdateCountText() const {
    // A video gives an item regardless of the maximum, so with a maximum of 2 this can read 3/2.
    _countText->SetText(fmt::format("{0}/{1}", InventoryManager::GetItemCount(_asset->Id), _maxCount));
}

}  // namespace game
