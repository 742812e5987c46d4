#include "game/battle/units/CloneController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/Fields.h"
#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/ai/CircleNavigation.h"
#include "game/battle/ai/UnitMove.h"
#include "game/framework/Helper.h"

namespace game {

namespace {

bool IsFinite(Vec3 position) {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
}

}  // namespace

REGISTER_KIND(CloneController);

void CloneController::Describe(Fields& fields) {
    fields.Add("_pathData", _pathData);
}

Units& CloneController::ListOf(CloneSide side) {
    const auto found = std::ranges::find(_units, side, &SideUnits::side);
    return found != _units.end() ? found->units : _units.emplace_back(SideUnits{side, {}}).units;
}

template <class Visit>
void CloneController::ForEachOnArenaAgainst(CloneSide side, Visit visit) const {
    for (const SideUnits& others : _units) {
        if (others.side == side) continue;
        for (const auto& unit : others.units) {
            if (unit->IsOnArena()) visit(unit);
        }
    }
}

template <class Visit>
void CloneController::ForEachEnemy(CloneSide side, Visit visit) const {
    ForEachOnArenaAgainst(side, [&](const std::shared_ptr<UnitData>& unit) {
        if (!unit->Health().IsDie()) visit(unit);
    });
}

void CloneController::AddUnit(std::shared_ptr<UnitData> unitData) {
    Units& units = ListOf(unitData->CloneSide());
    units.push_back(std::move(unitData));
    _whereabouts.isKnown = false;
}

void CloneController::RemoveUnit(const UnitData& unitData) {
    Units& units = ListOf(unitData.CloneSide());
    const auto found = std::ranges::find(units, &unitData, &std::shared_ptr<UnitData>::get);
    if (found != units.end()) units.erase(found);
    _whereabouts.isKnown = false;
}

bool CloneController::IsRegistered(const UnitData& unitData) {
    const Units& units = ListOf(unitData.CloneSide());
    return std::ranges::find(units, &unitData, &std::shared_ptr<UnitData>::get) != units.end();
}

int CloneController::GetCount(CloneSide side, CloneTargetType targetType) {
    return static_cast<int>(std::ranges::count_if(
        ListOf(side), [&](const auto& unit) { return HasFlags(unit->CloneTargetType(), targetType); }));
}

int CloneController::GetAoeBossAttackCount() {
    int count = 0;
    for (const CloneSide side : Helper::GetDefaultQuestSides()) {
        count += static_cast<int>(std::ranges::count_if(ListOf(side), &UnitData::IsOnArena));
    }
    return count;
}

std::shared_ptr<UnitData> CloneController::TryGetNearestEnemy(const UnitData& main, float detectDistance,
                                                              bool checkAngle, float angle, bool withPrecision) const {
    if (main.Health().IsDie()) return nullptr;
    const std::shared_ptr<UnitData>* enemy = nullptr;
    if (withPrecision || !UpdateWhereabouts() || !NearestInGrid(main, checkAngle, angle, enemy)) {
        const Vec3 from = main.PositionHolder().GetPosition();
        float best = std::numeric_limits<float>::max();
        ForEachOnArenaAgainst(main.CloneSide(), [&](const std::shared_ptr<UnitData>& unit) {
            // Most are further than the best so far, and then whether they live makes no difference. What a dead one
            // is measured by may be gone, though, so where it might be, that is asked first.
            const bool mayBeGone = withPrecision || !unit->HasPositionHolder();
            if (mayBeGone && unit->Health().IsDie()) return;
            const IPositionHolder& place = unit->PositionHolder();
            const float distance =
                SqrLength((withPrecision ? place.GetAttackPosition(from) : place.GetPosition()) - from);
            if (best < distance || unit->Health().IsDie()) return;
            if (checkAngle && !AIUnitUtils::CheckEnemyInFront(main, *unit, angle)) return;
            enemy = &unit;
            best = distance;
        });
    }
    if (!enemy || AIUnitUtils::AttackSqrMagnitude(main, **enemy) > detectDistance * detectDistance) return nullptr;
    return *enemy;
}

bool CloneController::UpdateWhereabouts() const {
    Whereabouts& known = _whereabouts;
    bool isKnown = UnitMove::TakeMoved(known.moved) && known.isKnown;
    for (const Ref<UnitMove>& move : known.moved) {
        if (!isKnown) break;
        const auto entries =
            std::ranges::equal_range(known.byMove, move.Get(), {}, &std::pair<const UnitMove*, std::uint32_t>::first);
        for (const auto& [mover, index] : entries) {
            const Vec3 position = mover->GetPosition();
            if (!IsFinite(position) || !known.grid.IsInItsCell(index, position)) isKnown = false;
        }
    }
    known.moved.clear();
    if (!isKnown) MapWhereabouts();
    return known.isUsable;
}

void CloneController::MapWhereabouts() const {
    Whereabouts& known = _whereabouts;
    known.placed.clear();
    known.loose.clear();
    known.byMove.clear();
    known.isKnown = true;
    known.isUsable = true;
    std::vector<Vec3> positions;
    std::uint32_t order = 0;
    for (const SideUnits& side : _units) {
        for (const auto& unit : side.units) {
            const auto* move =
                unit->HasPositionHolder() ? dynamic_cast<const UnitMove*>(&unit->PositionHolder()) : nullptr;
            // What is going away may leave no note of it; what another kind places is not noted at all.
            if (!move || move->Owner().IsDoomed()) {
                known.loose.push_back({&unit, nullptr, side.side, order++});
                continue;
            }
            const Vec3 position = move->GetPosition();
            if (!IsFinite(position)) known.isUsable = false;
            known.byMove.emplace_back(move, static_cast<std::uint32_t>(known.placed.size()));
            known.placed.push_back({&unit, const_cast<UnitMove*>(move), side.side, order++});
            positions.push_back(position);
        }
    }
    std::ranges::sort(known.byMove);
    if (known.isUsable) known.grid.Build(positions);
}

bool CloneController::NearestInGrid(const UnitData& main, bool checkAngle, float angle,
                                    const std::shared_ptr<UnitData>*& enemy) const {
    const Whereabouts& known = _whereabouts;
    const Vec3 from = main.PositionHolder().GetPosition();
    // Distances that are not numbers compare with nothing, and only the walk in order gets those right.
    if (!IsFinite(from)) return false;
    std::uint32_t enemyOrder = 0;
    float best = std::numeric_limits<float>::max();
    // The same choice as a walk over the lists in order: the nearest, and of equally near ones the last walked.
    const auto consider = [&](const Placed& placed, Vec3 position) {
        const std::shared_ptr<UnitData>& unit = *placed.unit;
        const float distance = SqrLength(position - from);
        if (best < distance || (distance == best && placed.order < enemyOrder) || unit->Health().IsDie()) return;
        if (checkAngle && !AIUnitUtils::CheckEnemyInFront(main, *unit, angle)) return;
        enemy = &unit;
        enemyOrder = placed.order;
        best = distance;
    };
    for (const Placed& placed : known.loose) {
        const UnitData& unit = **placed.unit;
        if (placed.side == main.CloneSide() || !unit.IsOnArena()) continue;
        // Asking where a living unit is that nothing places any more fails, as the walk in order would.
        if (!unit.HasPositionHolder() && unit.Health().IsDie()) continue;
        const Vec3 position = unit.PositionHolder().GetPosition();
        if (!IsFinite(position)) {
            enemy = nullptr;
            return false;
        }
        consider(placed, position);
    }
    bool isWhole = true;
    known.grid.Nearby(from, best, [&](std::uint32_t index) {
        const Placed& placed = known.placed[index];
        if (placed.side == main.CloneSide() || !(*placed.unit)->IsOnArena()) return;
        // Gone without a word, as what was never switched on goes.
        const UnitMove* move = placed.move.Get();
        if (!move) {
            isWhole = false;
        } else {
            consider(placed, move->GetPosition());
        }
    });
    if (!isWhole) enemy = nullptr;
    return isWhole;
}

Units CloneController::GetEnemies(CloneSide side) const {
    Units enemies;
    ForEachEnemy(side, [&](const std::shared_ptr<UnitData>& unit) { enemies.push_back(unit); });
    return enemies;
}

Targets CloneController::TryGetEnemiesInCone(const UnitData& main, float detectDistance, float angle) const {
    Targets enemies;
    if (main.Health().IsDie()) return enemies;
    ForEachEnemy(main.CloneSide(), [&](const std::shared_ptr<UnitData>& unit) {
        if (AIUnitUtils::InCone(*unit, main, angle, detectDistance)) enemies.push_back(unit);
    });
    return enemies;
}

Units CloneController::GetUnits(TeleportDestinationType teleportDestinationType) const {
    Units found;
    for (const SideUnits& side : _units) {
        std::ranges::copy_if(side.units, std::back_inserter(found), [&](const auto& unit) {
            return unit->TeleportDestinationType() == teleportDestinationType;
        });
    }
    return found;
}

CircleNavigation& CloneController::DroneNavigation() {
    if (!_droneCircleNavigation)
        _droneCircleNavigation = Object::Create("DroneNavigation", &Owner()).Add<CircleNavigation>();
    return *_droneCircleNavigation;
}

}  // namespace game
