/*
 * Gives a weapon that strikes everything in a cone, and keeps a floor mark in the scene while the
 * weapon exists. The weapon's creation and destruction reach Init and Clear through its base
 * class, and these make and remove the mark.
 */
#include "game/battle/equipment/RobotWeapon.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerAttackData.h"
#include "game/battle/units/CloneController.h"
#include "game/framework/Helper.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(RobotCone);
REGISTER_KIND(RobotWeapon);

void RobotCone::Describe(Fields& fields) {
    fields.Add("_meshFilter", _meshFilter);
}

void RobotWeapon::Describe(Fields& fields) {
    BonusWeapon::Describe(fields);
    fields.Require("_robotConePrefab", _robotConePrefab);
}

Targets RobotWeapon::TryFindPlayerAttackTarget(const PlayerAttackData& data, bool checkAngle) const {
    // Without the angle the cone has no meaning, so the base search answers with the nearest
    // target, at most one. That is enough for CanShowForPlayer, which only asks whether the result
    // is empty.
    if (!checkAngle) return BonusWeapon::TryFindPlayerAttackTarget(data, checkAngle);
    return CloneController::Instance().TryGetEnemiesInCone(*data.PlayerData, AttackRadiusWithTolerance(),
                                                           AttackAngle());
}

Targets RobotWeapon::TryFindPlayerMiningTarget(const PlayerAttackData& data, bool checkAngle) const {
    if (!checkAngle) return BonusWeapon::TryFindPlayerMiningTarget(data, checkAngle);
    return Helper::TryGetMiningObjectsInCone(*data.PlayerData, AttackRadiusWithTolerance(), AttackAngle(),
                                             /*withBase=*/true);
}

void RobotWeapon::Init() {
    // The mark is made from the player's data, so the player must exist before this weapon is
    // created.
    _robotCone = CloneFactory::CreateRobotConeGameObject(*GameController::Instance().Player().Data(), _robotConePrefab);
}

void RobotWeapon::Clear() {
    // The mark may be gone before the weapon is, as when both are torn down together.
    if (_robotCone) _robotCone->Destroy();
}

}  // namespace game
