#include "game/battle/ai/UnitMove.h"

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
    Moves& moves = PerLaunch<Moves>();
    if (moves.HasRoom()) moves.moved.emplace_back(this);
}

void UnitMove::OnDestroy() {
    Moves& moves = PerLaunch<Moves>();
    if (moves.HasRoom()) moves.gone.push_back(this);
}

}  // namespace game
