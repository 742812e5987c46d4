/*
 * Walks by finding a fresh path on every call and pushing the joystick towards the next corner.
 * The thumb goes down on the first step that needs it and stays down between calls, until standing
 * still lifts it.
 */
#include "playtest/Steering.h"

#include <algorithm>
#include <stdexcept>

#include "engine/navigation/Navigation.h"
#include "game/battle/player/Player.h"
#include "game/startup/GameController.h"
#include "playtest/Phone.h"

namespace playtest {
namespace {

using engine::Vec3;

constexpr float WidestObstacle = 3;  ///< From its centre to where one can stand beside it.

float GroundDistance(Vec3 first, Vec3 second) {
    return glm::length(engine::Flat(first - second));
}

}  // namespace

Vec3 Steering::PlayerPosition() {
    if (!game::GameController::IsAwake()) throw std::runtime_error("there is no player yet");
    return game::GameController::Instance().Player().WorldPosition();
}

bool Steering::CanReach(Vec3 from, Vec3 goal) {
    const std::vector<Vec3> corners = engine::Navigation::FindPath(from, goal);
    // A path may end short of the goal. An end 2.5 away still counts as beside it, one 3.5 away
    // does not.
    return !corners.empty() && GroundDistance(corners.back(), goal) <= WidestObstacle;
}

bool Steering::StepTowards(Vec3 goal, float within) {
    const Vec3 position = PlayerPosition();
    const std::vector<Vec3> corners = engine::Navigation::FindPath(position, goal);
    // Measured to the end of the path, not to the goal, so a solid goal can be arrived at. Having
    // no path also answers true.
    if (corners.empty() || GroundDistance(position, corners.back()) <= within) {
        StandStill();
        return true;
    }

    // The first corner is the player's own place on the mesh.
    const auto isAhead = [&](Vec3 corner) { return GroundDistance(position, corner) > OnTheSpot; };
    const auto last = corners.end() - 1;
    // Corners within 0.25 are skipped, as they give no useful direction. With a single corner the
    // range is empty and find_if returns that corner, so the dereference is valid whenever the
    // path is not empty.
    const Vec3 next = *std::find_if(std::min(corners.begin() + 1, last), last, isAhead);
    const Vec3 direction = engine::Normalised(engine::Flat(next - position));
    if (!_thumb) _thumb.emplace(_phone);
    _thumb->Deflect({direction.x, direction.z});
    return false;
}

void Steering::StandStill() {
    if (_thumb) {
        // Destroying a Thumb does not end its touch, so it must be lifted before the reset.
        _thumb->Lift();
        _thumb.reset();
    } else {
        // Time has to pass even with no thumb down, or a caller waiting in a loop would see
        // nothing change.
        _phone.Step();
    }
}

}  // namespace playtest
