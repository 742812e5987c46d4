#include "game/battle/units/SuperArmor.h"

namespace game {

void SuperArmor::Hit() {
    if (IsActive() || --_hitsTillActivate > 0) return;
    _durationTimeLogic.Clear();
    _durationTimeLogic.Start(_data.SuperarmorDuration);
}

void SuperArmor::DoUpdate(float delta) {
    _durationTimeLogic.TryUpdateWait(delta, [this] { _hitsTillActivate = _data.HitsTillSuperarmor; });
}

}  // namespace game
