/*
 * Collects input between frames and hands it out a frame at a time. Post filters touches against
 * the fingers that are down and queues the rest as it comes; BeginFrame then turns the queue into
 * the frame's events. The state is held per launch.
 */
#include "engine/input/Input.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Launch.h"

namespace engine {
namespace {

struct InputState {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    std::map<int, Vec2> fingersDown;  ///< As of the last queued event.
    bool touching = false;
};

}  // namespace

std::span<const InputEvent> Input::Events() {
    return PerLaunch<InputState>().events;
}

bool Input::IsTouching() {
    return PerLaunch<InputState>().touching;
}

void Input::Post(InputEvent event) {
    InputState& input = PerLaunch<InputState>();
    if (const Touch* touch = std::get_if<Touch>(&event)) {
        // What follows a cancelled touch, and a second press without a release, are dropped.
        if (input.fingersDown.contains(touch->finger) == (touch->phase == TouchPhase::Began)) return;
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Moved) {
            input.fingersDown[touch->finger] = touch->position;
        } else {
            input.fingersDown.erase(touch->finger);
        }
    }
    input.queued.push_back(std::move(event));
}

void Input::CancelTouches() {
    // Iterates over a copy, because each Post erases its finger from the map.
    const std::map<int, Vec2> fingers = PerLaunch<InputState>().fingersDown;
    for (const auto& [finger, position] : fingers) Post(Touch{finger, TouchPhase::Cancelled, position});
}

void Input::BeginFrame() {
    InputState& input = PerLaunch<InputState>();
    input.events = std::exchange(input.queued, {});
    // The fingers down cover one that rests without sending events. The events cover a tap that
    // began and ended between two frames, which leaves no finger down.
    input.touching = !input.fingersDown.empty() || std::ranges::any_of(input.events, [](const InputEvent& event) {
        return std::holds_alternative<Touch>(event);
    });
}

}  // namespace engine
