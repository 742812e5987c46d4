#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

/// A cancelled touch ends without doing anything, as when the application loses focus.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Screen pixels from the lower left corner.
};

/// Typed characters, as UTF-8.
struct TypedText {
    std::string text;
};

enum class EditKey { Backspace, Delete, Left, Right, Enter };

using InputEvent = std::variant<Touch, TypedText, EditKey>;

/// What the fingers and the keyboard did. The mouse is a finger.
class Input {
public:
    /// This frame's events, in order. Each finger's touches run from `Began` to `Ended` or `Cancelled`.
    static std::span<const InputEvent> Events();

    /// Whether a finger is on the screen, or was at some moment of this frame.
    static bool IsTouching();

    /// Queues an event for the next frame.
    static void Post(InputEvent event);

    /// Queues the cancelling of every finger that is down.
    static void CancelTouches();

    static void BeginFrame();
};

}  // namespace engine
