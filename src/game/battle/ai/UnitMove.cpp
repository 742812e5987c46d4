#include "game/battle/ai/UnitMove.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneFields.h"
#include "game/framework/TransformRotator.h"

namespace game {

void UnitMove::Describe(Fields& fields) {
    fields.Require("_transformRotator", _transformRotator);
}

Vec3 UnitMove::GetPosition() const {
    if (!_isPositionKnown) {
        // Told of the next move only once the matrix has been read, which taking the position does.
        const_cast<UnitMove*>(this)->WatchMoves();
        _position = Position();
        _isPositionKnown = true;
    }
    return _position;
}

Vec3 UnitMove::GetAttackPosition(Vec3 from) const {
    return _collider->ClosestPoint(from);
}

}  // namespace game
