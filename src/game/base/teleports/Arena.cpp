/*
 * Collects an arena scene's controllers and boss points for other code to reach through the
 * singleton, and starts the controllers when told to.
 */
#include "game/base/teleports/Arena.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/events/ArenaEventController.h"
#include "game/economy/mining/MiningController.h"

namespace game {

REGISTER_KIND(Arena);

void Arena::Describe(Fields& fields) {
    fields.Add("_miningController", _miningController);
    fields.Add("_arenaEventController", _arenaEventController);
    fields.Add("_bossSpawnPoints", _bossSpawnPoints);
    fields.Add("_bossHealthBarPoint", _bossHealthBarPoint);
    fields.Add("_bossPatrolPathDatas", _bossPatrolPathDatas);
}

void Arena::Init() {
    // Either controller may be empty, so each is tested by itself and one can start without the
    // other.
    if (_miningController) _miningController->Init();
    if (_arenaEventController) _arenaEventController->Init();
}

}  // namespace game
