#pragma once

#include <deque>
#include <memory>

#include "game/battle/ai/PatrolPath.h"
#include "game/battle/units/UnitData.h"
#include "game/framework/Singleton.h"

namespace game {

class CircleNavigation;

/// The registry of the clones, the bosses and the player, by side. Its searches see only the living on the arena.
///
/// Sides are walked in the order in which they were first used, and each side's units in the order they registered.
class CloneController : public Singleton<CloneController> {
public:
    void Describe(Fields& fields) override;

    void Init() {}

    void AddUnit(std::shared_ptr<UnitData> unitData);
    void RemoveUnit(const UnitData& unitData);
    bool IsRegistered(const UnitData& unitData);
    const Units& GetUnitList(CloneSide side) { return ListOf(side); }

    /// The side's units that attack everything in `targetType`, wherever they are.
    int GetCount(CloneSide side, CloneTargetType targetType);

    /// The units on the arena that are not bosses.
    int GetAoeBossAttackCount();

    /// The nearest enemy whose collider is within `detectDistance`; of equally near ones, the last walked. With
    /// `checkAngle` it must lie less than `angle` degrees off `main`'s forward direction. Nearness is measured to
    /// colliders `withPrecision`, and otherwise between centres.
    std::shared_ptr<UnitData> TryGetNearestEnemy(const UnitData& main, float detectDistance, bool checkAngle,
                                                 float angle, bool withPrecision) const;
    std::shared_ptr<UnitData> TryGetNearestEnemy(const UnitData& main, bool checkAngle = false, float angle = 0) const {
        return TryGetNearestEnemy(main, main.DetectRadius, checkAngle, angle, false);
    }

    Units GetEnemies(CloneSide side) const;
    Targets TryGetEnemiesInCone(const UnitData& main, float detectDistance, float angle) const;

    /// Everyone in that area, a dead player too.
    Units GetUnits(TeleportDestinationType teleportDestinationType) const;

    AllPatrolPathData& PathData() { return _pathData; }
    CircleNavigation& DroneNavigation();

private:
    struct SideUnits {
        CloneSide side;
        Units units;
    };

    Units& ListOf(CloneSide side);
    /// Every unit of the other sides on the arena, living or dead.
    template <class Visit>
    void ForEachOnArenaAgainst(CloneSide side, Visit visit) const;
    /// The living ones of those.
    template <class Visit>
    void ForEachEnemy(CloneSide side, Visit visit) const;

    Ref<CircleNavigation> _droneCircleNavigation;
    AllPatrolPathData _pathData;
    std::deque<SideUnits> _units;
};

}  // namespace game
