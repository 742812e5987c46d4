/*
 * Sends items from a source to a target in timed portions and books each one when it lands.
 * DoUpdate leads to TryFlightItems, which sizes a portion; Send takes it from the source, queues
 * it and starts a Fly routine that later calls LandOldest. The queue and the sum in the air change
 * together. LandAll cuts the waiting short before a save, before scenes are replaced and on Clear.
 */
#include "game/base/transfer/UnsafeFlightItemsLogic.h"

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"
#include "game/base/places/SpendResourceSpeedController.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/framework/CoroutineController.h"
#include "game/save/SaveManager.h"
#include "game/ui/hud/FlightItemsController.h"

namespace game {

void UnsafeFlightItemsLogic::Init(PlayerChecker& playerChecker, const ICanFlightItems& canFlightItems,
                                  IUnsafeFlightItemsState& state, double maxFlightCount, Object& fromPoint,
                                  Object& endPoint) {
    // Sets the flag and tests its old value in one step, so a second call cannot subscribe twice.
    if (std::exchange(_isInit, true)) return;
    _playerChecker = playerChecker;
    _canFlightItems = &canFlightItems;
    _state = &state;
    _maxFlightCount = maxFlightCount;
    _fromPoint = fromPoint;
    _endPoint = endPoint;

    _subscriptions.push_back(playerChecker.OnPlayerEnter.Subscribe([this] {
        SpendResourceSpeedController::Shared().StartChangeSpeed();
        _currentSpendResourcesTime = 0;
    }));
    _subscriptions.push_back(
        playerChecker.OnPlayerExit.Subscribe([] { SpendResourceSpeedController::Shared().EndChangeSpeed(); }));
    _subscriptions.push_back(SaveManager::OnBeforeSave().Subscribe([this] { LandAll(); }));
    _subscriptions.push_back(World::Current().BeforeScenesReplaced.Subscribe([this] { LandAll(); }));
}

void UnsafeFlightItemsLogic::TryFlightItems(float delta) {
    if (!_canFlightItems->CanFlight() || !_playerChecker->HasStillPlayer()) return;
    SpendResourceSpeedController& speed = SpendResourceSpeedController::Shared();
    if (!speed.TryTakeDelay(_currentSpendResourcesTime, delta)) return;
    // What is already in the air counts against the target's room: with room for 3 and 2 flying,
    // at most 1 more may leave.
    const double value = std::min({speed.GetCurrentResourceCountFromMaxValue(_maxFlightCount),
                                   _state->FromMaxFlightValue(), _state->ToMaxFlightValue() - _duringFlightValue});
    if (value > 0) Send(value);
}

float UnsafeFlightItemsLogic::GetProgress() const {
    const auto whole = static_cast<float>(_maxFlightCount);
    // With a whole of 10 and room for 4 the result is 0.6. A whole of zero gives 0 instead of a
    // division by zero.
    return whole > 0 ? (whole - static_cast<float>(_state->ToMaxFlightValue())) / whole : 0;
}

void UnsafeFlightItemsLogic::Clear() {
    LandAll();
    _subscriptions.clear();
    SpendResourceSpeedController::StopShared();
}

void UnsafeFlightItemsLogic::Send(double value) {
    const ItemAsset* asset = _state->RemoveFlightValue(value);
    // Nothing was taken, so neither the sum nor the queue may change.
    if (!asset) return;
    _duringFlightValue += value;
    const float flightTime = FlightItemsController::WorldFlightItemsLogic().ShowFlightItem(asset->FlightItemPrefab,
                                                                                           *_fromPoint, *_endPoint, 1);
    _portions.push_back(value);
    CoroutineController::Instance().StartChildCoroutine(Fly(this, flightTime));
}

Routine UnsafeFlightItemsLogic::Fly(Ref<UnsafeFlightItemsLogic> self, float flightTime) {
    const unsigned earlyLandings = self->_earlyLandings;
    co_await Seconds(flightTime);
    // The logic may be gone after the wait, hence the first test. The second drops a flight that
    // LandAll has booked: one that left at count 0 wakes to find 1 and does nothing, so it cannot
    // book another flight's portion.
    if (self && self->_earlyLandings == earlyLandings) self->LandOldest();
}

void UnsafeFlightItemsLogic::LandOldest() {
    const double value = _portions.front();
    _portions.pop_front();
    // The portion leaves the sum in the air before the target books it, and listeners hear of it
    // only when both are up to date.
    _duringFlightValue -= value;
    _state->AddFlightValue(value);
    OnProgressChanged.Raise();
}

void UnsafeFlightItemsLogic::LandAll() {
    ++_earlyLandings;
    while (!_portions.empty()) LandOldest();
}

}  // namespace game
