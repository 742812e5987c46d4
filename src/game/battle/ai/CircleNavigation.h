#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Moves points round a ring in the air, evenly spaced, for drones to follow.
class CircleNavigation : public Component {
public:
    void Describe(Fields& fields) override;

    Object& CreateDummy();

    /// The point stays where it is, for a drone that is still falling.
    void RemoveDummy(const Object& dummy) { std::erase(_dummies, &dummy); }

private:
    void Update(float delta) override;

    float _radius = 3;
    float _radialSpeed = 25;  ///< Degrees per second.
    float _height = 2;
    std::vector<Ref<Object>> _dummies;
    float _timer = 0;
};

}  // namespace game
