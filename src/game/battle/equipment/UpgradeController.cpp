/*
 * Picks the equipment for the player and for each kind of clone out of unlock tracks, a skin and a
 * temporary buff. Describe loads the tracks' data, and Init then starts their unlock logic on it.
 * A track's progress, a change of skin and a buff all raise the same OnUpgrade event, after which
 * listeners ask the getters again. Nothing is pushed to the wearers from here.
 */
#include "game/battle/equipment/UpgradeController.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/Weapon.h"
#include "game/progression/wardrobe/SkinsController.h"

namespace game {

REGISTER_KIND(UpgradeController);

namespace {

/// Leaves out the weapons of tracks that have none yet.
WeaponTemplates Given(WeaponTemplates weapons) {
    // An empty template cannot be instantiated, so it is dropped here. The order of the rest
    // stays, but a lone mining tool then moves to index 0.
    std::erase(weapons, Template<Weapon>());
    return weapons;
}

}  // namespace

// Loading and Init both walk this list, so a track left out of it would be neither read nor
// started. The names are the keys in the content.
template <class Visit>
void UpgradeController::ForEachTrack(Visit visit) {
    visit("_armorData", _armor);
    visit("_weaponData", _weapon);
    visit("_miningWeaponData", _miningWeapon);
    visit("_miningCloneArmorData", _miningCloneArmor);
    visit("_miningCloneWeaponData", _miningCloneWeapon);
    visit("_bigCloneArmorData", _bigCloneArmor);
    visit("_bigCloneWeaponData", _bigCloneWeapon);
    visit("_smallCloneArmorData", _smallCloneArmor);
    visit("_smallCloneWeaponData", _smallCloneWeapon);
}

void UpgradeController::Describe(Fields& fields) {
    ForEachTrack([&](std::string_view name, auto& track) { fields.Add(name, track.data); });
    fields.Check("_armorData", static_cast<bool>(_armor.data.Default), "the player needs a Default armour");
}

void UpgradeController::Init() {
    ForEachTrack(
        [this](std::string_view, auto& track) { track.unlockLogic.Init(track.data, [this] { NotifyOnUpgrade(); }); });
    Listen(PlayerSkinsController::Instance().OnCurrentSkinChanged, [this] { NotifyOnUpgrade(); });
}

WeaponTemplates UpgradeController::GetCurrentWeapons() const {
    return Given({_weapon.Current(), _miningWeapon.Current()});
}

Template<Armor> UpgradeController::GetPlayerArmor() const {
    // A buff outranks a skin, and a skin outranks the unlocked armour. The default skin stands for
    // no skin and lets the unlocked armour show.
    if (_buffArmor) return _buffArmor;
    const PlayerSkinData* skin =
        PlayerSkinsController::IsAwake() ? PlayerSkinsController::Instance().CurrentSkin() : nullptr;
    return skin && !skin->Asset.Default ? skin->Asset.Armor : GetCurrentArmor();
}

float UpgradeController::GetPlayerHp() const {
    // The skin is passed over on purpose of balance: it changes the look, while hit points follow
    // the buff or the unlocked armour.
    return (_buffArmor ? _buffArmor : GetCurrentArmor())->Hp();
}

WeaponTemplates UpgradeController::GetPlayerWeapons() const {
    return _buffWeapons.empty() ? GetCurrentWeapons() : _buffWeapons;
}

Template<Armor> UpgradeController::GetCloneArmor(CloneTargetType cloneTargetType) const {
    return HasFlags(cloneTargetType, CloneTargetType::Clone) ? _armor.Current() : _miningCloneArmor.Current();
}

WeaponTemplates UpgradeController::GetCloneWeapons(CloneTargetType cloneTargetType) const {
    // Both kinds of clone carry the player's main weapon, and only the tool differs. Any type with
    // the Clone flag gets the player's own tool, even if it has other flags too.
    const Track<Weapon>& tool = HasFlags(cloneTargetType, CloneTargetType::Clone) ? _miningWeapon : _miningCloneWeapon;
    return Given({_weapon.Current(), tool.Current()});
}

WeaponTemplates UpgradeController::GetBigCloneWeapons() const {
    return Given({_bigCloneWeapon.Current()});
}

WeaponTemplates UpgradeController::GetSmallCloneWeapons() const {
    return Given({_smallCloneWeapon.Current()});
}

void UpgradeController::SetBuffEquip(Template<Armor> armor, WeaponTemplates weapons) {
    // Both parts are in place before the event, so listeners never see the new armour with the old
    // weapons. Each part falls back by itself: a buff with armour but no weapons leaves the
    // unlocked weapons in hand.
    _buffArmor = armor;
    _buffWeapons = std::move(weapons);
    NotifyOnUpgrade();
}

}  // namespace game
