/*
 * Counts the beacons inside the trigger and lets an unforced use through to the base mine only
 * while that count is above zero. Each entry tries a use at once.
 */
#include "game/battle/events/TriggerMine.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(MineBeacon);
REGISTER_KIND(TriggerMine);

void TriggerMine::Describe(Fields& fields) {
    Mine::Describe(fields);
    fields.Require("_deactivatedCircle", _deactivatedCircle);
    fields.Require("_activeCircle", _activeCircle);
}

void TriggerMine::TryUse(bool isForce) {
    if (isForce || _targetCount > 0) Mine::TryUse(isForce);
}

void TriggerMine::OnContactEnter(Collider& other) {
    if (!other.Get<MineBeacon>()) return;
    ++_targetCount;
    TryUse(/*isForce=*/false);
}

void TriggerMine::OnContactExit(Collider& other) {
    // The floor keeps the count from reaching -1, from where the next entry would only bring it to
    // 0 and set nothing off.
    if (other.Get<MineBeacon>()) _targetCount = std::max(_targetCount - 1, 0);
}

void TriggerMine::ShowCircle(bool isActive) {
    _deactivatedCircle->SetActive(!isActive);
    _activeCircle->SetActive(isActive);
}

}  // namespace game
