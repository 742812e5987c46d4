/*
 * Lays mines on randomly drawn points, watches them through their shared infos and ends the event
 * once none is left. Clearing forces the remaining ones to explode, unless the event is being
 * destroyed.
 */
#include "game/battle/events/MinesEvent.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(MinesEventData);

void MinesEventData::Describe(Fields& fields) {
    ArenaEventData::Describe(fields);
    fields.Add("Points", Points);
    fields.Add("MinesCount", MinesCount);
    fields.Add("MineData", MineData);
    fields.Require("Prefab", Prefab);
    // An empty list skips this check; each mine then only logs an error, and the next update ends
    // the event.
    if (!Points.empty()) fields.CheckFilled("Points", Points);
}

std::unique_ptr<ArenaEvent> MinesEventData::CreateArenaEvent() const {
    return std::make_unique<MinesEvent>(*this);
}

void MinesEvent::Activate() {
    ArenaEvent::Activate();
    // A copy, from which each used point is taken. With 2 points and a count of 3, two mines are
    // laid and index 2 is logged.
    std::vector<Ref<Object>> freePoints = _data.Points;
    for (int index = 0; index < _data.MinesCount; ++index) {
        if (freePoints.empty()) {
            Log::Error("Not found point for Mine. Index = {}", index);
            continue;
        }
        const auto point = freePoints.begin() + Random().Range(0, static_cast<int>(freePoints.size()));
        CreateMine((*point)->Position());
        freePoints.erase(point);
    }
}

void MinesEvent::Clear(bool onDestroy) {
    ArenaEvent::Clear(onDestroy);
    // The list is emptied before a mine explodes. One that is not yet armed ignores the force and
    // runs on by its own countdown.
    for (const auto& info : std::exchange(_mineInfos, {})) {
        if (!onDestroy && !info->IsUsed && info->Mine) info->Mine->TryUse(/*isForce=*/true);
    }
}

void MinesEvent::OnUpdated(float /*delta*/) {
    _mineInfos.remove_if([](const auto& info) { return info->IsUsed; });
    if (_mineInfos.empty()) Deactivate();
}

void MinesEvent::CreateMine(Vec3 position) {
    Mine& mine = _data.Prefab.Instantiate(position);
    const auto info = std::make_shared<MineInfo>(MineInfo{.Mine = mine});
    mine.Init(_data.MineData, info);
    _mineInfos.push_back(info);
}

}  // namespace game
