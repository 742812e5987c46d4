#pragma once

#include "engine/scene/Component.h"
#include "game/battle/units/TeleportDestinationType.h"
#include "game/framework/Prelude.h"

namespace game {

class TeleportBeacon;

/// A trigger that tags whoever leaves it, in any direction, as being in its area.
class TeleportDestinationChanger : public Component {
public:
    void Describe(Fields& fields) override;

    void TeleportObject(const TeleportBeacon& beacon) const;
    void EndTeleportPlayer(const TeleportBeacon& /*beacon*/) const {}

private:
    void OnContactExit(Collider& other) override;

    TeleportDestinationType _teleportDestinationType = TeleportDestinationType::None;
};

}  // namespace game
