/*
 * Applies a potion's bonuses to the player on Activate and takes them back on Deactivate. The time
 * left is shown by the PlayerBuffUI singleton, which PlayerWeaponBuff also fills and hides.
 */
#include "game/battle/buffs/PlayerBuff.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/buffs/PlayerBuffUI.h"
#include "game/battle/player/Player.h"
#include "game/scene/CustomEffect.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(PlayerBuffAsset);

void PlayerBuffAsset::Describe(Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Add("AddDamagePercent", AddDamagePercent);
    fields.Add("AddMaxHpPercent", AddMaxHpPercent);
    fields.Add("BuffEffect", BuffEffect);
    fields.Add("BuffIcon", BuffIcon);
}

Event<>& PlayerBuff::OnEnded() {
    // A type local to this function differs from the Ended in PlayerWeaponBuff, so PerLaunch is
    // instantiated separately for the two events.
    struct Ended : Event<> {};
    return PerLaunch<Ended>();
}

void PlayerBuff::Activate() {
    // Goes before SetContent, which draws the remaining time from the record at once.
    StampEndTime();
    Player& player = GameController::Instance().Player();
    player.Data()->SetBuffDamagePercent(Asset().AddDamagePercent);
    if (Asset().AddMaxHpPercent > 0) {
        Health& health = player.Data()->Health();
        // The bonus must be in place before the respawn, or the player would be filled only to the
        // old maximum.
        health.SetBuffMaxHpPercent(Asset().AddMaxHpPercent);
        health.RespawnWithMaxHp();
    }
    player.PlayBuffEffect(Asset().BuffEffect, /*isSave=*/true);
    PlayerBuffUI::Instance().SetContent(Asset(), Asset());
    PlayerBuffUI::Instance().Show();
}

void PlayerBuff::Deactivate() {
    Player& player = GameController::Instance().Player();
    player.Data()->SetBuffDamagePercent(0);
    player.Data()->Health().SetBuffMaxHpPercent(0);
    player.StopBuffEffect();
    PlayerBuffUI::Instance().Hide();
    // Raised last, so that listeners find the bonuses already gone.
    OnEnded().Raise();
}

}  // namespace game
