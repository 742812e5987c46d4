/*
 * Checks the player's height on each update and moves a fallen player to a stored point.
 */
#include "game/battle/player/ReturnToFloorController.h"

#include "engine/content/Fields.h"
#include "game/battle/player/Player.h"

namespace game {

REGISTER_KIND(ReturnToFloorController);

void ReturnToFloorController::Describe(Fields& fields) {
    fields.Add("FloorYCoord", FloorYCoord);
}

void ReturnToFloorController::Init(Player& player, const std::optional<Vec3>& returnToFloorPoint) {
    _player = player;
    // The fallback is read once, so moving this object later does not move the return point.
    _returnToFloorPoint = returnToFloorPoint.value_or(Position());
}

void ReturnToFloorController::Update(float /*delta*/) {
    if (_player && _player->WorldPosition().y < FloorYCoord) {
        _player->Data()->PositionHolder().SetPosition(_returnToFloorPoint);
    }
}

}  // namespace game
