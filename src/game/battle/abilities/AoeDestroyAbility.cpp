/*
 * Lights a short fuse beside an enemy, then damages the area and the unit itself. Play starts the
 * wait, DoUpdate advances it, and Explode runs when it is over.
 */
#include "game/battle/abilities/AoeDestroyAbility.h"

#include "engine/content/Fields.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/framework/TransformRotator.h"

namespace game {

REGISTER_KIND(AoeDestroyAbilityData);

void AoeDestroyAbilityData::Describe(Fields& fields) {
    fields.Add("Delay", Delay);
    fields.Require("TriggerName", TriggerName);
    fields.Add("DamageInRadiusData", DamageInRadiusData);
}

std::unique_ptr<Ability> AoeDestroyAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<AoeDestroyAbility>(ai, *this);
}

bool AoeDestroyAbility::CanAttack() const {
    return IsAlive() && EnemyData().HasEnemy() && Data().IsNearEnemy();
}

void AoeDestroyAbility::Play() {
    SetTrigger(_data.TriggerName);
    _isPlaying = true;
    // Drops a wait left from an earlier play, so the fuse starts at its full length.
    _waitTimeLogic.Clear();
    _waitTimeLogic.Start(_data.Delay);
    TurnToEnemy();
}

void AoeDestroyAbility::DoUpdate(float delta) {
    _waitTimeLogic.TryUpdateWait(delta, [this] { Explode(); });
}

void AoeDestroyAbility::Clear(bool onDestroy) {
    if (!onDestroy) Data().TransformRotator().EndRotation();
}

void AoeDestroyAbility::Explode() {
    _isPlaying = false;
    // A unit killed while the fuse burned does no damage.
    if (!IsAlive()) return;
    _inRadiusDamageRule.Damage({.CenterPoint = Data().PositionHolder().GetPosition()});
    // Takes exactly the health that is left, read after the area damage: a unit with 40 takes 40.
    _yourselfDamageRule.Damage({.From = Data().Shared(), .Damage = Data().Health().CurrentHp()});
}

}  // namespace game
