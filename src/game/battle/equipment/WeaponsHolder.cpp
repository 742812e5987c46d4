/*
 * Keeps a unit's weapons and makes sure that the one it shows is also the one its damage and hit
 * effect come from. Weapons are added to a list, and Show picks the first of a type, copies its
 * entry into the current data, writes its values to the unit and then raises the event. The unit's
 * data is optional; without it the weapons are switched but no damage is written.
 */
#include "game/battle/equipment/WeaponsHolder.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/units/UnitData.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

float WeaponData::GetBaseDamage() const {
    return ForceBaseDamage ? *ForceBaseDamage : Weapon->Damage();
}

void WeaponsHolder::AddWeapons(const WeaponTemplates& weapons, Object& point, CloneTargetType cloneTargetType,
                               const ForcedDamages& forceBaseDamages) {
    for (std::size_t index = 0; index < weapons.size(); ++index) {
        // The forced damages are matched by index and may be fewer than the weapons. With three
        // weapons and a list of one entry, 5, the first deals 5 and the other two keep their own
        // damage.
        AddWeapon(weapons[index], point, index < forceBaseDamages.size() ? forceBaseDamages[index] : std::nullopt);
    }
    ShowDefaultWeapon(cloneTargetType);
}

void WeaponsHolder::AddWeapon(const Template<Weapon>& weapon, Object& point, std::optional<float> forceBaseDamage) {
    _weaponDatas.push_back({weapon.Instantiate(&point), forceBaseDamage});
}

void WeaponsHolder::ShowDefaultWeapon(CloneTargetType cloneTargetType) {
    // When both flags are set the attack weapon wins. With neither, no weapon is switched on or
    // off here.
    if (HasFlags(cloneTargetType, CloneTargetType::Clone)) {
        Show(WeaponType::Attack);
    } else if (HasFlags(cloneTargetType, CloneTargetType::MiningObject)) {
        Show(WeaponType::Mining);
    }
}

bool WeaponsHolder::Show(WeaponType type) {
    // Showing the same type again changes nothing and raises no event, so it can be asked for
    // repeatedly.
    if (const Weapon* current = CurrentWeapon(); current && current->WeaponType() == type) return true;
    HideAll();
    _currentData.reset();
    const auto found =
        std::ranges::find(_weaponDatas, type, [](const WeaponData& data) { return data.Weapon->WeaponType(); });
    if (found == _weaponDatas.end()) return true;

    _currentData = *found;
    // The damage is written before the event, so listeners already find the unit's new values.
    UpdateDamage();
    _currentData->Weapon->Owner().SetActive(true);
    OnCurrentWeaponChanged.Raise(*_currentData);
    return true;
}

bool WeaponsHolder::TryAutoShowForPlayer(const PlayerAttackData& playerAttackData) {
    const auto found = std::ranges::find_if(
        _weaponDatas, [&](const WeaponData& data) { return data.Weapon->CanShowForPlayer(playerAttackData); });
    // The find only settles the type. If the second of two attack weapons is the one that reaches
    // a target, the first attack weapon is shown.
    return found != _weaponDatas.end() && Show(found->Weapon->WeaponType());
}

void WeaponsHolder::HideAll() const {
    for (const WeaponData& data : _weaponDatas) data.Weapon->Owner().SetActive(false);
}

void WeaponsHolder::UpdateDamage() const {
    if (!_data || !_currentData) return;
    _data->SetBaseDamage(GetTotalBaseDamage(_currentData->GetBaseDamage()));
    _data->HitEffectData.Effect = _currentData->Weapon->HitEffect();
    _data->HitEffectData.SpawnPoint = _currentData->Weapon->HitPoint();
}

float WeaponsHolder::GetTotalBaseDamage(float baseDamage) const {
    // The player's multiplier applies to a forced damage too: a forced 10 with a multiplier of 1.2
    // gives 12. Other units take the base as it is.
    return _data && _data->IsPlayer() ? Facade::Settings().PlayerDamageMultiplier * baseDamage : baseDamage;
}

void WeaponsHolder::Clear() {
    for (const WeaponData& data : _weaponDatas) {
        // A weapon may already have gone with the armour that it hung under.
        if (data.Weapon) data.Weapon->Owner().Destroy();
    }
    _weaponDatas.clear();
    _currentData.reset();
}

}  // namespace game
