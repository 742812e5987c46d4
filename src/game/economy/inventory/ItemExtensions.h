#pragma once

#include <string_view>
#include <vector>

namespace game {

struct ItemAsset;

class ItemExtensions {
public:
    /// The first with that id, or null.
    static const ItemAsset* TryFind(const std::vector<const ItemAsset*>& assets, std::string_view id);
};

}  // namespace game
