/*
 * Moves an object between two points with tweens, either on command, in a time scaled to the
 * distance left, or back and forth on a timer.
 */
#include "game/base/stations/TwoPointsMovement.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(TwoPointsMovement);
REGISTER_KIND(AutoTwoPointsMovement);

void TwoPointsMovementBase::Describe(Fields& fields) {
    fields.Require("_startPoint", _startPoint);
    fields.Require("_endPoint", _endPoint);
    fields.Add("_moveTime", _moveTime);
    fields.Add("_moveCurve", _moveCurve);
}

void TwoPointsMovementBase::MoveTo(const Object& point, float seconds) {
    // Without this the old tween would go on pulling the object while the new one runs.
    Clear();
    _tween = Tween::Move(Owner(), point.Position(), seconds).Eased(_moveCurve);
}

void TwoPointsMovement::Init(float moveTime, const Curve& moveCurve) {
    _moveTime = moveTime;
    _moveCurve = moveCurve;
}

float TwoPointsMovement::GetTime(bool toStart) const {
    const Vec3 start = _startPoint->Position();
    const Vec3 end = _endPoint->Position();
    // With the points 10 apart, a `_moveTime` of 2 and 4 still to go, the move takes 2 * 4 / 10 =
    // 0.8 seconds.
    return _moveTime * (toStart ? GetTimeFactor(start, Position(), end) : GetTimeFactor(end, Position(), start));
}

float TwoPointsMovement::GetTimeFactor(Vec3 toPoint, Vec3 currentPoint, Vec3 prevPoint) {
    const float wholeWay = glm::distance(toPoint, prevPoint);
    return wholeWay > 0 ? glm::distance(toPoint, currentPoint) / wholeWay : 0;
}

void AutoTwoPointsMovement::Restart() {
    // The flag starts as false, so the first call heads for the start point.
    _isStart = !_isStart;
    // The wait is as long as the tween, so the next turn falls due as the object arrives.
    _waitTimeLogic.Start(_moveTime);
    if (_isStart) {
        ToStart();
    } else {
        ToEnd();
    }
}

void AutoTwoPointsMovement::Update(float delta) {
    _waitTimeLogic.TryUpdateWait(delta, [this] { Restart(); });
}

}  // namespace game
