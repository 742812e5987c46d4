/*
 * Pairs one wardrobe item with its index and the callback to run on selection, all handed over in
 * Init. The item is held by a bare pointer, so the cell does not own it.
 */
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class IWardrobeItem;

/// One item's picture in the wardrobe, with its lock and its selection mark.
class WardrobeItemCell : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int index, const IWardrobeItem& item, std::function<void(WardrobeItemCell&)> onSelect);
    void SetIsSelect(bool isSelect);
    void UpdateLockView();
    void Clear() { _onSelect = nullptr; }

    int Index() const { return _index; }
    // Needs an item first: the pointer starts null and is dereferenced unchecked.
    const IWardrobeItem& Item() const { return *_item; }
    Object& ToolTipHolder() const { return _toolTipHolder ? *_toolTipHolder : Owner(); }

private:
    Ref<Object> _toolTipHolder;
    Ref<Image> _icon;
    Ref<Object> _lockView;
    Ref<Object> _selectView;
    Ref<Button> _selectButton;

    std::function<void(WardrobeItemCell&)> _onSelect;
    int _index = 0;
    const IWardrobeItem* _item = nullptr;
};

}  // namespace game
