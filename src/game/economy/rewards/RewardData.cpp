/*
 * Carries the context of a giving to a reward and what it resolves to, and uses it to find the
 * collector that shows the result.
 */
#include "game/economy/rewards/RewardData.h"

#include "game/battle/player/Player.h"
#include "game/economy/pickups/PickUpCollector.h"

namespace game {

void RewardData::InitContext(const RewardContext& context) {
    _contextData = context;
    RewardData* resolved = GetReward();
    // A plain reward resolves to itself, so without the second test this call would never end.
    if (resolved && resolved != this) resolved->InitContext(context);
}

void RewardData::TryShowCollectEffect() const {
    if (PickUpCollector* collector = FindCollector()) collector->ShowCollectEffect();
}

void RewardData::TryShowCollected(const std::vector<ItemInstance>& items) const {
    TryShowCollectEffect();
    if (PickUpCollector* collector = FindCollector()) collector->UpdateView(items, true);
}

PickUpCollector* RewardData::FindCollector() const {
    if (!_contextData) return nullptr;
    // The player's own collector wins when both are set.
    return _contextData->Player ? &_contextData->Player->Collector() : _contextData->Collector.Get();
}

}  // namespace game
