/*
 * Hurts units that touch a collider, once on entry and then on a timer. Entry puts the unit in
 * _units and hits it at once, exit takes it out, and Tick hits those still listed. One timer
 * serves the whole list, and each entry or tick starts it anew.
 */
#include "game/battle/damage/SimpleTrap.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/units/Unit.h"
#include "game/scene/CustomEffect.h"

namespace game {

REGISTER_KIND(SimpleTrap);

namespace {

std::shared_ptr<UnitData> TrappableData(const Collider& collider) {
    const Unit* unit = collider.Get<Unit>();
    std::shared_ptr<UnitData> data = unit ? unit->Data() : nullptr;
    // Gives null for a collider without a unit, a unit without data, or one that refuses traps, as
    // drones do.
    return data && data->CanBeDamagedByTrap() ? data : nullptr;
}

}  // namespace

void SimpleTrap::Describe(Fields& fields) {
    fields.Add("_percentMaxHpDamage", _percentMaxHpDamage);
    fields.Add("_hitEffect", _hitEffect);
}

void SimpleTrap::Update(float delta) {
    _waitTimeLogic.TryUpdateWait(delta, [this] { Tick(); });
}

void SimpleTrap::OnContactEnter(Collider& other) {
    const std::shared_ptr<UnitData> unit = TrappableData(other);
    if (!unit || unit->Health().IsDie()) return;
    _units.push_back(unit);
    Restart();
    Hit(unit);
}

void SimpleTrap::OnContactExit(Collider& other) {
    const auto found = std::ranges::find(_units, TrappableData(other));
    // Null is never put in the list, so a collider that gives null finds nothing here.
    if (found != _units.end()) _units.erase(found);
}

void SimpleTrap::Restart() {
    _waitTimeLogic.Clear();
    _waitTimeLogic.Start(_checkTime);
}

void SimpleTrap::Tick() {
    Restart();
    // Loops over a reversed copy, since erasing from _units would invalidate iterators into it.
    for (const auto& unit : Units(_units.rbegin(), _units.rend())) {
        if (unit->Health().IsDie()) {
            std::erase(_units, unit);
        } else {
            Hit(unit);
        }
    }
}

void SimpleTrap::Hit(const std::shared_ptr<UnitData>& unit) const {
    // Rounded up to whole points: a share of 0.1 of 105 hit points is 10.5, so 11 is dealt.
    _trapDamageRule.Damage({.To = unit,
                            .Damage = std::ceil(unit->Health().MaxHp() * _percentMaxHpDamage),
                            .EffectData = {.Effect = _hitEffect, .SpawnPoint = unit->CenterPoint()}});
}

}  // namespace game
