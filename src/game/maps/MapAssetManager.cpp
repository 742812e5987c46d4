/*
 * Loads the map catalogue on first use and keeps the pointer for the launch. A failed load leaves
 * it null, so the next call tries again.
 */
#include "game/maps/MapAssetManager.h"

#include "engine/core/Launch.h"

namespace game {

const MapAssetDB* MapAssetManager::MapAssetDB() {
    auto& mapAssetDB = PerLaunch<const game::MapAssetDB*>();
    if (!mapAssetDB) mapAssetDB = LoadResource<game::MapAssetDB>(MapAssetDBPath);
    return mapAssetDB;
}

}  // namespace game
