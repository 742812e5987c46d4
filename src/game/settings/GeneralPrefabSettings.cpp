/*
 * Registers the asset kind and ties each canvas template to a key, with all of them marked as
 * required.
 */
#include "game/settings/GeneralPrefabSettings.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(GeneralPrefabSettings);

void GeneralPrefabSettings::Describe(Fields& fields) {
    // The key is spelled apart from the member, so renaming the member alone leaves the key as it
    // was.
    fields.Require("ResourceCounterCanvasPrefab", ResourceCounterCanvasPrefab);
    fields.Require("PickUpCounterCanvasPrefab", PickUpCounterCanvasPrefab);
    fields.Require("HealthBarCanvasPrefab", HealthBarCanvasPrefab);
    fields.Require("EnemyHealthBarCanvasPrefab", EnemyHealthBarCanvasPrefab);
    fields.Require("DroneHealthBarCanvasPrefab", DroneHealthBarCanvasPrefab);
    fields.Require("BossHealthBarCanvasPrefab", BossHealthBarCanvasPrefab);
}

}  // namespace game
