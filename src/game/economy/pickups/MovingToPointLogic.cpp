/*
 * Moves an object in a straight line to a target that may itself move, arriving after a fixed time
 * however far the target goes.
 */
#include "game/economy/pickups/MovingToPointLogic.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void MovingToPointLogic::MoveTime(Ref<Object> endPoint, float time) {
    _startPosition = _transform->Position();
    _endPoint = endPoint;
    _endPosition = endPoint ? endPoint->Position() : _startPosition;
    _timeFlight = time;
    // So that the first step shows the start.
    _currentTime = -Time::Delta();
    _isMoving = true;
}

void MovingToPointLogic::DoUpdate(float delta, const Action& onEndMoving) {
    if (!_isMoving) return;
    _currentTime += delta;
    // The last known position is kept for when the target is gone. The mix always runs from the
    // original start: halfway through, a target that moved from 10 to 20 puts the object at 10,
    // not 5.
    if (_endPoint) _endPosition = _endPoint->Position();
    // A flight without a duration goes straight to the end, with no division by zero.
    const float t = _timeFlight > 0 ? std::clamp(_currentTime / _timeFlight, 0.0f, 1.0f) : 1;
    _transform->SetPosition(glm::mix(_startPosition, _endPosition, t));
    if (_currentTime < _timeFlight) return;
    // Cleared first, so that the callback may call MoveTime again.
    _isMoving = false;
    if (onEndMoving) onEndMoving();
}

}  // namespace game
