/*
 * Turns the object a little further each frame by multiplying a small rotation onto its local one.
 */
#include "game/ui/widgets/RotateTransform.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace game {

REGISTER_KIND(RotateTransform);

void RotateTransform::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("speedZ", speedZ);
}

void RotateTransform::Update(float /*delta*/) {
    const Quat turn = Euler(Vec3(speed, 0, speedZ) * Time::UnscaledDelta());
    // Normalising each frame keeps rounding errors from building up in the product.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
}

}  // namespace game
