/*
 * Hands the player a bonus weapon on Activate and takes it back on Deactivate, with the countdown
 * shown in PlayerBuffUI between the two.
 */
#include "game/battle/buffs/PlayerWeaponBuff.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/buffs/PlayerBuffUI.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/player/Player.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(PlayerWeaponBuffAsset);

void PlayerWeaponBuffAsset::Describe(Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Add("BonusWeapon", BonusWeapon);
    fields.Add("BuffUIIcon", BuffUIIcon);
}

Event<>& PlayerWeaponBuff::OnEnded() {
    struct Ended : Event<> {};
    return PerLaunch<Ended>();
}

void PlayerWeaponBuff::Activate() {
    StampEndTime();
    // An asset with no weapon leaves the player's bonus weapon untouched, here and in Deactivate,
    // but still runs its time and shows its icon.
    if (Asset().BonusWeapon) GameController::Instance().Player().SetBonusWeapon(Asset().BonusWeapon);
    PlayerBuffUI::Instance().SetContent(Asset(), Asset());
    PlayerBuffUI::Instance().Show();
}

void PlayerWeaponBuff::Deactivate() {
    // An empty template is what clears the bonus weapon.
    if (Asset().BonusWeapon) GameController::Instance().Player().SetBonusWeapon({});
    PlayerBuffUI::Instance().Hide();
    OnEnded().Raise();
}

}  // namespace game
