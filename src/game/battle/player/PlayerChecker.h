#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class Player;

/// A trigger that knows whether the player stands in it.
class PlayerChecker : public Component {
public:
    const Ref<Player>& PlayerNeaby() const { return _playerNeaby; }
    bool HasPlayer() const { return static_cast<bool>(_playerNeaby); }

    /// Whether the player is here and not walking, which is how one pays.
    bool HasStillPlayer() const;

    /// Forgets the player without an event.
    void Clear() { _playerNeaby = nullptr; }

    Event<> OnPlayerEnter;
    Event<> OnPlayerExit;

private:
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

    /// A zone that is switched off would not hear the player leave.
    void OnDisable() override { Clear(); }

    Ref<Player> _playerNeaby;
};

}  // namespace game
