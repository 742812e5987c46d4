#pragma once

#include "game/battle/equipment/Equipment.h"
#include "game/battle/units/CloneTargetType.h"
#include "game/conditions/UnlockLogic.h"
#include "game/framework/Singleton.h"

namespace game {

/// Decides what the player and the clones wear: nine tracks, each climbing as its conditions are met.
class UpgradeController : public Singleton<UpgradeController> {
public:
    void Describe(Fields& fields) override;

    void Init();

    Template<Armor> GetCurrentArmor() const { return _armor.Current(); }

    /// The weapon, then the mining tool.
    WeaponTemplates GetCurrentWeapons() const;

    // The player's own, which a buff may replace.
    Template<Armor> GetPlayerArmor() const;
    float GetPlayerHp() const;
    WeaponTemplates GetPlayerWeapons() const;

    /// Clones that fight wear what the player has unlocked; miners have tracks of their own.
    Template<Armor> GetCloneArmor(CloneTargetType cloneTargetType) const;
    WeaponTemplates GetCloneWeapons(CloneTargetType cloneTargetType) const;

    Template<Armor> GetBigCloneArmor() const { return _bigCloneArmor.Current(); }
    Template<Armor> GetSmallCloneArmor() const { return _smallCloneArmor.Current(); }
    WeaponTemplates GetBigCloneWeapons() const;
    WeaponTemplates GetSmallCloneWeapons() const;

    /// Empty ones give the player back the unlocked equipment.
    void SetBuffEquip(Template<Armor> armor, WeaponTemplates weapons);
    void NotifyOnUpgrade() { OnUpgrade.Raise(); }

    Event<> OnUpgrade;

private:
    template <class T>
    struct Track {
        Template<T> Current() const { return unlockLogic.CurrentData(); }

        GeneralUnlockData<Template<T>> data;
        UnlockLogic<Template<T>> unlockLogic;
    };

    /// Calls `visit` with each track's field name and the track, in order.
    template <class Visit>
    void ForEachTrack(Visit visit);

    Track<Armor> _armor;
    Track<Weapon> _weapon;
    Track<Weapon> _miningWeapon;
    Track<Armor> _miningCloneArmor;
    Track<Weapon> _miningCloneWeapon;
    Track<Armor> _bigCloneArmor;
    Track<Weapon> _bigCloneWeapon;
    Track<Armor> _smallCloneArmor;
    Track<Weapon> _smallCloneWeapon;
    Template<Armor> _buffArmor;
    WeaponTemplates _buffWeapons;
};

}  // namespace game
