#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "game/economy/pickups/IMovingLogic.h"

namespace engine {
class RectTransform;
}

namespace game {

/// A flight in an arc over the straight line to a point. For a rectangle of the interface, the points are anchored
/// positions; for any other object they are in the world.
class MovingParabolaLogic : public IMovingLogic {
public:
    explicit MovingParabolaLogic(Object& transform);

    /// The point at `t`, which is clamped to [0, 1]; nothing when it is not finite.
    static std::optional<Vec3> TryGetParabola(Vec3 start, Vec3 end, float height, float t);

    void MoveTime(Vec3 endPoint, float height, float time);

    /// `speed` is measured along the straight line.
    void MoveSpeed(Vec3 endPoint, float height, float speed);

    bool IsMoving() const override { return _isMoveInParabola; }
    void DoUpdate(float delta, const Action& onEndMoving) override;

private:
    Vec3 GetPosition() const;
    void SetPosition(Vec3 position) const;

    Ref<Object> _transform;
    Ref<RectTransform> _rectTransform;
    bool _isMoveInParabola = false;
    float _timeFlight = 0;
    float _curTime = 0;
    float _height = 0;
    Vec3 _startPoint;
    Vec3 _endPoint;
};

}  // namespace game
