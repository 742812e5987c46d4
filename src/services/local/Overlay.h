#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace services {

/// Puts a copy of the template over the game, out of reach of scene loads, as a view of the device's own would be.
/// Null after a logged error.
engine::Object* OpenOverlay(std::string_view path);

}  // namespace services
