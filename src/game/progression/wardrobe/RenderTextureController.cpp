/*
 * Switches the wardrobe's camera on and off, and empties the carousel whenever it goes off.
 */
#include "game/progression/wardrobe/RenderTextureController.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "game/progression/wardrobe/CircleScroll3d.h"

namespace game {

REGISTER_KIND(RenderTextureController);

void RenderTextureController::Describe(Fields& fields) {
    fields.Require("_camera", _camera);
    fields.Require("_circleScroll3D", _circleScroll3D);
}

void RenderTextureController::Init() {
    // This clears the carousel before its own Init, which works because clearing needs neither the
    // slot angle nor the directions.
    StopRender();
    _circleScroll3D->Init();
}

void RenderTextureController::StartRender() {
    _camera->Owner().SetActive(true);
}

void RenderTextureController::StopRender() {
    _circleScroll3D->Clear();
    _camera->Owner().SetActive(false);
}

}  // namespace game
