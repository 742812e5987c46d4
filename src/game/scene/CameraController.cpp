/*
 * Takes the scene's camera and shaker from content, and passes its own `Init` on to the shaker.
 */
#include "game/scene/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/player/CameraShaker.h"

namespace game {

REGISTER_KIND(CameraController);

void CameraController::Describe(Fields& fields) {
    fields.Require("_camera", _camera);
    fields.Add("_cameraShaker", _cameraShaker);
}

void CameraController::Init() {
    _cameraShaker->Init();
}

}  // namespace game
