#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/IDoUpdate.h"
#include "game/framework/Prelude.h"

namespace game {

struct LootContainerState;

/// It is not saved, so a container that was opened in an earlier scene is back at once.
struct RespawnState {
    std::int64_t DieTime = 0;  ///< The Unix second of the opening.
};

/// Brings an opened container back by the wall clock. The game controller ticks it, since its container is hidden.
class RespawnContainerLogic : public IDoUpdate, public Tracked {
public:
    /// `isOpening` tells whether the container is still showing its opening, which a respawn waits for.
    RespawnContainerLogic(std::int64_t respawnTime, const LootContainerState& containerState,
                          std::function<bool()> isOpening, Action onRespawn);

    void DoUpdate(float /*delta*/) override { TryRespawn(); }

    bool TryRespawn();
    bool CanStartRespawn() const;
    void TryStartRespawn();

    /// Without waiting for the time.
    void ForceRespawn();
    void Respawn();

private:
    bool CanRespawn() const;

    RespawnState _state;
    std::int64_t _respawnTime;
    const LootContainerState& _containerState;
    std::function<bool()> _isOpening;
    Action _onRespawn;
};

}  // namespace game
