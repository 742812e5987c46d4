#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class Unit;

/// Shares an object with the collider by which teleports and area changers know a unit.
class TeleportBeacon : public Component {
public:
    /// The beacon beside that collider. Null when there is none, or it has no unit that is ready.
    static TeleportBeacon* Of(const Collider& collider);

    void Describe(Fields& fields) override;

    const Ref<game::Unit>& Unit() const { return _unit; }

private:
    Ref<game::Unit> _unit;
};

}  // namespace game
