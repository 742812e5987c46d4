/*
 * Describes an item's fields and builds its icon tag; just the id is required, so code that uses a
 * sprite or a prefab has to allow for an unset one.
 */
#include "game/economy/inventory/ItemAsset.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/ui/hud/FlightItem.h"

namespace game {

REGISTER_KIND(ItemAsset);

void ItemAsset::Describe(Fields& fields) {
    fields.Require("Id", Id);
    fields.Add("Sprite", Sprite);
    fields.Add("RewardIcon", RewardIcon);
    fields.Add("FlightItemPrefab", FlightItemPrefab);
    fields.Add("ViewPrefab", ViewPrefab);
    fields.Add("TextSpriteName", TextSpriteName);
    fields.Add("DefaultPickUpItemPrefab", DefaultPickUpItemPrefab);
}

std::string ItemAsset::GetIconString() const {
    // An empty sprite name still gives a tag, with nothing between the quotes.
    return fmt::format("<sprite name=\"{}\">", TextSpriteName);
}

}  // namespace game
