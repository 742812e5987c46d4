#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "game/framework/Prelude.h"

namespace game {

/// The canvases, each holding one bar or counter, that are made for units and mining objects.
struct GeneralPrefabSettings : Asset {
    void Describe(Fields& fields) override;

    Template<> ResourceCounterCanvasPrefab;
    Template<> PickUpCounterCanvasPrefab;
    Template<> HealthBarCanvasPrefab;
    Template<> EnemyHealthBarCanvasPrefab;
    Template<> DroneHealthBarCanvasPrefab;
    Template<> BossHealthBarCanvasPrefab;
};

}  // namespace game
