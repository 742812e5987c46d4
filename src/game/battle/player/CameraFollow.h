#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

struct CameraFollowData {
    void Describe(Fields& fields);

    Ref<Object> Target;
    float Speed = 0.125f;  ///< The share of the remaining way that each physics step covers.
    Vec3 Offset;
};

/// Trails the camera's rig after its target. It moves in physics steps, as the player does, so both need
/// `SmoothMotion`.
class CameraFollow : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void PhysicsStep(float delta) override;

    CameraFollowData _defaultFollowData;
};

}  // namespace game
