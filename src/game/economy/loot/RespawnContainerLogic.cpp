/*
 * Counts wall-clock seconds from an opening and then calls the container back through
 * `_onRespawn`. `TryStartRespawn` stamps the time, and `TryRespawn`, run on each tick, compares it
 * with the clock.
 */
#include "game/economy/loot/RespawnContainerLogic.h"

#include <utility>

#include "game/economy/loot/LootContainersState.h"
#include "game/settings/TimeManager.h"
#include "game/startup/GameController.h"

namespace game {

RespawnContainerLogic::RespawnContainerLogic(std::int64_t respawnTime, const LootContainerState& containerState,
                                             std::function<bool()> isOpening, Action onRespawn)
    : _respawnTime(respawnTime),
      _containerState(containerState),
      _isOpening(std::move(isOpening)),
      _onRespawn(std::move(onRespawn)) {
    GameController::Instance().AddDoUpdateObject(this);
}

bool RespawnContainerLogic::TryRespawn() {
    if (_state.DieTime > 0) TimeManager::BoundPastTime(_state.DieTime);
    // With a `DieTime` of 1000 and a `_respawnTime` of 60, second 1059 is too early and 1060
    // respawns. A `DieTime` of 0 makes the difference huge, so an opened container does not wait.
    if (!CanRespawn() || TimeManager::Timestamp() - _state.DieTime < _respawnTime) return false;
    Respawn();
    return true;
}

bool RespawnContainerLogic::CanStartRespawn() const {
    // A positive `DieTime` means that a countdown is running, and a second call must not restart
    // it.
    return _state.DieTime <= 0 && (_containerState.IsOpened || _isOpening());
}

void RespawnContainerLogic::TryStartRespawn() {
    if (CanStartRespawn()) _state.DieTime = TimeManager::Timestamp();
}

void RespawnContainerLogic::ForceRespawn() {
    if (CanRespawn()) Respawn();
}

void RespawnContainerLogic::Respawn() {
    _state.DieTime = 0;
    _onRespawn();
}

bool RespawnContainerLogic::CanRespawn() const {
    return _containerState.IsOpened && !_isOpening();
}

}  // namespace game
