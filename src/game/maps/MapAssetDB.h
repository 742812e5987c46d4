#pragma once

#include <string_view>
#include <vector>

#include "game/maps/MapAsset.h"

namespace game {

/// The catalogue of maps.
struct MapAssetDB : Asset {
    void Describe(Fields& fields) override;

    /// Null for a scene that is not listed.
    const MapAsset* GetMapAsset(std::string_view sceneName) const;

    /// -1 for a scene that is not listed.
    int GetMapAssetIndex(std::string_view sceneName) const;

    /// The first map for a scene that is not listed. Null only in a faulty catalogue.
    const MapAsset* GetNextMapAsset(std::string_view currentSceneName) const;

    std::string LoadingSceneName;
    std::string DefaultSceneName;                     ///< The map of a first launch.
    const MapAsset* StartAssetForNewCycle = nullptr;  ///< Follows the last map.
    std::vector<const MapAsset*> MapAssets;           ///< In the order of play.
};

}  // namespace game
