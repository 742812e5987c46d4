/*
 * Finds where an item's panel stands by comparing asset pointers, not ids; the first match wins,
 * and an unlisted asset falls back to the first panel.
 */
#include "game/ui/widgets/InventoryHud.h"

#include "engine/scene/SceneFields.h"
#include "game/ui/widgets/InventoryPanelUI.h"

namespace game {

REGISTER_KIND(InventoryHud);

void InventoryHud::Describe(Fields& fields) {
    fields.Add("_panels", _panels);
}

Vec3 InventoryHud::GetPositionItemOnScreen(const ItemAsset* asset) const {
    for (const Ref<InventoryPanelUI>& panel : _panels) {
        if (panel->ItemAsset() == asset) return panel->Position();
    }
    return _panels.empty() ? Vec3() : _panels.front()->Position();
}

}  // namespace game
