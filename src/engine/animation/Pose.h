#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneMemory.h"

namespace engine {

/// How far one part is from its rest. By default it is at rest.
struct Pose {
    Vec3 offset;                  ///< Added to its local position.
    Vec3 angles;                  ///< Euler angles, about its own axes.
    Vec3 scale{1};                ///< Multiplies its local scale.
    std::optional<bool> visible;  ///< Nothing leaves it as it was built.
};

/// Poses that an animator keeps from frame to frame, in the scene's memory along with the parts that they move.
using KeptPoses = std::vector<Pose, SceneAllocator<Pose>>;

/// Angles go the short way round, and visibility is that of `to` throughout.
inline Pose Mix(const Pose& from, const Pose& to, float t) {
    const Vec3 turn = to.angles - from.angles;
    const Vec3 shortTurn = turn - 360.0f * glm::round(turn / 360.0f);
    return {Lerp(from.offset, to.offset, t), from.angles + shortTurn * t, Lerp(from.scale, to.scale, t), to.visible};
}

}  // namespace engine
