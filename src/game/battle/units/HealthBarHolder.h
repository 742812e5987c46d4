#pragma once

#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

class HealthBar;

/// Sources for a bar. They must also be `Tracked`.
class IGetCurrentHp {
public:
    virtual ~IGetCurrentHp() = default;
    virtual float CurrentHp() const = 0;
};

class IGetMaxHp {
public:
    virtual ~IGetMaxHp() = default;
    virtual float MaxHp() const = 0;
};

/// Feeds a health bar, and decides when it shows.
class HealthBarHolder {
public:
    HealthBarHolder(Ref<game::HealthBar> healthBar, bool isCloneHealthBar, bool isBossHealthBar,
                    Ref<IGetCurrentHp> getCurrentHp, Ref<IGetMaxHp> getMaxHp);

    const Ref<game::HealthBar>& HealthBar() const { return _healthBar; }

    /// A clone's bar hides at death and a boss's is left alone; any other shows while hit points are missing.
    void UpdateHealthBar() const;

    /// Brings up a clone's bar, for a hit that the player should see.
    void UpdateEnemyHealthBar() const;

private:
    Ref<game::HealthBar> _healthBar;
    bool _isCloneHealthBar;
    bool _isBossHealthBar;
    Ref<IGetCurrentHp> _getCurrentHp;
    Ref<IGetMaxHp> _getMaxHp;
};

}  // namespace game
