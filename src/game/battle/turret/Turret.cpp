/*
 * Puts a turret together from its mover, aim line and equipment, always on the player's side, with
 * the health record its owner passes in.
 */
#include "game/battle/turret/Turret.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/turret/TurretMove.h"
#include "game/battle/turret/WeaponAimEffect.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

REGISTER_KIND(Turret);

void Turret::Describe(Fields& fields) {
    AbilityUnit::Describe(fields);
    fields.Require("_turretMove", _turretMove);
    fields.Require("_weaponAimEffect", _weaponAimEffect);
}

void Turret::Init(CloneTargetType cloneTargetType, const Template<Armor>& armor, const WeaponTemplates& weapons,
                  std::shared_ptr<Health> health) {
    Validate();
    // The mover gets its collider before InitUnit, since the record built there is handed this
    // same mover.
    _turretMove->Init(_moveCollider);
    InitUnit(std::make_shared<TurretAIData>(std::move(health), *_turretMove, &_armorAndWeaponLogic, CloneSide::Player,
                                            cloneTargetType, _weaponAimEffect),
             armor, weapons, {}, Facade::Settings().TurretTriggerAnimationDatas);
}

}  // namespace game
