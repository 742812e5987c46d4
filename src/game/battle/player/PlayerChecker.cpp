/*
 * Keeps a reference to the player between contact enter and exit, and raises an event at both.
 */
#include "game/battle/player/PlayerChecker.h"

#include "engine/physics/Collider.h"
#include "game/battle/player/Player.h"

namespace game {

REGISTER_KIND(PlayerChecker);

bool PlayerChecker::HasStillPlayer() const {
    return _playerNeaby && !_playerNeaby->IsMoving();
}

void PlayerChecker::OnContactEnter(Collider& other) {
    Player* player = other.Get<Player>();
    if (!player) return;
    _playerNeaby = player;
    OnPlayerEnter.Raise();
}

void PlayerChecker::OnContactExit(Collider& other) {
    if (!other.Get<Player>()) return;
    // Cleared before the event, so a listener that asks HasPlayer already gets false.
    Clear();
    OnPlayerExit.Raise();
}

}  // namespace game
