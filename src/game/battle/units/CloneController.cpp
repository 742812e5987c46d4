#include "game/battle/units/CloneController.h"

#include <algorithm>
#include <limits>

#include "engine/content/Fields.h"
#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/ai/CircleNavigation.h"
#include "game/framework/Helper.h"

namespace game {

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
}

void CloneController::RemoveUnit(const UnitData& unitData) {
    Units& units = ListOf(unitData.CloneSide());
    const auto found = std::ranges::find(units, &unitData, &std::shared_ptr<UnitData>::get);
    if (found != units.end()) units.erase(found);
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
    const Vec3 from = main.PositionHolder().GetPosition();
    const std::shared_ptr<UnitData>* enemy = nullptr;
    float best = std::numeric_limits<float>::max();
    ForEachOnArenaAgainst(main.CloneSide(), [&](const std::shared_ptr<UnitData>& unit) {
        // Most are further than the best so far, and then whether they live makes no difference. What a dead one is
        // measured by may be gone, though, so where it might be, that is asked first.
        const bool mayBeGone = withPrecision || !unit->HasPositionHolder();
        if (mayBeGone && unit->Health().IsDie()) return;
        const IPositionHolder& place = unit->PositionHolder();
        const float distance = SqrLength((withPrecision ? place.GetAttackPosition(from) : place.GetPosition()) - from);
        if (best < distance || unit->Health().IsDie()) return;
        if (checkAngle && !AIUnitUtils::CheckEnemyInFront(main, *unit, angle)) return;
        enemy = &unit;
        best = distance;
    });
    if (!enemy || AIUnitUtils::AttackSqrMagnitude(main, **enemy) > detectDistance * detectDistance) return nullptr;
    return *enemy;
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
