#pragma once

#include <list>
#include <vector>

#include "game/battle/events/ArenaEvent.h"
#include "game/battle/events/Mine.h"

namespace game {

struct MinesEventData : ArenaEventData {
    void Describe(Fields& fields) override;
    std::unique_ptr<ArenaEvent> CreateArenaEvent() const override;

    std::vector<Ref<Object>> Points;
    int MinesCount = 1;
    game::MineData MineData;
    Template<Mine> Prefab;
};

/// Lays mines on distinct points. It ends when the last has exploded, or sets off those that its time leaves over.
class MinesEvent : public ArenaEvent {
public:
    explicit MinesEvent(const MinesEventData& data) : ArenaEvent(data), _data(data) {}

    void Activate() override;
    void Clear(bool onDestroy) override;

private:
    void OnUpdated(float delta) override;
    void CreateMine(Vec3 position);

    const MinesEventData& _data;
    std::list<std::shared_ptr<MineInfo>> _mineInfos;
};

}  // namespace game
