/*
 * Turns a reward into flights across the screen: one for each item when the reward gives items,
 * otherwise a single one with the reward's icon.
 */
#include "game/progression/battle_pass/BattlePassRewardFlight.h"

#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/Helper.h"
#include "game/progression/battle_pass/BattlePassSeasonAsset.h"
#include "game/ui/hud/FlightItemsController.h"

namespace game {

void FlyBattlePassRewardToHud(const BattlePassReward& reward, Vec3 positionOnScreen) {
    const UIFlightItemsLogic& flights = FlightItemsController::UIFlightItemsLogic();
    // Null means that the reward is of another kind, and the icon branch handles it.
    if (const auto* items = RewardExtensions::TryGetRewardData<GiveItemsRewardData>(reward.Reward)) {
        for (const ItemInstance& item : items->GiveItems())
            flights.MoveToHud(item.ItemAsset, positionOnScreen, Helper::Truncate(item.Count));
    } else {
        flights.ShowMoveRewardIcon(reward.Icon, positionOnScreen);
    }
}

}  // namespace game
