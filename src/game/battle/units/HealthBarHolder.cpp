/*
 * Reads current and maximum points from its two sources and passes them to the bar, choosing
 * visibility by the kind of bar.
 */
#include "game/battle/units/HealthBarHolder.h"

#include "game/ui/hud/EnemyHealthBar.h"

namespace game {

HealthBarHolder::HealthBarHolder(Ref<game::HealthBar> healthBar, bool isCloneHealthBar, bool isBossHealthBar,
                                 Ref<IGetCurrentHp> getCurrentHp, Ref<IGetMaxHp> getMaxHp)
    : _healthBar(healthBar),
      _isCloneHealthBar(isCloneHealthBar),
      _isBossHealthBar(isBossHealthBar),
      _getCurrentHp(getCurrentHp),
      _getMaxHp(getMaxHp) {}

void HealthBarHolder::UpdateHealthBar() const {
    if (!_healthBar) return;
    const float current = _getCurrentHp->CurrentHp();
    const float max = _getMaxHp->MaxHp();
    _healthBar->SetValue(current, max);
    if (_isCloneHealthBar) {
        // Nothing here shows a clone's bar again; `UpdateEnemyHealthBar` passes it the hit
        // instead.
        if (current <= 0) _healthBar->Hide();
    } else if (!_isBossHealthBar) {
        // Exact comparison: 100 of 100 hides the bar, 99.5 shows it.
        current == max ? _healthBar->Hide() : _healthBar->Show();
    }
}

void HealthBarHolder::UpdateEnemyHealthBar() const {
    // Null for other kinds of bar, and for a clone's bar that is no `EnemyHealthBar`.
    auto* bar = _isCloneHealthBar ? dynamic_cast<EnemyHealthBar*>(_healthBar.Get()) : nullptr;
    if (!bar) return;
    const float current = _getCurrentHp->CurrentHp();
    bar->SetValue(current, _getMaxHp->MaxHp());
    bar->OnDamage(current > 0);
}

}  // namespace game
