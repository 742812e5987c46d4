#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "game/framework/Prelude.h"

namespace game {

/// What the analytics services know the game by. The keys must never reach the log.
struct AnalyticsSettingsAsset : Asset {
    void Describe(Fields& fields) override;

    std::string ProductAnalyticsKey;  ///< 32 lower-case hexadecimal digits.
    std::string DevKey;               ///< The attribution service's: 22 letters and digits.
    std::string AdPlatform;           ///< The backend's name for the service that supplies the ads.
};

}  // namespace game
