#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/battle/equipment/Equipment.h"
#include "game/battle/units/CloneTargetType.h"

namespace game {

class UnitData;
struct PlayerAttackData;

/// A weapon that a unit carries.
struct WeaponData {
    float GetBaseDamage() const;

    Ref<game::Weapon> Weapon;
    std::optional<float> ForceBaseDamage;
};

/// A unit's weapons, of which it shows one at a time and takes its damage from that.
class WeaponsHolder : public Tracked {
public:
    /// Without data, as on a figure for show, weapons are only shown.
    void SetData(std::shared_ptr<UnitData> data) { _data = std::move(data); }

    /// Makes them under `point`, and shows the default one.
    void AddWeapons(const WeaponTemplates& weapons, Object& point, CloneTargetType cloneTargetType,
                    const ForcedDamages& forceBaseDamages);
    void AddWeapon(const Template<Weapon>& weapon, Object& point, std::optional<float> forceBaseDamage);
    void ShowDefaultWeapon(CloneTargetType cloneTargetType);

    /// Shows the first weapon of the type, or none when it has no such. Always true.
    bool Show(WeaponType type);

    /// Shows the type of the first weapon that finds a target; false when none does.
    bool TryAutoShowForPlayer(const PlayerAttackData& playerAttackData);
    void HideAll() const;

    void UpdateDamage() const;
    float GetTotalBaseDamage(float baseDamage) const;

    /// Destroys the weapons.
    void Clear();

    const std::optional<WeaponData>& CurrentData() const { return _currentData; }
    bool HasCurrentData() const { return _currentData.has_value(); }
    Weapon* CurrentWeapon() const { return _currentData ? _currentData->Weapon.Get() : nullptr; }

    Event<WeaponData> OnCurrentWeaponChanged;

private:
    std::optional<WeaponData> _currentData;
    std::vector<WeaponData> _weaponDatas;
    std::shared_ptr<UnitData> _data;
};

}  // namespace game
