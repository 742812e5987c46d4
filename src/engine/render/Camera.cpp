/*
 * Converts between world space and the picture, using the owner's position and rotation. The
 * conversions and the clip matrix all rest on `Spread`, so they agree on where the edges of the
 * view are. Enabling and disabling keep the roster that `Main` searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneFields.h"

namespace engine {
namespace {

/// Screens narrower than this see more above and below, instead of less at the sides.
constexpr float NarrowestAspect = 9.0f / 16;

/// Keeps the screen position of a point beside the camera finite.
constexpr float LeastDepth = 1e-4f;

}  // namespace

// Early, so that other components find the main camera when they are created.
REGISTER_KIND(Camera, .creationOrder = -1000);

Camera* Camera::Main() {
    for (Camera* camera : Roster<Camera>::All()) {
        if (!camera->_target) return camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields.Add("fieldOfView", _fieldOfView);
    fields.Add("near", _near);
    fields.Add("far", _far);
    fields.Add("shadowDistance", _shadowDistance);
    fields.Add("target", _target);
    fields.Add("background", _background);
    fields.Check("fieldOfView", _fieldOfView >= 1 && _fieldOfView <= 170, "must be from 1 to 170 degrees");
    fields.Check("near", _near > 0, "must be above 0");
    fields.Check("far", _far > _near, "must be beyond near");
    fields.Check("shadowDistance", _shadowDistance >= 0, "must not be negative");
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Position());
    // Only the divisor is kept away from 0; the returned z is the true distance. Behind the camera
    // the division mirrors the point, so callers have to look at the sign of z.
    const float depth = std::abs(seen.z) < LeastDepth ? LeastDepth : seen.z;
    return {Vec2(seen) / (Spread() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 offset = (Vec2(point) / Vec2(PixelSize()) * 2.0f - 1.0f) * Spread();
    // The depth is measured along the forward direction, not along the ray, which makes this the
    // inverse of `WorldToScreen`.
    return Position() + Owner().Rotation() * (Vec3(offset, 1) * point.z);
}

ScreenRay Camera::ScreenPointToRay(Vec2 point) const {
    // Any positive depth would give the same direction.
    return {Position(), Normalised(ScreenToWorld({point, _far}) - Position())};
}

IVec2 Camera::PixelSize() const {
    return _target ? IVec2(_target->Size()) : Screen::Size();
}

Vec2 Camera::Spread() const {
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    // At half the narrowest aspect the height doubles, and the width, which is height times
    // aspect, stays what it was at 9:16.
    const float height = std::tan(glm::radians(_fieldOfView) / 2) * std::max(1.0f, NarrowestAspect / aspect);
    return {height * aspect, height};
}

Viewpoint Camera::GetViewpoint() const {
    return {Position(), Owner().Right(), Owner().Up(), Owner().Forward()};
}

Mat4 Camera::ViewProjection() const {
    // The frustum takes its window on the near plane, hence the scaling from distance 1.
    const Vec2 window = Spread() * _near;
    return glm::frustum(-window.x, window.x, -window.y, window.y, _near, _far) *
           glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Position());
}

void Camera::OnEnable() {
    Roster<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Remove(*this);
}

}  // namespace engine
