/*
 * Builds the screen and the world flight logic from the scene's data when it is created, and
 * registers itself as the instance through which both are reached.
 */
#include "game/ui/hud/FlightItemsController.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/scene/CameraController.h"

namespace game {

REGISTER_KIND(FlightItemsController);

void FlightItemsController::Describe(Fields& fields) {
    fields.Add("WorldFlightItemData", WorldFlightItemData);
    fields.Add("UIFlightItemData", UIFlightItemData);
}

void FlightItemsController::OnCreate() {
    BecomeInstance();
    // The camera is fetched once, here, so CameraController's instance is needed by this time.
    _uiFlightItemsLogic.emplace(UIFlightItemData, CameraController::Instance().Camera());
    _worldFlightItemsLogic.emplace(WorldFlightItemData);
}

}  // namespace game
