#pragma once

#include "game/framework/Singleton.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class CircleScroll3d;

/// The wardrobe's carousel and the camera that films it, which runs only while the wardrobe shows.
class RenderTextureController : public Singleton<RenderTextureController> {
public:
    void Describe(Fields& fields) override;

    void Init();
    void StartRender();

    /// Also empties the carousel.
    void StopRender();

    CircleScroll3d& CircleScroll() const { return *_circleScroll3D; }

private:
    Ref<Camera> _camera;
    Ref<CircleScroll3d> _circleScroll3D;
};

}  // namespace game
