/*
 * Shows one item's count and redraws it when that item changes. If its condition is not met at
 * creation, the panel hides and waits for condition updates until CheckReady opens it.
 */
#include "game/ui/widgets/InventoryPanelUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Image.h"
#include "game/conditions/ConditionManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/framework/NumberFormatUtils.h"

namespace game {

REGISTER_KIND(InventoryPanelUI);

void InventoryPanelUI::Describe(Fields& fields) {
    PanelUI::Describe(fields);
    fields.Require("_itemAsset", _itemAsset);
    fields.Require("_icon", _icon);
    fields.Add("_conditionData", _conditionData);
}

void InventoryPanelUI::OnCreate() {
    PanelUI::OnCreate();
    Listen(InventoryManager::OnInventoryChanged(), [this](const std::string& itemId, double /*delta*/) {
        if (itemId == _itemAsset->Id) UpdateView();
    });
    _isReady = ConditionExtensions::IsSafeReady(_conditionData);
    if (_isReady) return;
    // Also clears the shown flag, without which the later Show would return early and skip OnShow.
    Hide();
    _readinessCheck = ConditionManager::OnConditionUpdated().Subscribe([this] { CheckReady(); });
    Listen(ConditionManager::OnConditionUpdated(), [this] { UpdateView(); });
}

void InventoryPanelUI::CheckReady() {
    if (!_conditionData->IsReady()) return;
    _isReady = true;
    // The opening happens once, so later condition updates cannot show the panel again. The other
    // listener stays and keeps refreshing the view.
    _readinessCheck.Unsubscribe();
    Show();
    UpdateView();
}

void InventoryPanelUI::UpdateView() {
    // Changes that come before readiness are skipped; CheckReady then draws the current count.
    if (!_isReady) return;
    SetText(NumberFormatUtils::General(InventoryManager::GetItemCount(_itemAsset->Id)));
    _icon->SetSprite(_itemAsset->Sprite);
}

}  // namespace game
