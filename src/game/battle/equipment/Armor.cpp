/*
 * Supplies a unit's hit points and relays its animator's attack events to the listener given in
 * Init. Events that come before a listener is set are dropped.
 */
#include "game/battle/equipment/Armor.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/equipment/UpgradeController.h"

namespace game {

REGISTER_KIND(Armor);
REGISTER_KIND(RobotArmor);

void Armor::Describe(Fields& fields) {
    fields.Add("_hp", _hp);
    fields.Require("_weaponParent", _weaponParent);
    fields.Require("_animator", _animator);
    fields.Add("_balloonBackpackPoint", _balloonBackpackPoint);
}

void Armor::OnAnimationEvent(std::string_view name) {
    // Events with other names are ignored.
    if (name == "AttackAnim") AttackAnim();
    if (name == "EndAttackAnim") EndAttackAnim();
}

void Armor::AttackAnim() {
    if (_animEvents) _animEvents->AttackAnim();
}

void Armor::EndAttackAnim() {
    if (_animEvents) _animEvents->EndAttackAnim();
}

void RobotArmor::Describe(Fields& fields) {
    Armor::Describe(fields);
    fields.Add("_hpMultiplier", _hpMultiplier);
}

float RobotArmor::Hp() const {
    // Worked out on each call and without the armour's own `_hp`: a multiplier of 1.5 and a
    // player's armour of 200 give 300.
    return _hpMultiplier * UpgradeController::Instance().GetCurrentArmor()->Hp();
}

}  // namespace game
