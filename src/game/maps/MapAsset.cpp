/*
 * Describes a map's scene and its ending conditions, and checks them as it does so. The scene
 * check is a function of its own, which the map catalogue uses for its scene names too.
 */
#include "game/maps/MapAsset.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/World.h"

namespace game {

REGISTER_KIND(MapAsset);

void MapAsset::Describe(Fields& fields) {
    RequireScene(fields, "SceneName", SceneName);
    fields.Add("WinConditions", WinConditions);
    fields.Add("LoseConditions", LoseConditions);
    // logical_not is true for an empty entry, so a single one fails the check.
    fields.Check("LoseConditions", std::ranges::none_of(LoseConditions, std::logical_not()), "an entry is empty");
}

void RequireScene(Fields& fields, std::string_view name, std::string& sceneName) {
    fields.Require(name, sceneName);
    // The lookup needs the current World to know its scenes by the time the fields are described.
    fields.Check(name, World::Current().HasScene(sceneName), "there is no such scene");
}

}  // namespace game
