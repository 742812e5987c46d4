/*
 * Writes on a label what the player's current equipment is worth after the player multipliers. The
 * type set on the label picks the figure through ValueOf, which reads the equipment from the
 * upgrade controller. A missing item gives no value, and the label is then emptied. The text is
 * written at the start and again on each upgrade.
 */
#include <optional>
#include <string>

#include "engine/scene/SceneFields.h"
#include "engine/text/WorldText.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/equipment/Weapon.h"
#include "game/framework/Helper.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {
namespace {

enum class UpgradeBuildingType { Weapon, MiningWeapon, Armor };

std::optional<float> PlayerDamage(std::size_t weaponIndex) {
    const WeaponTemplates weapons = UpgradeController::Instance().GetCurrentWeapons();
    // A player with one weapon has no index 1; that yields no value instead of a read past the
    // end.
    if (weaponIndex >= weapons.size()) return std::nullopt;
    return weapons[weaponIndex]->Damage() * Facade::Settings().PlayerDamageMultiplier;
}

std::optional<float> PlayerHp() {
    const Template<Armor> armor = UpgradeController::Instance().GetCurrentArmor();
    if (!armor) return std::nullopt;
    return armor->Hp() * Facade::Settings().PlayerHpMultiplier;
}

std::optional<float> ValueOf(UpgradeBuildingType type) {
    // The order of the current weapons matters: index 0 is taken as the weapon and index 1 as the
    // mining weapon.
    switch (type) {
        case UpgradeBuildingType::Weapon:
            return PlayerDamage(0);
        case UpgradeBuildingType::MiningWeapon:
            return PlayerDamage(1);
        case UpgradeBuildingType::Armor:
            return PlayerHp();
    }
    // Reached only if `type` holds a number outside the enum.
    return std::nullopt;
}

/// A label that shows what the player's unlocked weapon, tool or armour is worth.
class UpgradeBuildingText : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("_type", _type);
        fields.Add("_text", _text);
        fields.Add("_postfix", _postfix);
    }

private:
    void OnStart() override {
        Listen(UpgradeController::Instance().OnUpgrade, [this] { UpdateText(); });
        // The event tells only of upgrades, so the first text has to be written here.
        UpdateText();
    }

    void UpdateText() const {
        if (!_text) return;
        const std::optional<float> value = ValueOf(_type);
        // The fraction is dropped: a damage of 12.5 with a multiplier of 1.5 is 18.75 and shows as
        // 18 before the postfix. Without a value the postfix is left out too.
        _text->SetText(value ? std::to_string(Helper::Truncate(*value)) + _postfix : "");
    }

    UpgradeBuildingType _type = UpgradeBuildingType::Weapon;
    Ref<WorldText> _text;
    std::string _postfix;
};
REGISTER_KIND(UpgradeBuildingText);

}  // namespace
}  // namespace game
