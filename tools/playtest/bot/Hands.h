#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "playtest/Steering.h"

namespace engine {
class Joystick;
class Object;
}  // namespace engine

namespace playtest {

/// All that the bot can do to the game. Each action takes a moment, about as long as a person needs to change their
/// mind.
class Hands {
public:
    explicit Hands(Phone& phone) : _phone(phone), _steering(phone) {}

    /// False while there is no player yet, or a window, an ad or a fade is in the way.
    bool CanSteer();

    /// Answers whether the player has come `within` that distance. It stops short when something covers the screen.
    bool WalkTowards(engine::Vec3 goal, float within = Steering::OnTheSpot);

    /// Does nothing, and answers false, when something else would take the touch.
    bool TryTap(const engine::Object& button);
    void Rest();

    /// Lifts the thumb.
    void LetGo() { _steering.StandStill(); }

private:
    Phone& _phone;
    Steering _steering;
    engine::Ref<engine::Joystick> _joystick;
};

}  // namespace playtest
