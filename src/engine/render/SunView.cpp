#include "engine/render/SunView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace engine {
namespace {

/// How far towards the sun, beyond the view, things still cast shadows into it.
constexpr float Headroom = 30;

/// The map's sides are multiples of this many units.
constexpr float SizeStep = 4;

}  // namespace

SunView::SunView(const Camera& camera, Vec3 lightDirection, int resolution) : direction(lightDirection) {
    const Quat toLight = glm::conjugate(LookRotation(direction, Axis::Forward));
    Vec3 low{0};
    Vec3 high{0};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec3 ray = Vec3(corner * camera.Spread(), 1) * camera.ShadowDistance();
        const Vec3 end = toLight * (camera.Owner().Rotation() * ray);
        low = glm::min(low, end);
        high = glm::max(high, end);
    }

    const Vec3 eye = toLight * camera.Position();
    const Vec2 size = glm::floor(Vec2(high - low) / SizeStep + 1.1f) * SizeStep;
    const Vec2 texel = size / static_cast<float>(resolution);
    const Vec2 corner = glm::floor((Vec2(eye + (low + high) / 2.0f) - size / 2.0f) / texel) * texel;
    worldToClip =
        glm::ortho(corner.x, corner.x + size.x, corner.y, corner.y + size.y, eye.z + low.z - Headroom, eye.z + high.z) *
        glm::mat4_cast(toLight);
    texelSize = std::max(texel.x, texel.y);
}

}  // namespace engine
