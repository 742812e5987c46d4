#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Kind.h"
#include "engine/core/Math.h"
#include "engine/core/SceneMemory.h"
#include "game/framework/Prelude.h"

namespace game {

class AbilityUnitAI;
class AbstractEnemyData;
class IAbilityUnitData;

/// One thing that a unit can do. It is made once for its unit, and played, cleared and played again.
/// Every unit asks its abilities at every choice, so they are kept in the scene's memory with the unit.
class Ability : public engine::InSceneMemory {
public:
    explicit Ability(AbilityUnitAI& context) : _context(context) {}
    virtual ~Ability() = default;
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;

    /// Asked at every choice. It may change the unit: take an enemy, pick a point, start walking.
    virtual bool IsAvailable() = 0;

    /// Whether it is still running.
    virtual bool IsPlay() = 0;

    /// Once, before the first choice.
    virtual void Prepare() {}
    virtual void Play() = 0;

    /// Every frame while it is the current ability.
    virtual void DoUpdate(float delta) = 0;

    /// When it stops being current, or `onDestroy` when its unit goes away, and must then leave the agent alone.
    virtual void Clear(bool /*onDestroy*/) {}

    bool IsReadyToUse() const { return _cooldown <= 0; }
    bool IsCheckChance() const;
    /// Counts the cooldown down by `delta` seconds; false once it has run out, when there is no more to count.
    bool DoUpdateCooldown(float delta);

protected:
    IAbilityUnitData& Data() const;
    AbstractEnemyData& EnemyData() const;
    bool IsAlive() const;
    void SetTrigger(std::string_view name) const;

    /// Starts the unit's turn toward the point.
    void TurnTo(Vec3 point) const;

    /// Nothing without an enemy.
    void TurnToEnemy() const;

    /// Makes the nearest enemy the unit's own. With none it answers false, and the unit keeps whom it had.
    bool TryTakeNearestEnemy() const;

    /// Seconds before it is ready again; they pass whether it runs or not.
    void StartCooldown(float seconds);

    AbilityUnitAI& _context;
    float _chance = 1;

private:
    float _cooldown = 0;
    bool _isCooling = false;  ///< Its unit counts its cooldown down.
};

/// An entry of a unit's list of abilities in content. It outlives the ability that it makes.
class AbilityData : public Described {
public:
    virtual std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const = 0;
};

}  // namespace game
