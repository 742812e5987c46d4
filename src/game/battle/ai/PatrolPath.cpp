/*
 * Shares patrol paths out among units and tracks each unit's place on its own. AllPatrolPathData
 * looks up a side, its selector picks at random among the least used paths, and the resulting
 * PatrolPath hands out points in turn. Picking a path does not count as using it: only Select and
 * Clear change the number of users, so Select must follow for the next pick to take account of it.
 */
#include "game/battle/ai/PatrolPath.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/framework/Helper.h"

namespace game {

void PatrolPathData::Describe(Fields& fields) {
    fields.Add("PatrolPoints", PatrolPoints);
    fields.CheckFilled("PatrolPoints", PatrolPoints);
}

Vec3 PatrolPath::GetPositionAndUpdate() {
    int usedIndex = 0;
    return GetPositionAndUpdate(usedIndex);
}

Vec3 PatrolPath::GetPositionAndUpdate(int& usedIndex) {
    usedIndex = _currentPointIndex;
    // `at` throws on an empty list, before the remainder below could divide by zero.
    const Vec3 position = _data->PatrolPoints.at(usedIndex)->Position();
    // With 3 points the index runs 0, 1, 2 and back to 0.
    _currentPointIndex = (usedIndex + 1) % static_cast<int>(_data->PatrolPoints.size());
    return position;
}

void PatrolPath::Select() {
    _data->AddUserCount();
    IsFree = false;
}

void PatrolPath::Clear() {
    _data->RemoveUserCount();
    _currentPointIndex = 0;
    IsFree = true;
}

std::shared_ptr<PatrolPathData> PatrolPathDataSelector::GetNextPathAndUpdate() const {
    PatrolPathDatas candidates;
    for (const auto& data : _datas) {
        // Candidates always share one user count. With counts of 2, 1, 3 and 1, the second path
        // ousts the first, the third is passed over and the fourth joins the second.
        if (!candidates.empty() && data->UserCount() < candidates.front()->UserCount()) candidates.clear();
        if (candidates.empty() || data->UserCount() == candidates.front()->UserCount()) candidates.push_back(data);
    }
    const auto* picked = Helper::Random(candidates);
    return picked ? *picked : nullptr;
}

void SidePatrolPathData::Describe(Fields& fields) {
    fields.Require("Side", Side);
    fields.Add("_patrolPathDatas", _patrolPathDatas);
    fields.CheckFilled("_patrolPathDatas", _patrolPathDatas);
}

void AllPatrolPathData::Describe(Fields& fields) {
    fields.Add("Datas", Datas);
}

std::optional<PatrolPath> AllPatrolPathData::GetPath(CloneSide side) const {
    const auto found = std::ranges::find(Datas, side, &SidePatrolPathData::Side);
    if (found != Datas.end()) return PatrolPath(found->Selector().GetNextPathAndUpdate());
    Log::Error("Not found patrolPath by side = {}", NameOf(side));
    return std::nullopt;
}

}  // namespace game
