/*
 * Each frame blends the target's scale between two limits by the squared distance from the end
 * point to the player.
 */
#include "game/ui/widgets/UIScaler.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/player/Player.h"
#include "game/framework/Helper.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(UIScaler);

void UIScaler::Describe(Fields& fields) {
    fields.Add("_minScale", _minScale);
    fields.Add("_maxScale", _maxScale);
    fields.Add("_minDistance", _minDistance);
    fields.Add("_maxDistance", _maxDistance);
    fields.Require("_scaleTarget", _scaleTarget);
    fields.Add("_endPoint", _endPoint);
}

void UIScaler::FollowPlayer() {
    // Until the game controller is awake there is no player to ask, so the scale stays as it is.
    if (GameController::IsAwake()) UpdateScale(GameController::Instance().Player().WorldPosition());
}

void UIScaler::UpdateScale(Vec3 playerPosition) {
    if (!_endPoint) return;
    // Left squared to match the limits: limits of 100 and 400 stand for 10 and 20 units.
    const float sqrDistance = SqrLength(_endPoint->Position() - playerPosition);
    const float farness = Helper::GetLerpDelta(sqrDistance, _minDistance, _maxDistance);
    _scaleTarget->SetLocalScale(Lerp(_minScale, _maxScale, farness));
}

}  // namespace game
