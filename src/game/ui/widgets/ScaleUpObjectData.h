#pragma once

#include "engine/core/Curve.h"
#include "game/framework/Prelude.h"

namespace game {

/// How something pops.
struct ScaleUpObjectData {
    void Describe(Fields& fields);

    float TimeScaleUp = 0.25f;  ///< Seconds for the way up and down together.
    Vec3 FromScaleUp{1};
    Vec3 ToScaleUp{1.5f};
    Curve EaseCurve;
};

}  // namespace game
