#pragma once

namespace game {

/// What a unit attacks: other units, mining objects, or both.
enum class CloneTargetType { None = 0, Clone = 1, MiningObject = 2 };

constexpr CloneTargetType operator|(CloneTargetType first, CloneTargetType second) {
    return static_cast<CloneTargetType>(static_cast<int>(first) | static_cast<int>(second));
}

}  // namespace game
