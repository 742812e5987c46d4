/*
 * Walks towards the first seller found that can sell and be reached, whatever its distance or
 * price, and chooses afresh on each turn.
 */
#include "playtest/bot/BuyBuffs.h"

#include "engine/scene/World.h"
#include "game/base/sellers/BuffSeller.h"
#include "game/battle/player/PlayerChecker.h"
#include "playtest/bot/Hands.h"

namespace playtest {

bool BuyBuffs::TryAct(Hands& hands) {
    if (!_stint.MayGoHome()) return false;
    for (game::BuffSeller* seller : engine::World::Current().FindAll<game::BuffSeller>()) {
        // A seller may have no zone, so that is tested before the position is read.
        if (!seller->CanBuy() || !seller->Zone() || !Steering::CanReach(seller->Zone()->Position())) continue;
        hands.WalkTowards(seller->Zone()->Position());
        return true;
    }
    return false;
}

}  // namespace playtest
