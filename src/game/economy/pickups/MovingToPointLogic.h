#pragma once

#include "engine/scene/Object.h"
#include "game/economy/pickups/IMovingLogic.h"

namespace game {

/// A straight flight that homes in on another object. If that one goes, the flight ends where it was last seen.
class MovingToPointLogic : public IMovingLogic {
public:
    explicit MovingToPointLogic(Object& transform) : _transform(transform) {}

    void MoveTime(Ref<Object> endPoint, float time);

    bool IsMoving() const override { return _isMoving; }
    void DoUpdate(float delta, const Action& onEndMoving) override;

private:
    Ref<Object> _transform;
    bool _isMoving = false;
    float _currentTime = 0;
    float _timeFlight = 0;
    Vec3 _startPosition;
    Ref<Object> _endPoint;
    Vec3 _endPosition;
};

}  // namespace game
