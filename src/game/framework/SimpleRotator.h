#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Spins its object about the world's vertical axis, for ever.
class SimpleRotator : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update(float delta) override;

    float speed = 10;  ///< Degrees per second.
};

}  // namespace game
