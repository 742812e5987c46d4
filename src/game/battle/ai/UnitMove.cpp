#include "game/battle/ai/UnitMove.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Launch.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneFields.h"
#include "game/framework/TransformRotator.h"

namespace game {

namespace {

/// More than this between two looks, and it is quicker to look at everyone again.
constexpr std::size_t MostNoted = 4096;

struct Moves {
    std::vector<Ref<UnitMove>> moved;
    std::vector<const UnitMove*> gone;  ///< Only compared, never followed.
    bool lost = false;                  ///< Some were not noted.

    /// Whether there is room for one more note; when there is not, none is kept.
    bool HasRoom() {
        if (lost) return false;
        if (moved.size() + gone.size() < MostNoted) return true;
        moved.clear();
        gone.clear();
        lost = true;
        return false;
    }
};

}  // namespace

void UnitMove::Describe(Fields& fields) {
    fields.Require("_transformRotator", _transformRotator);
}

void UnitMove::Init(Ref<Collider> collider) {
    _collider = collider;
    _isColliderOnObject = collider && &collider->Owner() == &Owner();
    _isReachKnown = false;
    _isAttackPositionKnown = false;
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
    // An attacker asks whether this is within its reach and then runs to it, from where it stands, and others ask as
    // they look for their nearest enemy. The answer depends only on the point asked from and on where the collider
    // is, which is where the object puts it while the collider is on the object: so it holds until the object moves.
    // Only while the position is known is the next move sure to be told, as it is then watched and its matrix read.
    // The point is compared bit for bit, as the answer may keep the sign of a zero.
    if (_isAttackPositionKnown && std::memcmp(&from, &_attackFrom, sizeof(Vec3)) == 0) return _attackPosition;
    const Vec3 position = _collider->ClosestPoint(from);
    if (_isPositionKnown && _isColliderOnObject) {
        _attackFrom = from;
        _attackPosition = position;
        _isAttackPositionKnown = true;
    }
    return position;
}

float UnitMove::Reach() const {
    // Only a collider on this object keeps its place about the position as the object moves. Which object holds it was
    // found in `Init`, as a component never changes objects: asked again for every unit that moved, it would read the
    // collider itself each time.
    if (!_isColliderOnObject || !_collider) return std::numeric_limits<float>::infinity();
    const glm::mat3 axes(Owner().Matrix());
    const glm::mat3 shape = glm::transpose(axes) * axes;
    // Turning leaves the shape alone but for rounding, which is far below the slack that searches leave.
    const auto isAlike = [&] {
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) {
                const float was = _reachShape[column][row];
                if (!(std::abs(shape[column][row] - was) <= 1e-5f * (1 + std::abs(was)))) return false;
            }
        }
        return true;
    };
    if (!_isReachKnown || !isAlike()) {
        const Volume volume = _collider->WorldVolume();
        _reach =
            std::sqrt(SqrLength(volume.centre - GetPosition())) + std::sqrt(SqrLength(volume.half)) + volume.radius;
        if (!std::isfinite(_reach)) _reach = std::numeric_limits<float>::infinity();
        _reachShape = shape;
        _isReachKnown = true;
    }
    return _reach;
}

bool UnitMove::TakeMoved(std::vector<Ref<UnitMove>>& moved, std::vector<const UnitMove*>& gone) {
    Moves& moves = PerLaunch<Moves>();
    moved.swap(moves.moved);
    moves.moved.clear();
    gone.swap(moves.gone);
    moves.gone.clear();
    return !std::exchange(moves.lost, false);
}

void UnitMove::OnMoved() {
    _isPositionKnown = false;
    _isAttackPositionKnown = false;
    Moves& moves = PerLaunch<Moves>();
    if (moves.HasRoom()) moves.moved.emplace_back(this);
}

void UnitMove::OnDestroy() {
    Moves& moves = PerLaunch<Moves>();
    if (moves.HasRoom()) moves.gone.push_back(this);
}

}  // namespace game
