#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "game/battle/units/ITargetData.h"

namespace game {

/// A unit's enemy slot. It does not keep its enemy's record alive, since two units may well hold each other.
class AbstractEnemyData {
public:
    virtual ~AbstractEnemyData() = default;

    void SetGetNearestEnemyFunc(std::function<Target()> func) { GetNearestEnemyFunc = std::move(func); }

    Target Enemy() const { return _enemy.lock(); }
    /// The same enemy as `Enemy()`, or null where that is empty, for a look that is over before anything could end
    /// it. `Enemy()` takes a share of it and gives it back: two locked writes to the count of its owners, each of
    /// which holds the processor up until whatever it read before has come. Asking whether that count is nought
    /// only reads it.
    ITargetData* PeekEnemy() const { return _enemy.expired() ? nullptr : _enemyTarget; }
    virtual bool HasEnemy() const = 0;
    virtual void SetEnemy(const Target& enemy) = 0;

protected:
    void Hold(const Target& enemy) {
        _enemy = enemy;
        _enemyTarget = enemy.get();
    }

    std::function<Target()> GetNearestEnemyFunc;

private:
    std::weak_ptr<ITargetData> _enemy;
    ITargetData* _enemyTarget = nullptr;  ///< What `_enemy` points at, to be read only while it has not expired.
};

/// The slot of a unit that thinks for itself. When its enemy dies or changes area, it takes the nearest one instead.
class CloneEnemyData : public AbstractEnemyData {
public:
    /// Whether its enemy lives and, being a unit, is on the arena.
    bool HasEnemy() const override;
    void SetEnemy(const Target& newEnemy) override;
    void TrySetNewEnemy();

private:
    const Health* _watchedHealth = nullptr;  ///< Whose death `_enemyDied` waits for.
    Subscription _enemyDied;
    Subscription _enemyMoved;
};

/// The player's slot: always taken, so that nobody gives the player an enemy.
class DummyEnemyData : public AbstractEnemyData {
public:
    bool HasEnemy() const override { return true; }
    void SetEnemy(const Target&) override {}
};

}  // namespace game
