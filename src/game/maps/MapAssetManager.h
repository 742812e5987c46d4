#pragma once

#include <concepts>
#include <string_view>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "game/maps/MapAssetDB.h"

namespace game {

/// Loads what scene switching needs.
class MapAssetManager {
public:
    static constexpr std::string_view MapAssetDBPath = "MapAssetDB";

    /// Null, with a logged error, while it is missing.
    static const game::MapAssetDB* MapAssetDB();

    /// The asset or, for a component, the template. It is empty, with a logged error, when there is none.
    template <class T>
    static auto LoadResource(std::string_view path) {
        const auto resource = [&] {
            if constexpr (std::derived_from<T, Asset>) {
                return Content::Load<T>(path);
            } else {
                return Template<T>::Load(path);
            }
        }();
        if (!resource) Log::Error("Not found mapAssetDB by path = {}", path);
        return resource;
    }
};

}  // namespace game
