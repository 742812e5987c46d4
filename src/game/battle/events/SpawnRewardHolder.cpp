/*
 * Ends a watched pick-up in one of two ways: End when the item is destroyed by others, ForceEnd
 * when its time is up or NeedEnd asks for it. Both stop listening first and raise OnEnd last,
 * since a subscriber may drop the holder then. Whoever calls DoUpdate must keep the holder alive
 * through it.
 */
#include "game/battle/events/SpawnRewardHolder.h"

#include <utility>

#include "game/battle/buffs/BuffController.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/GiveBuffRewardData.h"

namespace game {

SpawnRewardHolder::SpawnRewardHolder(AbstractPickUpItem& pickUpItem, Reward rewardData, Object& point, float lifeTime)
    : RewardData(std::move(rewardData)), Point(point), _pickUpItem(pickUpItem) {
    _waitTimeLogic.Start(lifeTime);
    _destruction = pickUpItem.OnDestroyed.Subscribe([this](AbstractPickUpItem&) { End(); });
}

void SpawnRewardHolder::DoUpdate(float delta) {
    if (!_pickUpItem || NeedEnd()) {
        ForceEnd();
        return;
    }
    // Stops the countdown for good, as nothing starts it again.
    if (_pickUpItem->AlwaysPickUp()) _waitTimeLogic.Clear();
    _waitTimeLogic.TryUpdateWait(delta, [this] { ForceEnd(); });
}

void SpawnRewardHolder::End() {
    Clear();
    OnEnd.Raise(*this);
}

void SpawnRewardHolder::ForceEnd() {
    // Ends the subscription before Destroy, which would otherwise lead to End and raise OnEnd a
    // second time.
    Clear();
    if (_pickUpItem) _pickUpItem->Destroy();
    OnEnd.Raise(*this);
}

BuffSpawnRewardHolder::BuffSpawnRewardHolder(AbstractPickUpItem& pickUpItem,
                                             std::shared_ptr<GiveBuffRewardData> rewardData, Object& point,
                                             float lifeTime)
    : SpawnRewardHolder(pickUpItem, rewardData, point, lifeTime), _giveBuffRewardData(std::move(rewardData)) {
    _addedBuffs = BuffController::Instance().OnBuffAdded.Subscribe([this](const BuffAsset&) {
        // Only noted here; the next DoUpdate ends the holder. The reward's buff asset must not be
        // null.
        _needEnd = !BuffController::Instance().CanAddBuff(*_giveBuffRewardData->BuffAsset());
    });
}

void BuffSpawnRewardHolder::Clear() {
    SpawnRewardHolder::Clear();
    _addedBuffs = {};
}

}  // namespace game
