/*
 * Builds one offer per configured entry and keeps them all current. A purchase, the end of a buff
 * or the opening of the window refreshes whole offers, while an inventory change refreshes prices
 * alone.
 */
#include "game/progression/potions/BuyPotionPanel.h"

#include "engine/scene/SceneFields.h"
#include "game/base/buildings/BuyManager.h"
#include "game/battle/buffs/BuffController.h"
#include "game/economy/inventory/InventoryManager.h"

namespace game {

REGISTER_KIND(BuyPotionPanel);

void BuyPotionPanel::Describe(Fields& fields) {
    BaseUIWindow::Describe(fields);
    fields.Require("_prefab", _prefab);
    fields.Require("_parent", _parent);
    fields.Add("_datas", _datas);
}

void BuyPotionPanel::OnInit() {
    // An entry without a buff still gets an item; it is hidden once UpdateView reaches it.
    for (const BuyPotionData& data : _datas) _items.emplace_back(_prefab.Instantiate(&*_parent))->SetContent(data);
    Listen(BuyManager::OnBuyBuff(), [this](const BuffAsset&) { UpdateView(); });
    Listen(InventoryManager::OnInventoryChanged(), [this](const std::string&, double) { UpdatePrices(); });
    // Not the potion's own event, which comes while it still counts as active and would leave the locks on.
    Listen(BuffController::Instance().OnBuffEnded, [this] { UpdateView(); });
}

void BuyPotionPanel::UpdateView() const {
    for (const auto& item : _items) item->UpdateView();
}

// Leaves visibility and locks as they are, so show conditions are not tested again on each
// inventory change.
void BuyPotionPanel::UpdatePrices() const {
    for (const auto& item : _items) item->UpdatePrice();
}

}  // namespace game
