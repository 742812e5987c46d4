/*
 * Searches from the front for an id, testing each entry for null before reading its id, so a list
 * may have gaps.
 */
#include "game/economy/inventory/ItemExtensions.h"

#include <algorithm>

#include "game/economy/inventory/ItemAsset.h"

namespace game {

const ItemAsset* ItemExtensions::TryFind(const std::vector<const ItemAsset*>& assets, std::string_view id) {
    const auto found = std::ranges::find_if(assets, [&](const ItemAsset* asset) { return asset && asset->Id == id; });
    return found != assets.end() ? *found : nullptr;
}

}  // namespace game
