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

/// Where a unit comes in the walk over the lists.
std::uint64_t WalkOrder(std::size_t side, std::uint32_t place) {
    return (static_cast<std::uint64_t>(side) << 32) | place;
}

/// What places the unit, unless it is another kind or going away: what is going away may leave no note of its moves.
/// One that has not been created would leave none of its going either.
UnitMove* MoverOf(const UnitData& unit) {
    auto* move = unit.HasPositionHolder() ? dynamic_cast<UnitMove*>(&unit.PositionHolder()) : nullptr;
    return move && move->IsCreated() && !move->Owner().IsDoomed() ? move : nullptr;
}

}  // namespace

REGISTER_KIND(CloneController);

void CloneController::Describe(Fields& fields) {
    fields.Add("_pathData", _pathData);
}

std::size_t CloneController::SideIndex(CloneSide side) {
    const auto found = std::ranges::find(_units, side, &SideUnits::side);
    if (found != _units.end()) return static_cast<std::size_t>(found - _units.begin());
    _units.push_back(SideUnits{side, {}});
    return _units.size() - 1;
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
    const std::size_t side = SideIndex(unitData->CloneSide());
    _units[side].units.push_back(unitData);
    Whereabouts& known = _whereabouts;
    if (known.isKnown && !(known.isUsable && PlaceWhereabouts(unitData, side))) known.isKnown = false;
}

void CloneController::RemoveUnit(const UnitData& unitData) {
    Units& units = ListOf(unitData.CloneSide());
    const auto found = std::ranges::find(units, &unitData, &std::shared_ptr<UnitData>::get);
    if (found == units.end()) return;
    units.erase(found);
    Whereabouts& known = _whereabouts;
    if (known.isKnown && !(known.isUsable && ForgetWhereabouts(unitData))) known.isKnown = false;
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
    if (!UpdateWhereabouts() || !NearestInGrid(main, detectDistance, checkAngle, angle, withPrecision, enemy)) {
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
    bool isKnown = UnitMove::TakeMoved(known.moved, known.gone) && known.isKnown;
    // A grid that cannot serve is not kept up, and is made again once anything changes.
    if (!known.isUsable && !(known.moved.empty() && known.gone.empty())) isKnown = false;
    for (const UnitMove* gone : known.gone) {
        if (known.byMove.Contains(gone)) isKnown = false;
    }
    for (const Ref<UnitMove>& move : known.moved) {
        if (!isKnown) break;
        const std::uint32_t* index = move ? known.byMove.Find(move.Get()) : nullptr;
        if (!index) continue;
        const Vec3 position = move->GetPosition();
        if (!Helper::IsFinite(position) || !known.grid.Move(*index, position)) isKnown = false;
        // One that can no longer tell how far its collider reaches is made a loose one.
        const float reach = move->Reach();
        if (!std::isfinite(reach)) isKnown = false;
        known.reach = std::max(known.reach, reach);
    }
    known.moved.clear();
    known.gone.clear();
    if (!isKnown) MapWhereabouts();
    return known.isUsable;
}

void CloneController::MapWhereabouts() const {
    Whereabouts& known = _whereabouts;
    known.placed.clear();
    known.free.clear();
    known.loose.clear();
    known.byMove.Clear();
    known.byUnit.clear();
    known.registered.clear();
    known.reach = 0;
    known.isKnown = true;
    known.isUsable = true;
    // The cells are laid over where the units stand now, and then each is sorted in as though it had just come.
    std::vector<Vec3> positions;
    for (const SideUnits& side : _units) {
        for (const std::shared_ptr<UnitData>& unit : side.units) {
            const UnitMove* move = MoverOf(*unit);
            if (!move) continue;
            const Vec3 position = move->GetPosition();
            if (!Helper::IsFinite(position)) {
                known.isUsable = false;
                return;
            }
            positions.push_back(position);
        }
    }
    known.grid.Lay(positions);
    for (std::size_t side = 0; side < _units.size(); ++side) {
        for (const std::shared_ptr<UnitData>& unit : _units[side].units) {
            if (PlaceWhereabouts(unit, side)) continue;
            // A unit registered twice, or two placed by one mover, leave the search to the walk in order.
            known.isUsable = false;
            return;
        }
    }
}

bool CloneController::PlaceWhereabouts(const std::shared_ptr<UnitData>& unit, std::size_t side) const {
    Whereabouts& known = _whereabouts;
    if (known.registered.size() <= side) known.registered.resize(side + 1, 0);
    Placed entry{unit, {}, nullptr, _units[side].side, WalkOrder(side, known.registered[side]++)};
    UnitMove* move = MoverOf(*unit);
    const float reach = move ? move->Reach() : 0;
    if (!move || !std::isfinite(reach)) {
        if (!known.byUnit.emplace(unit.get(), Whereabouts::Loose).second) return false;
        known.loose.push_back(std::move(entry));
        return true;
    }
    const Vec3 position = move->GetPosition();
    if (!Helper::IsFinite(position) || !known.grid.Covers(position) || known.byUnit.contains(unit.get()) ||
        known.byMove.Contains(move)) {
        return false;
    }
    std::uint32_t index = 0;
    if (known.free.empty()) {
        index = static_cast<std::uint32_t>(known.placed.size());
        known.placed.emplace_back();
    } else {
        index = known.free.back();
        known.free.pop_back();
    }
    entry.move = move;
    entry.mover = move;
    known.placed[index] = std::move(entry);
    known.byUnit.emplace(unit.get(), index);
    known.byMove.Add(move, index);
    known.grid.Add(index, position, static_cast<std::uint32_t>(known.placed[index].side));
    known.reach = std::max(known.reach, reach);
    return true;
}

bool CloneController::ForgetWhereabouts(const UnitData& unit) const {
    Whereabouts& known = _whereabouts;
    const auto entry = known.byUnit.find(&unit);
    if (entry == known.byUnit.end()) return false;
    const std::uint32_t index = entry->second;
    known.byUnit.erase(entry);
    if (index == Whereabouts::Loose) {
        // The rest keep their order, which is the walk's.
        const auto loose =
            std::ranges::find(known.loose, &unit, [](const Placed& placed) { return placed.unit.get(); });
        if (loose == known.loose.end()) return false;
        known.loose.erase(loose);
        return true;
    }
    known.grid.Remove(index);
    known.byMove.Remove(known.placed[index].mover);
    known.placed[index] = {};
    known.free.push_back(index);
    return true;
}

bool CloneController::NearestInGrid(const UnitData& main, float detectDistance, bool checkAngle, float angle,
                                    bool withPrecision, const std::shared_ptr<UnitData>*& enemy) const {
    Whereabouts& known = _whereabouts;
    const Vec3 from = main.PositionHolder().GetPosition();
    // Distances that are not numbers compare with nothing, and only the walk in order gets those right.
    if (!Helper::IsFinite(from)) return false;
    std::uint64_t enemyOrder = 0;
    float best = std::numeric_limits<float>::max();
    // The same choice as a walk over the lists in order: the nearest, and of equally near ones the last walked.
    const auto consider = [&](const Placed& placed, float distance) {
        const std::shared_ptr<UnitData>& unit = placed.unit;
        if (best < distance || (distance == best && placed.order < enemyOrder) || unit->Health().IsDie()) return;
        if (checkAngle && !AIUnitUtils::CheckEnemyInFront(main, *unit, angle)) return;
        enemy = &unit;
        enemyOrder = placed.order;
        best = distance;
    };
    const auto measure = [&](const UnitData& unit) {
        const IPositionHolder& place = unit.PositionHolder();
        return SqrLength((withPrecision ? place.GetAttackPosition(from) : place.GetPosition()) - from);
    };
    for (const Placed& placed : known.loose) {
        const UnitData& unit = *placed.unit;
        if (placed.side == main.CloneSide() || !unit.IsOnArena()) continue;
        // Asking where a living unit is that nothing places any more fails, as the walk in order would. Measured to
        // its collider, the dead are not asked at all.
        if ((withPrecision || !unit.HasPositionHolder()) && unit.Health().IsDie()) continue;
        const float distance = measure(unit);
        if (std::isnan(distance)) {
            enemy = nullptr;
            return false;
        }
        consider(placed, distance);
    }
    // No enemy whose collider is further than `detectDistance` is ever the answer: where it is the nearest, there is
    // none. So the search looks no further from `from` than that and the reach of the colliders, nor, measuring to
    // colliders, further than the best so far and that reach. The slack keeps rounding from leaving out an equally
    // near one. `bound` is how far a unit's position may be, squared.
    const float detected = detectDistance * detectDistance;
    const auto farthest = [&] {
        const float limit = std::sqrt(withPrecision ? std::min(best, detected) : detected) + known.reach;
        return limit * limit * 1.001f + 1e-3f;
    };
    float limit = farthest();
    const auto narrow = [&] { return withPrecision ? limit : std::min(best, limit); };
    float bound = narrow();
    bool isWhole = true;
    const auto side = static_cast<std::uint32_t>(main.CloneSide());
    known.grid.Nearby(from, bound, [&](const UnitGrid::Member& spot) {
        // Most are further than that, and then nothing else about them matters.
        if (spot.tag == side) return;
        const float distance = SqrLength(spot.point - from);
        if (bound < distance) return;
        const Placed& placed = known.placed[spot.index];
        if (!placed.unit->IsOnArena()) return;
        // Every mover in the grid says when it goes, and the grid is then made again before a search.
        if (!placed.move) {
            isWhole = false;
            return;
        }
        if (!withPrecision) {
            consider(placed, distance);
        } else if (!placed.unit->Health().IsDie()) {
            const float reached = measure(*placed.unit);
            if (std::isnan(reached)) {
                isWhole = false;
                return;
            }
            consider(placed, reached);
            limit = farthest();
        }
        bound = narrow();
    });
    if (!isWhole) {
        enemy = nullptr;
        known.isKnown = false;
        return false;
    }
    // A loose one further than that may be the nearest only because a nearer one in the grid was left out, and how
    // far its own collider reaches is not known.
    if (enemy && !withPrecision && best > limit) {
        enemy = nullptr;
        return false;
    }
    return true;
}

auto CloneController::ByMove::LowerBound(const UnitMove* move)
    -> std::vector<std::pair<const UnitMove*, std::uint32_t>>::iterator {
    return std::ranges::lower_bound(_entries, move, std::less<>(), &std::pair<const UnitMove*, std::uint32_t>::first);
}

std::uint32_t* CloneController::ByMove::Find(const UnitMove* move) {
    const auto found = LowerBound(move);
    return found != _entries.end() && found->first == move ? &found->second : nullptr;
}

bool CloneController::ByMove::Add(const UnitMove* move, std::uint32_t index) {
    const auto place = LowerBound(move);
    if (place != _entries.end() && place->first == move) return false;
    _entries.insert(place, {move, index});
    return true;
}

void CloneController::ByMove::Remove(const UnitMove* move) {
    const auto found = LowerBound(move);
    if (found != _entries.end() && found->first == move) _entries.erase(found);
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
