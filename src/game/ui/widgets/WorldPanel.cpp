/*
 * Registers both kinds of panel and gives the second an icon, whose sprite and visibility are set
 * separately.
 */
#include "game/ui/widgets/WorldPanel.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/SpriteRenderer.h"

namespace game {

REGISTER_KIND(WorldPanel);
REGISTER_KIND(WorldPanelWithIcon);

void WorldPanelWithIcon::Describe(Fields& fields) {
    WorldPanel::Describe(fields);
    fields.Require("_icon", _icon);
}

void WorldPanelWithIcon::SetIcon(const Sprite* sprite) {
    _icon->SetSprite(sprite);
}

void WorldPanelWithIcon::SetIconVisibility(bool isVisible) {
    // Switches the icon's whole object and leaves its sprite alone.
    _icon->Owner().SetActive(isVisible);
}

}  // namespace game
