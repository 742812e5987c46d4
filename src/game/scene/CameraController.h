#pragma once

#include "game/framework/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

/// Holds the camera through which the map is seen.
class CameraController : public Singleton<CameraController> {
public:
    void Describe(Fields& fields) override;

    /// Throws in a scene that has no controller of its own.
    engine::Camera& Camera() const { return *_camera; }

private:
    Ref<engine::Camera> _camera;
};

}  // namespace game
