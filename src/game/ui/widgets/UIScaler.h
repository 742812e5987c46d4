#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Sizes a part of the interface by how far a point in the world is from the player.
class UIScaler : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Object* endPoint) { _endPoint = endPoint; }

    /// Nothing without an end point.
    void UpdateScale(Vec3 playerPosition);

private:
    void OnEnable() override { FollowPlayer(); }
    void Update(float /*delta*/) override { FollowPlayer(); }
    void FollowPlayer();

    Vec3 _minScale{1};        ///< At `_minDistance` and nearer.
    Vec3 _maxScale{1};        ///< At `_maxDistance` and farther.
    float _minDistance = 10;  ///< Both limits are squared distances.
    float _maxDistance = 10;
    Ref<Object> _scaleTarget;
    Ref<Object> _endPoint;
};

}  // namespace game
