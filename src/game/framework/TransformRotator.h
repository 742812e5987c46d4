#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Turns its object to a rotation over a fixed time.
class TransformRotator : public Component {
public:
    void Describe(Fields& fields) override;

    void SetRotation(Quat newRotation);

    /// Stops where it is.
    void EndRotation() { _isRotate = false; }

private:
    void Update(float delta) override;

    float _speed = 0;  ///< At 1, any turn takes a second.
    bool _isRotate = false;
    Quat _oldRotation;
    Quat _newRotation;
    float _progress = 0;
};

}  // namespace game
