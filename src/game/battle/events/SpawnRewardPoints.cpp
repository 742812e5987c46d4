/*
 * Filters the configured points on the first request and keeps the result.
 */
#include "game/battle/events/SpawnRewardPoints.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(SpawnRewardPoints);

void SpawnRewardPoints::Describe(Fields& fields) {
    fields.Add("_points", _points);
}

const std::vector<Ref<Object>>& SpawnRewardPoints::Points() {
    // Done once, so later changes to the configured points are not seen.
    if (!_filledPoints) {
        _filledPoints = _points;
        std::erase_if(*_filledPoints, [](const Ref<Object>& point) { return !point; });
    }
    return *_filledPoints;
}

}  // namespace game
