/*
 * Binds one shared HealthRegenLogic to the player's health and data, and puts it into or takes it
 * out of the player's list of regenerations.
 */
#include "game/base/stations/PlayerRegenLogic.h"

#include "game/battle/player/Player.h"
#include "game/battle/units/Health.h"
#include "game/startup/GameController.h"

namespace game {

void PlayerRegenLogic::Init(const RegenData& regenData, Ref<ICanRegen> canRegen, Template<CustomEffect> effect,
                            Object& building) {
    const Player& player = GameController::Instance().Player();
    // The chosen object is both the spawn point and the parent of the effect.
    const Ref<Object> point = player.HealEffectPoint() ? *player.HealEffectPoint() : building;
    _logic->Init(player.Data()->Health(), player.Data(), regenData, canRegen, player.ShowHealPoint(),
                 {.Effect = effect, .SpawnPoint = point, .Parent = point});
}

void PlayerRegenLogic::AddToPlayer() {
    GameController::Instance().Player().HealthRegenLogics().AddLast(_logic);
}

// Removes by the shared pointer, so regenerations lent by other buildings stay in the list.
void PlayerRegenLogic::RemoveFromPlayer() {
    GameController::Instance().Player().HealthRegenLogics().Remove(_logic);
}

}  // namespace game
