/*
 * Swaps the player's equipment for a robot's and ties the buff to the player's own health. The
 * record's Value carries the hit points, so an interrupted robot comes back with what it had left.
 */
#include "game/battle/buffs/RobotBuff.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/player/Player.h"
#include "game/scene/CustomEffect.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(RobotBuffAsset);

void RobotBuffAsset::Describe(Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Require("Armor", Armor);
    fields.Add("Weapons", Weapons);
    fields.Add("SpawnEffect", SpawnEffect);
    fields.Add("RegenData", RegenData);
    fields.Add("DestroyEffect", DestroyEffect);
    fields.Check("RegenData", RegenData.RegenCount != 0, "its RegenCount must not be 0");
}

bool RobotBuff::IsFinished() const {
    return !_player || _player->Data()->Health().IsDie();
}

void RobotBuff::Activate() {
    _player = GameController::Instance().Player();
    // Ended before the robot's gear goes on, so that their cleanup does not undo it.
    BuffController::Instance().EndAllPlayerBuffs();
    UpgradeController::Instance().SetBuffEquip(Asset().Armor, Asset().Weapons);

    Health& health = _player->Data()->Health();
    // A positive Value is a robot being resumed. Otherwise it is new, and its starting hit points
    // are read after the equipment has changed.
    if (_state->Value > 0) {
        health.Respawn(_state->Value);
    } else {
        _state->Value = health.CurrentHp();
    }
    // Subscribed only now, because a health change caused by the new equipment would overwrite the
    // saved Value before it was used.
    KeepHpInRecord(health);
    _player->PlayBuffEffect(Asset().SpawnEffect, /*isSave=*/false);
    StartRegen();
}

void RobotBuff::StartRegen() {
    RegenData regenData = Asset().RegenData;
    // Turns a number of steps into hit points per step: armour of 500 with a count of 10 gives 50,
    // and with -10 it drains 50. The check in Describe keeps zero out of this division.
    regenData.RegenCount = Asset().Armor->Hp() / regenData.RegenCount;
    _healthRegenLogic->Init(_player->Data()->Health(), _player->Data(), std::move(regenData), this,
                            _player->ShowHealPoint(), {});
    _player->HealthRegenLogics().AddLast(_healthRegenLogic);
}

void RobotBuff::Deactivate() {
    UpgradeController::Instance().SetBuffEquip({}, {});
    // The equipment is reset even when the player object is gone; the rest needs it.
    if (!_player) return;
    _healthChanges.Unsubscribe();
    _player->HealthRegenLogics().Remove(_healthRegenLogic);
    _player->PlayBuffEffect(Asset().DestroyEffect, /*isSave=*/false);
}

}  // namespace game
