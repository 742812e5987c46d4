#pragma once

#include <memory>

#include "game/battle/equipment/TriggerAnimatorHolder.h"
#include "game/battle/equipment/WeaponsHolder.h"

namespace game {

class IUnitAnimEvents;

/// Dresses a figure in an armour and its weapons.
class ArmorAndWeaponLogic : public IAnimatorHolder, public Tracked {
public:
    void Init(Ref<Object> armorParent, Ref<IUnitAnimEvents> animEvents);

    Animator* GetAnimator() const override { return _triggerAnimatorHolder.GetAnimator(); }
    void SetTrigger(std::string_view name) override { _triggerAnimatorHolder.SetTrigger(name); }

    /// Replaces everything that it wears.
    virtual void SetEquipment(const Template<game::Armor>& armor, const WeaponTemplates& weapons,
                              CloneTargetType cloneTargetType, const ForcedDamages& forceBaseDamages,
                              TriggerAnimationDatas triggerAnimationDatas);
    virtual void SetArmor(const Template<game::Armor>& armor, TriggerAnimationDatas triggerAnimationDatas);
    void ClearOldEquipment();

    const Ref<game::Armor>& Armor() const { return _currentArmor; }
    bool IsRobotArmor() const;

protected:
    WeaponsHolder _weaponsHolder;

private:
    Ref<game::Armor> _currentArmor;
    Ref<Object> _armorParent;
    Ref<IUnitAnimEvents> _animEvents;
    TriggerAnimatorHolder _triggerAnimatorHolder;
};

/// The same for a unit, whose hit points and damage come from what it wears. A new armour fills its health.
class UnitArmorAndWeaponLogic : public ArmorAndWeaponLogic {
public:
    void SetData(std::shared_ptr<UnitData> data);
    void SetArmor(const Template<game::Armor>& armor, TriggerAnimationDatas triggerAnimationDatas) override;
    float GetTotalBaseMaxHp() const;

private:
    std::shared_ptr<UnitData> _data;
};

}  // namespace game
