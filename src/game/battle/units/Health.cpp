/*
 * Hit points change through one setter, which raises its event only when the value differs. Damage
 * and healing then refresh the bar and end in the death check, which fires once until a respawn
 * clears the flag. Lowering the maximum cuts current points, but raising it does not heal.
 */
#include "game/battle/units/Health.h"

#include <algorithm>
#include <utility>

#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

void Health::Init(std::optional<game::HealthBarHolder> healthBarHolder) {
    _healthBarHolder = healthBarHolder;
    UpdateHealthBar();
}

void Health::SetCurrentHp(float value) {
    if (std::exchange(_currentHp, value) != value) OnHealthChanged.Raise();
}

bool Health::Damage(const Target& from, float damage) {
    // With 20 points left, a hit of 30 deals 20: `OnGetDamage` reports 20, while reflection gets
    // the full 30.
    const float dealt = std::min(_currentHp, damage);
    const float left = std::max(_currentHp - dealt, 0.0f);
    const bool changed = left != _currentHp;
    if (changed) {
        SetCurrentHp(left);
        TryReflectDamage(from, damage);
        OnGetDamage.Raise(from, dealt);
    }
    UpdateHealthBar();
    TryDie(from);
    return changed && IsDie();
}

void Health::Add(float regenHp) {
    SetCurrentHp(std::max(std::min(_currentHp + regenHp, MaxHp()), 0.0f));
    UpdateHealthBar();
    TryDie(nullptr);
}

void Health::TryDie(const Target& from) {
    if (_isDie || HasHp()) return;
    // Set before the event, so that a handler that causes more damage cannot raise it again.
    _isDie = true;
    OnDie.Raise(from);
}

void Health::Respawn(float newHp) {
    // `_isDie` is still set while `OnHealthChanged` handlers run here. Respawning with 0 leaves
    // `IsDie()` true.
    SetCurrentHp(std::max(std::min(newHp, MaxHp()), 0.0f));
    _isDie = false;
    UpdateHealthBar();
}

void Health::SetBaseMaxHp(float value) {
    _baseMaxHp = value;
    TryClampCurrentHp();
}

void Health::SetBuffMaxHpPercent(float value) {
    _buffMaxHpPercent = value;
    TryClampCurrentHp();
}

void Health::TryClampCurrentHp() {
    SetCurrentHp(std::min(_currentHp, MaxHp()));
}

void Health::TryReflectDamage(const Target& target, float damage) const {
    if (_reflectDamageLogic) _reflectDamageLogic->StartReflect(target, damage);
}

SuperArmor& Health::TrapArmor() {
    if (!_trapArmor) _trapArmor.emplace(Facade::Settings().DefaultTrapArmorData);
    return *_trapArmor;
}

void Health::UpdateHealthBar() const {
    if (_healthBarHolder) _healthBarHolder->UpdateHealthBar();
}

}  // namespace game
