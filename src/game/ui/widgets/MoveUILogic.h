#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

struct MoveUILogicData {
    float Distance = 220;  ///< In canvas units, so that it looks the same on every screen.
    float LifeTime = 1;    ///< Unscaled seconds.
    Curve MoveCurve;
};

/// Lets something on a canvas rise from a point.
class MoveUILogic {
public:
    /// The motion is a tween of `moveObject`. Until it is given a position, it starts from where it is now.
    void Init(const MoveUILogicData& data, Object& moveTransform, Object& moveObject);

    void StartMove(Vec3 position);
    void StartMove();
    void Clear();

private:
    MoveUILogicData _data;
    Ref<Object> _moveTransform;
    Ref<Object> _moveObject;
    Vec3 _startPosition;
};

}  // namespace game
