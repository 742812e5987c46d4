/*
 * Ties a unit's data, equipment and ability AI together over its life. InitUnit must come before
 * updates have any effect; then Update drives the AI, the trap armor and the unit's own DoUpdate,
 * in that order. Clear drops the death subscription and clears the AI.
 */
#include "game/battle/ai/AbilityUnit.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/units/Health.h"

namespace game {

void AbilityUnit::Describe(Fields& fields) {
    Unit::Describe(fields);
    fields.Add("_abilityDatas", _abilityDatas);
    fields.CheckFilled("_abilityDatas", _abilityDatas);
}

void AbilityUnit::InitUnit(std::shared_ptr<AbilityUnitData> data, const Template<Armor>& armor,
                           const WeaponTemplates& weapons, const ForcedDamages& forceBaseDamages,
                           TriggerAnimationDatas triggerAnimationDatas) {
    _data = std::move(data);
    _died = _data->Health().OnDie.Subscribe([this](const Target&) { OnDie(); });
    InitArmorAndWeaponLogic();
    _armorAndWeaponLogic.SetEquipment(armor, weapons, _data->CloneTargetType(), forceBaseDamages,
                                      triggerAnimationDatas);
    _unitAI.Init(_abilityDatas, _data);
}

void AbilityUnit::Update(float delta) {
    // Until InitUnit has run there is no data to update.
    if (!_data) return;
    _unitAI.DoUpdate(delta);
    _data->Health().TrapArmor().DoUpdate(delta);
    DoUpdate(delta);
}

void AbilityUnit::Perish(float bodyTime) {
    PlayDieEffect();
    StopBuffEffect();
    // The body stays for bodyTime seconds, but without its collider.
    UpdateCollider(false);
    Owner().Destroy(bodyTime);
}

void AbilityUnit::Clear() {
    Unit::Clear();
    // The handler holds this unit's pointer, so it is let go here.
    _died = {};
    _unitAI.Clear();
}

}  // namespace game
