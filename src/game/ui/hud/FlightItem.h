#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// An item that flies through the world in an arc, and is destroyed when it lands.
class FlightItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// It follows an end that moves, and goes with one that is destroyed. `time` is in scaled seconds.
    void MoveInParabola(Vec3 start, Object& end, float height, float time);

private:
    void OnCreate() override { Owner().Destroy(delayToDestroy); }
    void Update(float delta) override;

    float delayToDestroy = 10;  ///< Seconds after which it goes, landed or not.

    bool _isMoveInParabola = false;
    Vec3 _startPoint;
    Ref<Object> _endPoint;
    float _height = 0;
    float _timeFlight = 0;
    float _currentTime = 0;
};

}  // namespace game
