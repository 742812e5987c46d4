#pragma once

#include <deque>
#include <memory>

#include "game/battle/ai/PatrolPath.h"
#include "game/battle/units/UnitData.h"
#include "game/battle/units/UnitGrid.h"
#include "game/framework/Singleton.h"

namespace game {

class CircleNavigation;
class UnitMove;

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

    /// A registered unit as the grid knows it. `order` rises in the order in which the lists are walked.
    struct Placed {
        const std::shared_ptr<UnitData>* unit;
        Ref<UnitMove> move;
        CloneSide side;
        std::uint32_t order;
    };

    /// Where the units stand, kept for the nearest-enemy search: those that a `UnitMove` places are in the grid, as
    /// far as its notes of their moves show, and the others are measured every time.
    struct Whereabouts {
        bool isKnown = false;        ///< Nothing has come or gone since it was made.
        bool isUsable = false;       ///< No position in the grid is other than a finite number.
        std::vector<Placed> placed;  ///< In the grid, by index.
        std::vector<Placed> loose;
        std::vector<std::pair<const UnitMove*, std::uint32_t>> byMove;  ///< Sorted, to find a mover's entries.
        UnitGrid grid;
        std::vector<Ref<UnitMove>> moved;
    };

    Units& ListOf(CloneSide side);
    /// Brings the grid up to date, and tells whether it can serve a search.
    bool UpdateWhereabouts() const;
    void MapWhereabouts() const;
    /// The search by centres, through the grid. False, and no `enemy`, where only the walk in order can tell.
    bool NearestInGrid(const UnitData& main, bool checkAngle, float angle,
                       const std::shared_ptr<UnitData>*& enemy) const;
    /// Every unit of the other sides on the arena, living or dead.
    template <class Visit>
    void ForEachOnArenaAgainst(CloneSide side, Visit visit) const;
    /// The living ones of those.
    template <class Visit>
    void ForEachEnemy(CloneSide side, Visit visit) const;

    Ref<CircleNavigation> _droneCircleNavigation;
    AllPatrolPathData _pathData;
    std::deque<SideUnits> _units;
    mutable Whereabouts _whereabouts;
};

}  // namespace game
