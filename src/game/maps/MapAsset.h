#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "game/conditions/ConditionData.h"

namespace game {

/// A map scene, and what ends it.
struct MapAsset : Asset {
    void Describe(Fields& fields) override;

    std::string SceneName;
    Conditions WinConditions;   ///< All are needed.
    Conditions LoseConditions;  ///< One is enough.
};

/// Lists a field that must name a scene.
void RequireScene(Fields& fields, std::string_view name, std::string& sceneName);

}  // namespace game
