#pragma once

#include "game/framework/Prelude.h"

namespace game {

/// After how many trap hits a unit ignores further ones, and for how many seconds.
struct SuperArmorData {
    void Describe(Fields& fields);

    int HitsTillSuperarmor = 1;
    float SuperarmorDuration = 1;
};

}  // namespace game
