#pragma once

#include "game/battle/units/CloneSide.h"
#include "game/battle/units/ITargetData.h"
#include "game/scene/CustomEffectData.h"

namespace game {

/// One request for damage. Each rule reads only the fields that it needs.
struct DamageInfo {
    Vec3 CenterPoint;
    Target From;
    CloneSide FromSide = CloneSide::None;
    Target To;
    float Damage = 0;
    CloneSide ExceptSide = CloneSide::None;
    float Radius = 0;
    CustomEffectData EffectData;
};

}  // namespace game
