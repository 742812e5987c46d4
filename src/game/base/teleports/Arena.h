#pragma once

#include <vector>

#include "game/battle/ai/PatrolPath.h"
#include "game/framework/Singleton.h"

namespace game {

class MiningController;
class ArenaEventController;

/// What an arena scene offers to the map that is loaded on top of it.
class Arena : public Singleton<Arena> {
public:
    void Describe(Fields& fields) override;

    void Init();

    /// Empty on an arena without rocks.
    const Ref<game::MiningController>& MiningController() const { return _miningController; }
    /// Empty on an arena without events.
    const Ref<game::ArenaEventController>& ArenaEventController() const { return _arenaEventController; }
    const std::vector<Ref<Object>>& BossSpawnPoints() const { return _bossSpawnPoints; }
    const Ref<Object>& BossHealthBarPoint() const { return _bossHealthBarPoint; }
    const PatrolPathDatas& BossPatrolPathDatas() const { return _bossPatrolPathDatas; }

private:
    Ref<game::MiningController> _miningController;
    Ref<game::ArenaEventController> _arenaEventController;
    std::vector<Ref<Object>> _bossSpawnPoints;
    Ref<Object> _bossHealthBarPoint;
    PatrolPathDatas _bossPatrolPathDatas;
};

}  // namespace game
