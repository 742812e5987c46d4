#pragma once

#include "game/scene/CustomEffectData.h"

namespace game {

/// An effect that its owner shows `RepeatCount` times, `RepeatTime` seconds apart, after `Delay`.
struct AoeEffectData : CustomEffectData {
    void Describe(Fields& fields);

    float Delay = 0;
    float RepeatTime = 1;
    int RepeatCount = 1;
};

}  // namespace game
