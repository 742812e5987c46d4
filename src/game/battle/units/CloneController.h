#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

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

    /// A registered unit as the grid knows it. `order` rises in the order in which the lists are walked: the side's
    /// place in `_units` above, and below a count that rises as the side's units register.
    struct Placed {
        std::shared_ptr<UnitData> unit;
        Ref<UnitMove> move;
        const UnitMove* mover = nullptr;  ///< Where `move` was, to find it by once it has gone.
        CloneSide side;
        std::uint64_t order;
    };

    /// The index in the grid of each mover there, by its address: a sorted list, as it is looked in for every unit
    /// that moves, and changes only as units come and go.
    class ByMove {
    public:
        std::uint32_t* Find(const UnitMove* move);
        bool Contains(const UnitMove* move) { return Find(move) != nullptr; }
        /// False where the mover is there already.
        bool Add(const UnitMove* move, std::uint32_t index);
        void Remove(const UnitMove* move);
        void Clear() { _entries.clear(); }

    private:
        std::vector<std::pair<const UnitMove*, std::uint32_t>>::iterator LowerBound(const UnitMove* move);

        std::vector<std::pair<const UnitMove*, std::uint32_t>> _entries;
    };

    /// Where the units stand, kept for the nearest-enemy search: those that a `UnitMove` places are in the grid, as
    /// far as its notes of their moves show, and the others are measured every time. Units that come, go and move are
    /// sorted in one by one; it is made again whole only when something is out of the ordinary.
    struct Whereabouts {
        static constexpr std::uint32_t Loose = ~0u;

        bool isKnown = false;   ///< It stands for the lists as they are.
        bool isUsable = false;  ///< No position in the grid is other than a finite number, and none is twice in it.
        std::vector<Placed> placed;  ///< In the grid, by index; a free index has no unit.
        std::vector<std::uint32_t> free;
        std::vector<Placed> loose;
        ByMove byMove;
        std::unordered_map<const UnitData*, std::uint32_t> byUnit;  ///< Each one's index in the grid, or `Loose`.
        std::vector<std::uint32_t> registered;                      ///< By side, how many have come so far.
        /// What a search reads of every unit in the cells that it looks in, so that those too far off to matter cost
        /// no more than this: where its mover placed it when last looked at, and its side as the tag.
        UnitGrid grid;
        float reach = 0;  ///< The furthest that the collider of any unit placed since the grid was laid reaches.
        std::vector<Ref<UnitMove>> moved;
        std::vector<const UnitMove*> gone;
    };

    Units& ListOf(CloneSide side) { return _units[SideIndex(side)].units; }
    /// The side's place in `_units`, where it is added the first time that it is asked for.
    std::size_t SideIndex(CloneSide side);
    /// Brings the grid up to date, and tells whether it can serve a search.
    bool UpdateWhereabouts() const;
    void MapWhereabouts() const;
    /// Sorts a unit that has come at the end of its side into the grid; false where the grid must be made again.
    bool PlaceWhereabouts(const std::shared_ptr<UnitData>& unit, std::size_t side) const;
    /// Takes a unit that has left its side out of the grid; false where the grid must be made again.
    bool ForgetWhereabouts(const UnitData& unit) const;
    /// The search through the grid, which leaves out those too far to be the answer. False, and no `enemy`, where
    /// only the walk in order can tell.
    bool NearestInGrid(const UnitData& main, float detectDistance, bool checkAngle, float angle, bool withPrecision,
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
