#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Rocks the camera about one of its own axes, less and less.
class CameraShaker : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the present rotation as the one at rest.
    void Init() { _defaultLocalRotation = Owner().LocalRotation(); }

    /// Replaces any shake that is under way.
    void Shake();

private:
    float _shakeAmount = 1;  ///< Degrees.
    float _shakePeriodTime = 0.42f;
    float _dropOffTime = 1.6f;
    Vec3 _axis = Axis::Right;
    Quat _defaultLocalRotation;
};

}  // namespace game
