#include "game/base/teleports/Arena.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(Arena);

void Arena::Describe(Fields& fields) {
    fields.Add("_bossSpawnPoints", _bossSpawnPoints);
    fields.Add("_bossHealthBarPoint", _bossHealthBarPoint);
    fields.Add("_bossPatrolPathDatas", _bossPatrolPathDatas);
}

}  // namespace game
