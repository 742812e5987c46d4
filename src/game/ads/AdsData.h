#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"

namespace game {

/// The request for the ad that is being shown: what it pays, and what the analytics are told about it.
struct AdsData {
    void Clear() { *this = {}; }

    std::string Place;
    std::string Source;
    std::string ItemId;
    double Value = 0;
    Action OnSuccessfully;
};

}  // namespace game
