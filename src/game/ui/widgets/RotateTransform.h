#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Turns its object about its own axes for ever, on unscaled time.
class RotateTransform : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update(float delta) override;

    float speed = 10;  ///< Degrees per second about x.
    float speedZ = 0;
};

}  // namespace game
