#pragma once

#include "engine/core/Math.h"
#include "game/framework/Prelude.h"

namespace game {

struct BattlePassReward;

/// Sends a claimed prize flying from a point on the screen: the coins or gems that it gives to their counter, anything
/// else as its icon.
void FlyBattlePassRewardToHud(const BattlePassReward& reward, Vec3 positionOnScreen);

}  // namespace game
