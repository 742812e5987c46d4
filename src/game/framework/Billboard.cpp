/*
 * Copies the main camera's forward direction each frame, so labels stay parallel instead of
 * turning towards the camera's position.
 */
#include "game/framework/Billboard.h"

#include "engine/render/Camera.h"

namespace game {

REGISTER_KIND(Billboard);

void Billboard::LateUpdate(float /*delta*/) {
    if (!_camera) _camera = Camera::Main();
    if (_camera) Owner().SetRotation(LookRotation(_camera->Owner().Forward()));
}

}  // namespace game
