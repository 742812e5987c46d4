#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// The mark of an area attack on the floor: its reach, and inside that a circle that grows with the charge.
class AoeCircleVision : public Component {
public:
    void Describe(Fields& fields) override;

    /// `value` is the diameter.
    void UpdateExternalCircle(float value) { Owner().SetLocalScale({value, Owner().LocalScale().y, value}); }

    /// `value` is the part of the whole that it fills.
    void UpdateInsideCircle(float value) { _insideCircle->SetLocalScale(Vec3(value)); }

private:
    Ref<Object> _insideCircle;
};

}  // namespace game
