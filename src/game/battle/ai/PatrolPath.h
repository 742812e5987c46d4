// The rounds that units walk when they have nothing to fight, and how they are shared out.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/units/CloneSide.h"
#include "game/framework/Prelude.h"

namespace game {

class PatrolPathData {
public:
    void Describe(Fields& fields);

    int UserCount() const { return _userCount; }
    void AddUserCount() { ++_userCount; }
    void RemoveUserCount() { _userCount = std::max(_userCount - 1, 0); }

    std::vector<Ref<Object>> PatrolPoints;  ///< In walking order; content gives at least one.

private:
    int _userCount = 0;
};

using PatrolPathDatas = std::vector<std::shared_ptr<PatrolPathData>>;

/// One unit's progress along a path.
class PatrolPath {
public:
    explicit PatrolPath(std::shared_ptr<PatrolPathData> data) : _data(std::move(data)) {}

    /// The next point, going round for ever.
    Vec3 GetPositionAndUpdate();
    Vec3 GetPositionAndUpdate(int& usedIndex);

    /// Counts its unit among the path's users.
    void Select();

    /// Gives the path back.
    void Clear();

    bool IsFree = true;

private:
    std::shared_ptr<PatrolPathData> _data;
    int _currentPointIndex = 0;
};

class PatrolPathDataSelector {
public:
    explicit PatrolPathDataSelector(std::span<const std::shared_ptr<PatrolPathData>> datas) : _datas(datas) {}

    /// Any of the paths with the fewest users; null when there is none.
    std::shared_ptr<PatrolPathData> GetNextPathAndUpdate() const;

private:
    std::span<const std::shared_ptr<PatrolPathData>> _datas;
};

class SidePatrolPathData {
public:
    void Describe(Fields& fields);

    PatrolPathDataSelector Selector() const { return PatrolPathDataSelector(_patrolPathDatas); }

    CloneSide Side = CloneSide::None;

private:
    PatrolPathDatas _patrolPathDatas;
};

struct AllPatrolPathData {
    void Describe(Fields& fields);

    /// Nothing, with a logged error, for a side without paths.
    std::optional<PatrolPath> GetPath(CloneSide side) const;

    std::vector<SidePatrolPathData> Datas;
};

}  // namespace game
