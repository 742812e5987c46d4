#include "game/scene/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(CameraController);

void CameraController::Describe(Fields& fields) {
    fields.Require("_camera", _camera);
}

}  // namespace game
