/*
 * Creates a floating number from the damage or the heal template and passes it its content. The
 * item is created at a screen position but is given the world position, from which it works out
 * its own later places.
 */
#include "game/ui/hud/DamageViewUI.h"

#include "engine/scene/SceneFields.h"
#include "game/ui/hud/DamageItemUI.h"
#include "game/ui/widgets/ToolTipController.h"

namespace game {

REGISTER_KIND(DamageViewUI);

void DamageViewUI::Describe(Fields& fields) {
    fields.Require("_prefab", _prefab);
    fields.Require("_healPrefab", _healPrefab);
    fields.Require("_parent", _parent);
}

void DamageViewUI::ShowDamage(Vec3 startWorldPosition, float damageCount, bool isDamage) {
    CreateItem(startWorldPosition, isDamage).SetContent(startWorldPosition, damageCount, isDamage);
}

// Here `isDamage` chooses the template and nothing else.
void DamageViewUI::ShowDamage(Vec3 startWorldPosition, std::string_view text, bool isDamage) {
    CreateItem(startWorldPosition, isDamage).SetContent(startWorldPosition, text);
}

DamageItemUI& DamageViewUI::CreateItem(Vec3 startWorldPosition, bool isDamage) {
    // The item does not place itself until a frame has passed, so it must be created in the right
    // spot.
    const Vec3 position = ToolTipController::WorldToScreenPosition(startWorldPosition);
    return (isDamage ? _prefab : _healPrefab).Instantiate(position, {}, _parent.Get());
}

}  // namespace game
