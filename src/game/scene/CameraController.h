#pragma once

#include "game/framework/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

class CameraShaker;

/// Holds the camera through which the map is seen.
class CameraController : public Singleton<CameraController> {
public:
    void Describe(Fields& fields) override;

    void Init();

    /// Throws in a scene that has no controller of its own.
    engine::Camera& Camera() const { return *_camera; }
    game::CameraShaker& CameraShaker() const { return *_cameraShaker; }

private:
    Ref<engine::Camera> _camera;
    Ref<game::CameraShaker> _cameraShaker;
};

}  // namespace game
