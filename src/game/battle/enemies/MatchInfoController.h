#pragma once

#include <string>

#include "game/battle/units/CloneSide.h"
#include "game/framework/Singleton.h"

namespace game {

/// Knows what each side is called.
class MatchInfoController : public Singleton<MatchInfoController> {
public:
    /// Names the enemies, unless a running match has named them all.
    void Init();

    std::string GetName(CloneSide side) const;
    std::string GetEnemyName(CloneSide side) const;
};

}  // namespace game
