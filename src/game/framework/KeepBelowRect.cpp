#include "game/framework/KeepBelowRect.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_KIND(KeepBelowRect);

void KeepBelowRect::Describe(Fields& fields) {
    fields.Add("_rect", _rect);
    fields.Add("_maxSlide", _maxSlide);
    fields.Check("_maxSlide", _maxSlide >= 0, "must not be below 0");
}

void KeepBelowRect::OnStart() {
    _restPosition = Owner().LocalPosition();
}

void KeepBelowRect::LateUpdate(float /*delta*/) {
    if (!_camera) _camera = Camera::Main();
    if (!_camera || !_rect) return;

    const Object* parent = Owner().Parent();
    const Vec3 rest = parent ? parent->ToWorld(_restPosition) : _restPosition;
    Owner().SetPosition(rest - _camera->Owner().Up() * SlideToClear(*_camera, rest));
}

float KeepBelowRect::SlideToClear(const Camera& camera, Vec3 rest) const {
    const auto* rectangle = Owner().Get<RectTransform>();
    if (!rectangle) return 0;
    // The label faces the camera, so its top edge lies straight up the screen from its pivot, at the same depth.
    const Vec3 topOffset = Owner().ToWorld({0, rectangle->LocalRect().max.y, 0}) - Owner().Position();
    const Vec3 top = camera.WorldToScreen(rest + topOffset);
    if (top.z <= 0) return 0;

    const float over = top.y - _rect->ScreenRect().min.y;
    if (over <= 0) return 0;
    const float pixelsPerUnit = static_cast<float>(camera.PixelSize().y) / (2 * camera.Spread().y * top.z);
    // Past its limit it gives the slide back three times as fast as it took it, so that it soon leaves by the top
    // rather than stand behind the rectangle after all.
    const float slide = over / pixelsPerUnit;
    return slide <= _maxSlide ? slide : std::max(_maxSlide - 3 * (slide - _maxSlide), 0.0f);
}

}  // namespace game
