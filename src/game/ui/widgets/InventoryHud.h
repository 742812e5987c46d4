#pragma once

#include <vector>

#include "game/framework/Singleton.h"

namespace game {

class InventoryPanelUI;
struct ItemAsset;

class InventoryHud : public Singleton<InventoryHud> {
public:
    void Describe(Fields& fields) override;

    /// Where the item's panel is, or else the first panel; zero when there are no panels.
    Vec3 GetPositionItemOnScreen(const ItemAsset* asset) const;

private:
    std::vector<Ref<InventoryPanelUI>> _panels;
};

}  // namespace game
