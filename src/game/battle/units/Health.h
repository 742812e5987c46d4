#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "game/battle/units/HealthBarHolder.h"
#include "game/battle/units/ITargetData.h"
#include "game/battle/units/ReflectDamageLogic.h"
#include "game/battle/units/SuperArmor.h"

namespace game {

/// Hit points, and the one place where anything dies. It starts empty: its owner sets the maximum and respawns it.
class Health : public IGetCurrentHp, public IGetMaxHp, public Tracked {
public:
    void Init(std::optional<game::HealthBarHolder> healthBarHolder);

    float CurrentHp() const override { return _currentHp; }
    float MaxHp() const override { return _baseMaxHp + _baseMaxHp * _buffMaxHpPercent; }
    bool IsDie() const { return _isDie || !HasHp(); }
    bool HasHp() const { return _currentHp > 0; }
    bool IsFullHp() const { return _currentHp >= MaxHp(); }

    /// Leaves the bar as it is.
    void SetCurrentHp(float value);

    /// For the damage rules. Answers whether this hit killed; one whose victim a handler of `OnDie` revives did not.
    bool Damage(const Target& from, float damage);

    /// Heals, or hurts without an attacker. Only a respawn brings back the dead.
    void Add(float regenHp);
    void TryDie(const Target& from);
    void Respawn(float newHp);
    void RespawnWithMaxHp() { Respawn(MaxHp()); }

    void SetBaseMaxHp(float value);

    /// A fraction: 0.25 is a quarter more.
    void SetBuffMaxHpPercent(float value);
    void TryClampCurrentHp();

    void SetReflectDamageLogic(std::optional<ReflectDamageLogic> logic) { _reflectDamageLogic = std::move(logic); }
    void TryReflectDamage(const Target& target, float damage) const;

    void SetTrapArmor(const SuperArmor& armor) { _trapArmor = armor; }
    SuperArmor& TrapArmor();

    const std::optional<game::HealthBarHolder>& HealthBarHolder() const { return _healthBarHolder; }

    Event<> OnHealthChanged;
    Event<const Target&> OnDie;               ///< With the attacker, if any; once for each life.
    Event<const Target&, float> OnGetDamage;  ///< With the attacker and the hit points really lost.

private:
    void UpdateHealthBar() const;

    float _currentHp = 0;
    float _baseMaxHp = 0;
    float _buffMaxHpPercent = 0;
    bool _isDie = false;
    std::optional<game::HealthBarHolder> _healthBarHolder;
    std::optional<ReflectDamageLogic> _reflectDamageLogic;
    std::optional<SuperArmor> _trapArmor;
};

}  // namespace game
