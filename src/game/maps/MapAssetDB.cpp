/*
 * Holds the maps in playing order and finds a map, its position or its successor by scene name.
 * Both map lookups rest on GetMapAssetIndex and its -1 for an unknown scene, which GetMapAsset
 * turns into null and GetNextMapAsset into the first map.
 */
#include "game/maps/MapAssetDB.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(MapAssetDB);

void MapAssetDB::Describe(Fields& fields) {
    RequireScene(fields, "LoadingSceneName", LoadingSceneName);
    RequireScene(fields, "DefaultSceneName", DefaultSceneName);
    fields.Require("StartAssetForNewCycle", StartAssetForNewCycle);
    fields.Require("MapAssets", MapAssets);
    fields.Check("MapAssets", !MapAssets.empty(), "at least one map is needed");
    fields.Check("MapAssets", std::ranges::none_of(MapAssets, std::logical_not()), "an entry is empty");
}

const MapAsset* MapAssetDB::GetMapAsset(std::string_view sceneName) const {
    const int index = GetMapAssetIndex(sceneName);
    return index < 0 ? nullptr : MapAssets[index];
}

int MapAssetDB::GetMapAssetIndex(std::string_view sceneName) const {
    // Empty entries are passed over, and if two maps name the same scene the earlier one is found.
    const auto found =
        std::ranges::find_if(MapAssets, [&](const MapAsset* map) { return map && map->SceneName == sceneName; });
    return found == MapAssets.end() ? -1 : static_cast<int>(found - MapAssets.begin());
}

const MapAsset* MapAssetDB::GetNextMapAsset(std::string_view currentSceneName) const {
    // With three maps, index 1 leads to 2, the last map, while index 2 leads to 3, which is past
    // the end and gives the map for a new cycle. For an unlisted scene -1 + 1 is 0.
    const int next = GetMapAssetIndex(currentSceneName) + 1;
    return next < std::ssize(MapAssets) ? MapAssets[next] : StartAssetForNewCycle;
}

}  // namespace game
