#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/Prelude.h"

namespace game {

class TransformExtensions {
public:
    /// The upright rotation that faces the point; nothing when that is straight above or below.
    static std::optional<Quat> TryGetTargetRotation(const Object& transform, Vec3 point);
    static void FaceToPoint(Object& transform, Vec3 point);

    /// Skips entries that are missing.
    static void SetActive(const std::vector<Ref<Object>>& objects, bool isActive);
};

}  // namespace game
