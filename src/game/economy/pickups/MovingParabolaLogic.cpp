/*
 * Moves an object along an arc by elapsed time. MoveTime records the start, the end and the
 * duration, and each DoUpdate works out the position afresh from those, so errors do not add up
 * from step to step. Both ways of starting a flight replace one that is still under way, from
 * wherever the object is then.
 */
#include "game/economy/pickups/MovingParabolaLogic.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Helper.h"

namespace game {

MovingParabolaLogic::MovingParabolaLogic(Object& transform)
    : _transform(transform), _rectTransform(transform.Get<RectTransform>()) {}

std::optional<Vec3> MovingParabolaLogic::TryGetParabola(Vec3 start, Vec3 end, float height, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The added height is zero at both ends and greatest halfway: a height of 2 adds 1.5 at t =
    // 0.25 and 2 at t = 0.5.
    const Vec3 point = glm::mix(start, end, t) + Axis::Up * (4 * height * t * (1 - t));
    return Helper::IsFinite(point) ? std::optional(point) : std::nullopt;
}

void MovingParabolaLogic::MoveTime(Vec3 endPoint, float height, float time) {
    _startPoint = GetPosition();
    _endPoint = endPoint;
    _height = height;
    _timeFlight = time;
    // So that the first step shows the start.
    _curTime = -Time::Delta();
    _isMoveInParabola = true;
}

void MovingParabolaLogic::MoveSpeed(Vec3 endPoint, float height, float speed) {
    // The arc does not lengthen the flight: 10 units at speed 5 take 2 seconds whatever the
    // height.
    MoveTime(endPoint, height, glm::distance(GetPosition(), endPoint) / speed);
}

void MovingParabolaLogic::DoUpdate(float delta, const Action& onEndMoving) {
    if (!_isMoveInParabola) return;
    _curTime += delta;
    // Without a finite point the object stays where it is, but the time still runs on and the
    // flight still ends.
    if (const auto point = TryGetParabola(_startPoint, _endPoint, _height, _curTime / _timeFlight)) SetPosition(*point);
    if (_curTime < _timeFlight) return;
    // Cleared before the callback, so that the callback can start another flight without having it
    // cancelled here.
    _isMoveInParabola = false;
    if (onEndMoving) onEndMoving();
}

Vec3 MovingParabolaLogic::GetPosition() const {
    return _rectTransform ? _rectTransform->AnchoredPosition() : _transform->Position();
}

void MovingParabolaLogic::SetPosition(Vec3 position) const {
    if (_rectTransform) {
        _rectTransform->SetAnchoredPosition(position);
    } else {
        _transform->SetPosition(position);
    }
}

}  // namespace game
