// Movers of an object between two points.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "game/framework/Prelude.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

/// What the movers share. A new movement takes over from the one under way.
class TwoPointsMovementBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stops it where it is.
    void Clear() { _tween.Cancel(); }

protected:
    explicit TwoPointsMovementBase(float moveTime) : _moveTime(moveTime) {}

    void MoveTo(const Object& point, float seconds);

    Ref<Object> _startPoint;
    Ref<Object> _endPoint;
    float _moveTime;  ///< Seconds for the whole way.
    Curve _moveCurve;

private:
    Tween _tween;
};

/// Goes to either point when told to. A part of the way takes that part of the time.
class TwoPointsMovement : public TwoPointsMovementBase {
public:
    TwoPointsMovement() : TwoPointsMovementBase(0) {}

    void Init(float moveTime, const Curve& moveCurve);
    void ToStart() { MoveTo(*_startPoint, GetTime(/*toStart=*/true)); }
    void ToEnd() { MoveTo(*_endPoint, GetTime(/*toStart=*/false)); }

    float GetTime(bool toStart) const;

    /// The share of the way from `prevPoint` to `toPoint` that is left; 0 when they are one point.
    static float GetTimeFactor(Vec3 toPoint, Vec3 currentPoint, Vec3 prevPoint);
};

/// Goes back and forth for as long as it is enabled.
class AutoTwoPointsMovement : public TwoPointsMovementBase {
public:
    AutoTwoPointsMovement() : TwoPointsMovementBase(1) {}

    /// Turns round.
    void Restart();
    void ToStart() { MoveTo(*_startPoint, _moveTime); }
    void ToEnd() { MoveTo(*_endPoint, _moveTime); }

private:
    void OnCreate() override { Restart(); }
    void OnEnable() override { Restart(); }
    void OnDisable() override { Clear(); }
    void Update(float delta) override;

    WaitTimeLogic _waitTimeLogic;
    bool _isStart = false;
};

}  // namespace game
