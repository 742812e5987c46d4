/*
 * Runs two chores at home, each by standing in the zone of a suitable building, and only when the
 * stint allows a trip. Feeding a turret is decided afresh at each call. Carrying balloons is a
 * round kept in _stage, from Idle through Collecting to Delivering and back, begun at most once
 * for each outing.
 */
#include "playtest/bot/Supply.h"

#include <functional>

#include "engine/scene/World.h"
#include "game/base/clones/SpawnCloneByItemBuilding.h"
#include "game/base/items/SpawnItemsBuilding.h"
#include "game/base/items/TurretBuilding.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/InventoryManager.h"
#include "playtest/bot/ComeDownstairs.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

/// The first that is built and passes the test, or null.
template <class Kind, class Test>
const Kind* FindBuilt(Test test) {
    for (const Kind* building : engine::World::Current().FindAll<Kind>()) {
        // Invoke takes a lambda as well as a pointer to a member function such as &Vat::CanFlight.
        if (building->IsBuilt() && !building->IsHideAll() && std::invoke(test, *building)) return building;
    }
    return nullptr;
}

/// In the first of its zones, by way of the teleport from the second floor if need be. False for no building, or no
/// way there.
bool TryStandAt(const game::BuildingBase* building, Hands& hands) {
    // A missing building gives no zone, and no zone gives no stop, so callers may pass null.
    const auto* zone = building ? building->Owner().GetInChildren<game::PlayerChecker>() : nullptr;
    const std::optional<engine::Vec3> stop = zone ? NextStopTowards(zone->Position()) : std::nullopt;
    if (stop) hands.WalkTowards(*stop);
    return stop.has_value();
}

}  // namespace

bool FeedTurret::TryAct(Hands& hands) {
    if (!_stint.MayGoHome()) return false;
    const auto isHungry = [](const game::TurretBuilding& turret) {
        // A turret whose first value is 0 is ruled out, as 0 >= 0 would pass. With 5 there, 5
        // passes and 4 does not.
        return turret.FromMaxFlightValue() > 0 && turret.ToMaxFlightValue() >= turret.FromMaxFlightValue();
    };
    return TryStandAt(FindBuilt<game::TurretBuilding>(isHungry), hands);
}

bool CarryBalloons::TryAct(Hands& hands) {
    using Inventory = game::InventoryManager;
    using Pump = game::SpawnItemsBuilding;
    using Vat = game::SpawnCloneByItemBuilding;
    if (!_stint.MayGoHome()) return false;

    // The vat comes first: without one to deliver to, no round begins, and one under way is
    // dropped.
    const Vat* vat = FindBuilt<Vat>(&Vat::CanFlight);
    if (!vat) {
        _stage = Stage::Idle;
    } else if (_stage == Stage::Idle && _lastOuting != _stint.Outings() &&
               (FindBuilt<Pump>(&Pump::IsMax) || !Inventory::CanAddPlayerBalloonsCount())) {
        _stage = Stage::Collecting;
        // Noted at the start of the round, so that even one that is dropped does not begin again
        // before the next outing.
        _lastOuting = _stint.Outings();
    }
    if (_stage == Stage::Collecting) {
        if (TryStandAt(FindBuilt<Pump>(&Pump::CanFlight), hands)) return true;
        // Reached when no pump has anything to send or none can be reached. Delivery may then
        // begin within the same call.
        _stage = Stage::Delivering;
    }
    // Balloons still in flight count too, so the round does not end before they land. If nothing
    // was collected, it ends here.
    if (Inventory::GetCurrentPlayerBalloonsCount() + Inventory::FlightBalloonCount() == 0) _stage = Stage::Idle;
    return _stage == Stage::Delivering && TryStandAt(vat, hands);
}

}  // namespace playtest
