#pragma once

#include <optional>

#include "engine/core/Colour.h"
#include "engine/render/Drawable.h"

namespace engine {

class RenderTexture;

struct ScreenRay {
    Vec3 origin;
    Vec3 direction;  ///< Of unit length.
};

/// A perspective view along its object's forward direction. Its conversions need no renderer.
///
/// Screen points are pixels from the lower left corner, and viewport points fractions of the picture from there. The z
/// of both is the distance in front of the camera, negative behind it.
class Camera final : public Component {
public:
    /// The first running camera without a target: the one that the screen shows. Null when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    ScreenRay ScreenPointToRay(Vec2 point) const;

    /// The size of its target, or else of the screen.
    IVec2 PixelSize() const;

    /// Half the width and height of what it sees at a distance of 1.
    Vec2 Spread() const;

    Viewpoint GetViewpoint() const;

    /// World space to clip space.
    Mat4 ViewProjection() const;

    const RenderTexture* Target() const { return _target; }
    /// When there is none, the sky shows.
    const std::optional<Colour>& Background() const { return _background; }
    float ShadowDistance() const { return std::min(_shadowDistance, _far); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 40;  ///< Vertical, in degrees.
    float _near = 1;
    float _far = 150;
    float _shadowDistance = 40;
    const RenderTexture* _target = nullptr;
    std::optional<Colour> _background;
};

}  // namespace engine
