/*
 * Swaps a figure's armour and weapons as one set, and for a unit carries the result over to its
 * health and damage. SetEquipment drives the swap: the old set goes, SetArmor makes the new armour
 * under the parent given to Init, and the weapons are then made under that armour. SetArmor is
 * virtual, so a unit's health is refilled in the middle of that same call. Init must therefore
 * come before any equipment, and for a unit SetData as well.
 */
#include "game/battle/equipment/ArmorAndWeaponLogic.h"

#include "engine/animation/Animator.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/units/UnitData.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

void ArmorAndWeaponLogic::Init(Ref<Object> armorParent, Ref<IUnitAnimEvents> animEvents) {
    _armorParent = armorParent;
    _animEvents = animEvents;
}

void ArmorAndWeaponLogic::SetEquipment(const Template<game::Armor>& armor, const WeaponTemplates& weapons,
                                       CloneTargetType cloneTargetType, const ForcedDamages& forceBaseDamages,
                                       TriggerAnimationDatas triggerAnimationDatas) {
    ClearOldEquipment();
    SetArmor(armor, triggerAnimationDatas);
    _weaponsHolder.AddWeapons(weapons, _currentArmor->WeaponParent(), cloneTargetType, forceBaseDamages);
    // Comes last, when the weapons already hang under the armour, so that the animator is rebound
    // on the finished hierarchy.
    _currentArmor->Animator().Rebind();
}

void ArmorAndWeaponLogic::SetArmor(const Template<game::Armor>& armor, TriggerAnimationDatas triggerAnimationDatas) {
    _currentArmor = armor.Instantiate(&*_armorParent);
    _currentArmor->Init(_animEvents);
    _triggerAnimatorHolder.Init(_currentArmor->Animator(), triggerAnimationDatas);
}

void ArmorAndWeaponLogic::ClearOldEquipment() {
    // The weapons hang under the armour, so they go first, while it is still there.
    _weaponsHolder.Clear();
    if (!_currentArmor) return;
    // It lingers until the frame ends, and must land no more hits.
    _currentArmor->Init(nullptr);
    _currentArmor->Owner().Destroy();
    _currentArmor = nullptr;
}

bool ArmorAndWeaponLogic::IsRobotArmor() const {
    return dynamic_cast<const RobotArmor*>(_currentArmor.Get()) != nullptr;
}

void UnitArmorAndWeaponLogic::SetData(std::shared_ptr<UnitData> data) {
    _data = std::move(data);
    // The links run both ways: the data can reach the holder, and the holder writes the shown
    // weapon's damage and hit effect into the data.
    _data->SetWeaponsHolder(_weaponsHolder);
    _weaponsHolder.SetData(_data);
}

void UnitArmorAndWeaponLogic::SetArmor(const Template<game::Armor>& armor,
                                       TriggerAnimationDatas triggerAnimationDatas) {
    ArmorAndWeaponLogic::SetArmor(armor, triggerAnimationDatas);
    // The maximum must be set before the respawn, which fills health up to it.
    _data->Health().SetBaseMaxHp(GetTotalBaseMaxHp());
    _data->Health().RespawnWithMaxHp();
}

float UnitArmorAndWeaponLogic::GetTotalBaseMaxHp() const {
    // A player's hit points come from the upgrades and not from the armour worn, so a skin does
    // not change them. With 100 from the upgrades and a multiplier of 1.5, the result is 150.
    if (!_data->IsPlayer()) return Armor()->Hp();
    return Facade::Settings().PlayerHpMultiplier * UpgradeController::Instance().GetPlayerHp();
}

}  // namespace game
