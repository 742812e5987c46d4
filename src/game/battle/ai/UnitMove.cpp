#include "game/battle/ai/UnitMove.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneFields.h"
#include "game/framework/TransformRotator.h"

namespace game {

void UnitMove::Describe(Fields& fields) {
    fields.Require("_transformRotator", _transformRotator);
}

Vec3 UnitMove::GetAttackPosition(Vec3 from) const {
    return _collider->ClosestPoint(from);
}

}  // namespace game
