/*
 * During a mining quest, keeps the player beside the nearest rock that the game's own search
 * finds. In any other quest, or with no rock, it passes the moment on.
 */
#include "playtest/bot/Mine.h"

#include <limits>

#include "game/battle/player/Player.h"
#include "game/battle/units/UnitData.h"
#include "game/framework/Helper.h"
#include "game/progression/quests/QuestsController.h"
#include "game/startup/GameController.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

constexpr float BesideARock = 1.9f;  ///< From its centre. Every pickaxe reaches that far.

}  // namespace

bool Mine::TryAct(Hands& hands) {
    if (game::QuestsController::Instance().GetCurrentQuestType() != game::QuestType::Mining) return false;
    // Neither distance nor the way the player faces rules out a rock, but those of the base are
    // left out.
    const game::Target rock = game::Helper::TryGetNearestMiningObject(*game::GameController::Instance().Player().Data(),
                                                                      std::numeric_limits<float>::infinity(),
                                                                      /*checkAngle=*/false, 0, /*withBase=*/false);
    if (rock) hands.WalkTowards(rock->PositionHolder().GetPosition(), BesideARock);
    // True even when the player already stands there, so that the moment is spent on striking
    // rather than on some other errand.
    return rock != nullptr;
}

}  // namespace playtest
