#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Pulses its object for ever, on unscaled time. Each pass starts over, so a smooth pulse needs a curve that ends at 0.
class CycleScaleUpObject : public Component {
public:
    void Describe(Fields& fields) override;

    /// Pulses from the present scale.
    void StartCycleScaleUpAndDown();
    void ClearScaleUpAndDown();

private:
    void OnCreate() override;

    float _timeScaleUp = 1;  ///< Seconds for two passes.
    Vec3 _fromScaleUp{1};
    Vec3 _toScaleUp{1.5f};
    Curve _animationCurve;
    bool _onAwake = false;
};

}  // namespace game
