/*
 * Starts the configured buff, records it in the statistics and shows the collect effect, in that
 * order.
 */
#include "game/economy/rewards/GiveBuffRewardData.h"

#include "engine/content/Fields.h"
#include "game/analytics/StatisticController.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/buffs/BuffController.h"

namespace game {

REGISTER_KIND(GiveBuffRewardData);

void GiveBuffRewardData::Describe(Fields& fields) {
    fields.Add("_buffAsset", _buffAsset);
}

void GiveBuffRewardData::GiveReward() {
    if (!_buffAsset) return;
    BuffController& buffs = BuffController::Instance();
    // A buff that refuses to stack ends here while it is running, so it is neither counted nor
    // shown.
    if (_buffAsset->DontUseWithSameType && buffs.HasBuff(*_buffAsset)) return;
    buffs.AddBuff(*_buffAsset);
    StatisticController::Instance().AddBuff(*_buffAsset);
    TryShowCollectEffect();
}

}  // namespace game
