#pragma once

#include <string_view>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

class ScaleUpObject;

/// One damage or heal number. It floats away from a place in the world, fades, and destroys itself.
class DamageItemUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the whole part of the count, after its sign.
    void SetContent(Vec3 start, float damageCount, bool isDamage);
    void SetContent(Vec3 start, std::string_view text);

private:
    Routine Move();
    void Place(float age);

    Ref<Label> _text;
    float _lifeTime = 1;  ///< Scaled seconds.
    Ref<ScaleUpObject> _scaleUpObject;
    Curve _moveXCurve;
    Curve _moveYCurve;
    Vec3 _deltaPosition{1};           ///< In the world; its z is not used.
    float _startChangeAlphaTime = 0;  ///< The age at which it begins to fade.
    Ref<CanvasGroup> _canvasGroup;

    Vec3 _startWorldPosition;
};

}  // namespace game
