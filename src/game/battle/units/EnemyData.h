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
    virtual bool HasEnemy() const = 0;
    virtual void SetEnemy(const Target& enemy) = 0;

protected:
    std::function<Target()> GetNearestEnemyFunc;
    std::weak_ptr<ITargetData> _enemy;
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
