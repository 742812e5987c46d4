#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "playtest/Thumb.h"

namespace playtest {

/// Takes the player from place to place with a thumb on the joystick, along the navigation mesh.
class Steering {
public:
    /// How near counts as standing on a spot.
    static constexpr float OnTheSpot = 0.25f;

    static engine::Vec3 PlayerPosition();

    /// Whether the player can walk there, or up to it if it is something solid. No way leads through a teleport.
    static bool CanReach(engine::Vec3 goal) { return CanReach(PlayerPosition(), goal); }
    static bool CanReach(engine::Vec3 from, engine::Vec3 goal);

    explicit Steering(Phone& phone) : _phone(phone) {}

    /// Runs a frame of the way to `goal`, which may be another in each call. Once the player is `within` that distance
    /// of the way's end, it stands still for the frame instead and answers true.
    /// Throws when the thumb is up and no joystick would take it.
    bool StepTowards(engine::Vec3 goal, float within = OnTheSpot);

    /// Runs a frame with the thumb lifted. Call it before touching anything else.
    void StandStill();

private:
    Phone& _phone;
    std::optional<Thumb> _thumb;
};

}  // namespace playtest
