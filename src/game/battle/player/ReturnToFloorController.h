#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class Player;

/// Puts back a player who has fallen out of the world.
class ReturnToFloorController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a point, the player returns to where this is now.
    void Init(Player& player, const std::optional<Vec3>& returnToFloorPoint);

    float FloorYCoord = 0;  ///< Below this height the player has fallen.

private:
    void Update(float delta) override;

    Ref<Player> _player;  ///< Empty until `Init`.
    Vec3 _returnToFloorPoint;
};

}  // namespace game
