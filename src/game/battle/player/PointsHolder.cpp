/*
 * Steps a wrapping index through a list of points.
 */
#include "game/battle/player/PointsHolder.h"

#include "engine/scene/SceneFields.h"

namespace game {

void PointsHolder::Describe(Fields& fields) {
    fields.Add("_points", _points);
}

Ref<Object> PointsHolder::GetNextPoint() {
    if (_points.empty()) return nullptr;
    // From -1, three points give 0, 1, 2, then 0 again.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_points.size());
    return _points[_currentIndex];
}

}  // namespace game
