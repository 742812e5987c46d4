#pragma once

namespace game {

/// The area that a unit is in. Only units on the arena are targeted, or hit by area damage.
enum class TeleportDestinationType { None, Arena, Base, SecondFloor };

class IGetTeleportDestinationType {
public:
    virtual ~IGetTeleportDestinationType() = default;
    virtual game::TeleportDestinationType TeleportDestinationType() const = 0;
};

}  // namespace game
