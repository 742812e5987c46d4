#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;
class TouchHandler;
struct Touch;

/// Gives each finger to the handler that it came down on, for as long as it stays down.
class TouchRouter {
public:
    /// The nearest running, interactable handler on the object or above it.
    static TouchHandler* HandlerOf(const Object* object);

    void Route(const Touch& touch);

private:
    struct Hold {
        Ref<TouchHandler> handler;
        Vec2 origin;
    };

    void Begin(const Touch& touch);
    void Give(TouchHandler& handler, const Touch& touch, Vec2 origin);
    static void End(TouchHandler& handler, Vec2 point);
    static TouchHandler* FindTaker(const TouchHandler& holder, Vec2 drag);

    std::map<int, Hold> _holds;  ///< By finger.
};

}  // namespace engine
