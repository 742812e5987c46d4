#pragma once

#include "engine/core/Math.h"

namespace engine {

class DrawList;
class Object;

/// The interface as a whole, for whoever drives the frames. Points are screen pixels from the lower left corner.
class Ui {
public:
    /// Hands this frame's touches to their handlers.
    static void RouteTouches();

    /// Fits the canvases to the screen, and runs the layouts.
    static void LayOut();

    /// Paints every screen canvas, lowest first.
    static void Draw(DrawList& list);

    /// The object of the handler that would take a touch there, else the one that would block it, else null.
    static Object* TouchTarget(Vec2 point);

    /// The centre of an object in a screen canvas.
    static Vec2 ScreenCentre(const Object& object);
};

}  // namespace engine
