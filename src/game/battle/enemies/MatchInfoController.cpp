/*
 * Gives the enemy sides their names and looks up any side's name: the player's in the general
 * state, the boss's in the boss controller and the others' in the match record.
 */
#include "game/battle/enemies/MatchInfoController.h"

#include "game/battle/bosses/BossController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"
#include "services/Services.h"
#include "services/device/NameGenerator.h"

namespace game {

REGISTER_KIND(MatchInfoController);

void MatchInfoController::Init() {
    MatchState& match = Facade::State().MatchState;
    if (TimeManager::HasMatch() && match.ValidateForEnemyNames()) return;
    // Renames all sides in the record, even those that already had a name.
    for (auto& [side, enemy] : match.EnemyMatchStates) enemy.Name = services::Services::Current().names->NextName();
}

std::string MatchInfoController::GetName(CloneSide side) const {
    return side == CloneSide::Player ? Facade::State().GeneralState.PlayerName : GetEnemyName(side);
}

std::string MatchInfoController::GetEnemyName(CloneSide side) const {
    if (side == CloneSide::Boss) return BossController::Instance().BossName();
    // A side that the record does not hold makes `at` throw.
    return Facade::State().MatchState.EnemyMatchStates.at(side).Name.value_or("");
}

}  // namespace game
