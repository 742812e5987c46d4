/*
 * Shows one wardrobe item as an icon with a lock and a selection mark, and reports clicks to its
 * owner. The click does not set the mark; that is left to SetIsSelect.
 */
#include "game/progression/wardrobe/WardrobeItemCell.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/wardrobe/IWardrobeItem.h"

namespace game {

REGISTER_KIND(WardrobeItemCell);

void WardrobeItemCell::Describe(Fields& fields) {
    fields.Add("_toolTipHolder", _toolTipHolder);
    fields.Require("_icon", _icon);
    fields.Require("_lockView", _lockView);
    fields.Require("_selectView", _selectView);
    fields.Require("_selectButton", _selectButton);
}

void WardrobeItemCell::Init(int index, const IWardrobeItem& item, std::function<void(WardrobeItemCell&)> onSelect) {
    _index = index;
    // Only the address is kept, so the item has to outlive the cell's use of it.
    _item = &item;
    _onSelect = std::move(onSelect);
    Listen(_selectButton->Clicked, [this] {
        if (_onSelect) _onSelect(*this);
    });
    _icon->SetSprite(item.Icon());
    UpdateLockView();
}

void WardrobeItemCell::SetIsSelect(bool isSelect) {
    _selectView->SetActive(isSelect);
}

void WardrobeItemCell::UpdateLockView() {
    // Read only when called, so call it again once the item becomes owned.
    _lockView->SetActive(!_item->IsAvailable());
}

}  // namespace game
