/*
 * Each finger is tied to one handler from its Began event until it lifts, is cancelled or is taken
 * over by a handler further up. Route looks the finger up in _holds, and forwards the event only
 * if the handler's own _finger agrees. Both ways to gain a finger, a new touch and a takeover, go
 * through Give, which writes the two records together.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchHandler.h"

namespace engine {

TouchHandler* TouchRouter::HandlerOf(const Object* object) {
    for (; object; object = object->Parent()) {
        TouchHandler* handler = object->Get<TouchHandler>();
        if (handler && handler->IsRunning() && Canvas::InfluenceOn(*object).interactable) return handler;
    }
    return nullptr;
}

void TouchRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Begin(touch);
    // Named rather than bound, so that every compiler lets the call below capture them.
    const Hold hold = _holds[touch.finger];
    const Ref<TouchHandler>& handler = hold.handler;
    const Vec2 origin = hold.origin;
    if (touch.phase != TouchPhase::Moved) _holds.erase(touch.finger);
    // A finger that came down on nothing gets an empty hold from the lookup and stops here.
    if (!handler || handler->_finger != touch.finger) return;

    Guarded(handler.Get(), [&] {
        if (touch.phase == TouchPhase::Cancelled) {
            handler->Cancel();
        } else if (touch.phase == TouchPhase::Ended) {
            End(*handler, touch.position);
        } else if (TouchHandler* taker = FindTaker(*handler, touch.position - origin)) {
            handler->Cancel();
            Give(*taker, touch, origin);
        } else {
            handler->OnTouchMove(touch.position);
        }
    });
}

void TouchRouter::Begin(const Touch& touch) {
    TouchHandler* handler = HandlerOf(Canvas::TopmostAt(touch.position));
    if (!handler) return;
    // A zero drag lets a handler above claim the touch before any movement.
    TouchHandler* taker = FindTaker(*handler, {});
    Give(taker ? *taker : *handler, touch, touch.position);
}

void TouchRouter::Give(TouchHandler& handler, const Touch& touch, Vec2 origin) {
    // A touched handler keeps its finger; the newcomer gets no hold, so its later events go
    // nowhere.
    if (handler.IsTouched()) return;
    handler._finger = touch.finger;
    _holds[touch.finger] = {handler, origin};
    Guarded(&handler, [&] { handler.OnTouchBegin(touch.position); });
}

void TouchRouter::End(TouchHandler& handler, Vec2 point) {
    // Released first, so that the handler is already free while its callback runs. The callback is
    // told whether the finger lifted over this same handler.
    handler._finger.reset();
    handler.OnTouchEnd(HandlerOf(Canvas::TopmostAt(point)) == &handler);
}

TouchHandler* TouchRouter::FindTaker(const TouchHandler& holder, Vec2 drag) {
    if (holder.TakesOver(drag)) return nullptr;
    TouchHandler* above = HandlerOf(holder.Owner().Parent());
    while (above && !above->TakesOver(drag)) above = HandlerOf(above->Owner().Parent());
    return above;
}

}  // namespace engine
