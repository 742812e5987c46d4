/*
 * Turns the object by `speed * delta` each frame, multiplied on the left so that the axis stays
 * the world's.
 */
#include "game/framework/SimpleRotator.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(SimpleRotator);

void SimpleRotator::Describe(Fields& fields) {
    fields.Add("speed", speed);
}

void SimpleRotator::Update(float delta) {
    Owner().SetRotation(AngleAxis(speed * delta, Axis::Up) * Owner().Rotation());
}

}  // namespace game
