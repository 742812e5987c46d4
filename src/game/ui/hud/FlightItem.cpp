/*
 * Moves an object along an arc from a fixed start to a live end point. MoveInParabola stores the
 * flight, and Update does nothing until then.
 */
#include "game/ui/hud/FlightItem.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace game {

REGISTER_KIND(FlightItem);

void FlightItem::Describe(Fields& fields) {
    fields.Add("delayToDestroy", delayToDestroy);
}

void FlightItem::MoveInParabola(Vec3 start, Object& end, float height, float time) {
    _isMoveInParabola = true;
    _startPoint = start;
    _endPoint = end;
    _height = height;
    _timeFlight = time;
    // One frame below zero, so an Update in this same frame brings the clock to about 0 and the
    // flight begins at its start.
    _currentTime = -Time::Delta();
}

void FlightItem::Update(float delta) {
    if (!_isMoveInParabola) return;
    if (!_endPoint) return Owner().Destroy();
    _currentTime += delta;
    const float progress = Clamp01(_currentTime / _timeFlight);
    // Zero at both ends and `_height` halfway: for a height of 2, progress 0.25 gives 1.5 and 0.5
    // gives 2.
    const float rise = 4 * _height * progress * (1 - progress);
    Owner().SetPosition(Lerp(_startPoint, _endPoint->Position(), progress) + Axis::Up * rise);
    if (_currentTime >= _timeFlight) Owner().Destroy();
}

}  // namespace game
