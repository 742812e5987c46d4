#pragma once

#include "game/battle/units/SuperArmorData.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

/// The trap armour: after some hits, its unit ignores traps for a while.
class SuperArmor {
public:
    explicit SuperArmor(const SuperArmorData& data) : _data(data), _hitsTillActivate(data.HitsTillSuperarmor) {}

    bool IsActive() const { return _durationTimeLogic.IsWait(); }
    void Hit();
    void DoUpdate(float delta);

private:
    SuperArmorData _data;
    int _hitsTillActivate;
    WaitTimeLogic _durationTimeLogic;
};

}  // namespace game
