#include "game/battle/units/SuperArmor.h"

namespace game {

void SuperArmor::Hit() {
    if (IsActive() || --_hitsTillActivate > 0) return;
    _durationTimeLogic.Clear();
    _durationTimeLogic.Start(_data.SuperarmorDuration);
}

void SuperArmor::DoUpdate(float delta) {
    // Every unit counts this down every frame, and the armour seldom runs: only while it does is there anything to
    // count, or a handler of its end worth making.
    if (!IsActive()) return;
    _durationTimeLogic.TryUpdateWait(delta, [this] { _hitsTillActivate = _data.HitsTillSuperarmor; });
}

}  // namespace game
