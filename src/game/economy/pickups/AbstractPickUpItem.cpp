/*
 * Lets an item lie until a living collector claims it, then flies it there and hands over the
 * reward. `TryInit` starts the timers and binds the saved state, `SetCollector` claims the item,
 * and `TryStartPickUp` begins the flight once nothing holds it back. `OnArrived` either pays the
 * collector and destroys the item or, if the collector has died, frees it again.
 */
#include "game/economy/pickups/AbstractPickUpItem.h"

#include "engine/scene/SceneFields.h"
#include "game/economy/pickups/EnemyPickUpItemsManager.h"
#include "game/economy/pickups/PickUpCollectorData.h"
#include "game/framework/Helper.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(AbstractPickUpItem);

void PickUpItemData::Describe(Fields& fields) {
    fields.Add("PickUpDelay", PickUpDelay);
    fields.Add("IsInitManually", IsInitManually);
    fields.Add("RewardData", RewardData);
    fields.Add("TeleportDestinationType", TeleportDestinationType);
    fields.Add("HasLifeTime", HasLifeTime);
    fields.Add("LifeTime", LifeTime);
    fields.Add("IsNeedSave", IsNeedSave);
    fields.Add("SaveId", SaveId);
    fields.Add("CanCollectByEnemy", CanCollectByEnemy);
    fields.Add("IgnoreMovingOnCollecting", IgnoreMovingOnCollecting);
}

void AbstractPickUpItem::Describe(Fields& fields) {
    fields.Add("_data", _data);
    fields.Require("_pickUpItemMovement", _pickUpItemMovement);
    fields.Add("_hideDuringMovementObjects", _hideDuringMovementObjects);
}

void AbstractPickUpItem::OnCreate() {
    if (_data.IsInitManually) TryInit(_data.RewardData, _data.TeleportDestinationType);
}

void AbstractPickUpItem::TryInit(Reward rewardData, game::TeleportDestinationType teleportDestinationType) {
    // Only the first call counts; a later one changes neither the reward nor the timers.
    if (_isInit) return;
    if (_data.CanCollectByEnemy) EnemyPickUpItemsManager::AddItem(*this);
    _rewardData = std::move(rewardData);
    _teleportDestinationType = teleportDestinationType;
    _delayLogic.Start(_data.PickUpDelay);
    if (_data.HasLifeTime) _lifeTimeLogic.Start(_data.LifeTime);
    if (_data.IsNeedSave) {
        _state = &Facade::State().PickUpItemsState.TryGetOrCreateNew(_data.SaveId);
        // An item that the save holds as collected is removed at once and cannot pay a second
        // time.
        if (_state->IsCollected) Destroy();
    }
    _isInit = true;
}

void AbstractPickUpItem::Update(float delta) {
    _delayLogic.TryUpdateWait(delta, [this] { _isDelayEnded = true; });
    // Tried every frame, as the last thing that holds it back may be the delay or a hop.
    TryStartPickUp();
    _lifeTimeLogic.TryUpdateWait(delta, [this] {
        // An expiry during the flight must not take the item away from its collector.
        if (!_isDuringPickUp) Destroy();
    });
}

void AbstractPickUpItem::SetCollector(std::shared_ptr<PickUpCollectorData> collectorData) {
    // The first living collector keeps its claim; a dead one can be replaced.
    if (HasCollector()) return;
    _collectorData = std::move(collectorData);
    TryStartPickUp();
}

void AbstractPickUpItem::ClearCollector(const std::shared_ptr<PickUpCollectorData>& collectorData) {
    // Once the flight has begun, walking away no longer cancels it.
    if (_isDuringPickUp) return;
    // A collector can release only its own claim, so one that leaves does not free an item held by
    // another. A dead collector's claim is cleared whoever asks.
    if (!HasCollector() || _collectorData == collectorData) _collectorData = nullptr;
}

void AbstractPickUpItem::Destroy() {
    if (Owner().IsDoomed()) return;
    // Raised while the item still exists, so that listeners can ask it whether it was collected.
    // The test above keeps them from being told again once the owner is doomed.
    OnDestroyed.Raise(*this);
    Owner().Destroy();
}

bool AbstractPickUpItem::IsCollected() const {
    // With a saved state its flag decides, and `_isCollected` serves the items that are not saved.
    return _state ? _state->IsCollected : _isCollected;
}

bool AbstractPickUpItem::HasCollector() const {
    return _collectorData && !_collectorData->IsDead();
}

void AbstractPickUpItem::TryStartPickUp() {
    if (!_isInit || _isDuringPickUp || !_isDelayEnded || !HasCollector()) return;
    // An item that is still hopping waits for its landing, unless its data allows the flight to
    // cut in.
    if (Movement().IsMoving() && !_data.IgnoreMovingOnCollecting) return;
    SetDuringPickUp(true);
    // The callback holds a reference that can be tested, since the item may be destroyed before
    // the flight ends.
    Movement().MoveToCollector(_collectorData->Collector->PickUpPoint(), [item = Ref(this)] {
        if (item) item->OnArrived();
    });
}

void AbstractPickUpItem::OnArrived() {
    // One that was destroyed earlier in this frame has been booked as not collected.
    if (Owner().IsDoomed()) return;
    if (!HasCollector()) {
        // This also shows the hidden parts again, and another collector can then claim the item.
        SetDuringPickUp(false);
        return;
    }
    _collectorData->Collector->Collect(_rewardData, true);
    // Both flags are set before `Destroy`, whose listeners may read `IsCollected`.
    if (_state) _state->IsCollected = true;
    _isCollected = true;
    Destroy();
}

void AbstractPickUpItem::SetDuringPickUp(bool isDuringPickUp) {
    _isDuringPickUp = isDuringPickUp;
    for (const Ref<Object>& object : _hideDuringMovementObjects) Helper::SafeSetActive(object, !isDuringPickUp);
}

}  // namespace game
