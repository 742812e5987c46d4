#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

/// Slides a label in the world down the screen, at its own depth, so that its top stays under `_rect`, a rectangle of
/// the screen's interface, rather than behind it. It slides no further than `_maxSlide` from where it stands: once its
/// spot is further away than that, it gives back three times what its spot is beyond it, so that on the screen it
/// rises four times as fast as its spot, and soon leaves by the top. Meant for a label that also faces the camera.
class KeepBelowRect : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void LateUpdate(float delta) override;
    /// How far down the screen, in world units, the label has to go to clear `_rect`, when it stands at `rest`.
    float SlideToClear(const Camera& camera, Vec3 rest) const;

    Ref<RectTransform> _rect;
    float _maxSlide = 0;  ///< World units.

    Ref<Camera> _camera;   ///< Found on first use: an arena's labels are created before the map's camera.
    Vec3 _restPosition{};  ///< In the parent's space: where the label stands when nothing covers it.
};

}  // namespace game
