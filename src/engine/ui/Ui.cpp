/*
 * Static entry points that pass touch events to the launch's router, lay out and draw the
 * canvases, and answer questions about points and objects. TouchTarget finds handlers with the
 * router's own HandlerOf, but does not look for a handler above that would take the touch over.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchHandler.h"
#include "engine/ui/TouchRouter.h"

namespace engine {

void Ui::RouteTouches() {
    for (const InputEvent& event : Input::Events()) {
        if (const Touch* touch = std::get_if<Touch>(&event)) PerLaunch<TouchRouter>().Route(*touch);
    }
}

void Ui::LayOut() {
    Canvas::FitAllToScreen();

    // All else is laid out when it changes; only layouts and fitted rectangles have to watch their content.
    const auto refresh = [](RectTransform& rectangle) {
        if (!rectangle.IsInLayout()) Guarded(&rectangle, [&] { rectangle.LayOut(Include::Active); });
    };
    for (RectTransform* fitted : Roster<RectTransform>::All()) {
        // Rectangles with a layout are left to the loop below, so that they are not refreshed
        // twice.
        if (!fitted->HasLayout()) refresh(*fitted);
    }
    for (Layout* layout : Roster<Layout>::All()) refresh(layout->Rectangle());
}

void Ui::Draw(DrawList& list) {
    for (const Canvas* canvas : Canvas::OnScreen()) canvas->DrawOnScreen(list);
    // Replaces whatever clip the canvases left on the list, so that later drawing does not inherit
    // it.
    list.SetClip({});
}

Object* Ui::TouchTarget(Vec2 point) {
    Object* topmost = Canvas::TopmostAt(point);
    const TouchHandler* handler = TouchRouter::HandlerOf(topmost);
    return handler ? &handler->Owner() : topmost;
}

Vec2 Ui::ScreenCentre(const Object& object) {
    const RectTransform* rectangle = object.Get<RectTransform>();
    return rectangle ? rectangle->WorldCentre() : object.Position();
}

}  // namespace engine
