/*
 * Works out the normalised scroll position that centres a point or an item, then sets it at once
 * or glides to it. The overload for items turns the item's centre into a content point and hands
 * it to the overload for points. A glide's target is worked out when the routine is made, so it
 * does not follow an item that moves later.
 */
#include "game/ui/widgets/ScrollViewFocusFunctions.h"

#include "engine/core/Curve.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace game {

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const ScrollView& scroll, Vec2 point) {
    const Vec2 scale = scroll.Content().Owner().LocalScale();
    const Vec2 viewport = scroll.Viewport().Size();
    const Vec2 travel = scroll.Content().Size() * scale - viewport;
    // Content 1000 wide at scale 1 in a viewport of 400 has 600 of travel. Point 500 wants 500 -
    // 200 = 300, which is 0.5; point 100 wants -100, which is clamped to 0.
    const Vec2 wanted = point * scale - viewport * 0.5f;
    Vec2 position = scroll.NormalisedPosition();
    // The test for travel also keeps the division away from zero when the content just fits.
    if (scroll.IsHorizontal() && travel.x > 0) position.x = Clamp01(wanted.x / travel.x);
    if (scroll.IsVertical() && travel.y > 0) position.y = Clamp01(wanted.y / travel.y);
    return position;
}

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const ScrollView& scroll, const RectTransform& item,
                                                              Vec2 offset) {
    // By local steps, as a window that is still popping in has no scale to divide by.
    const RectTransform& content = scroll.Content();
    Vec3 centre(item.LocalRect().Centre(), 0);
    // Each step applies scale, then rotation, then position, which carries the centre into the
    // parent's space. The item must lie below the content, as the walk is meant to stop there.
    for (const Object* step = &item.Owner(); step && step != &content.Owner(); step = step->Parent()) {
        centre = step->LocalPosition() + step->LocalRotation() * (step->LocalScale() * centre);
    }
    // Moves the origin from the content's pivot to its lower left corner: a pivot of 0.5 on a
    // width of 1000 adds 500.
    return CalculateFocusedScrollPosition(scroll, Vec2(centre) + content.Size() * content.Pivot() + offset);
}

void ScrollViewFocusFunctions::FocusAtPoint(ScrollView& scroll, Vec2 point) {
    scroll.SetNormalisedPosition(CalculateFocusedScrollPosition(scroll, point));
}

void ScrollViewFocusFunctions::FocusOnItem(ScrollView& scroll, const RectTransform& item, Vec2 offset) {
    scroll.SetNormalisedPosition(CalculateFocusedScrollPosition(scroll, item, offset));
}

Routine ScrollViewFocusFunctions::FocusAtPointCoroutine(ScrollView& scroll, Vec2 point, float speed) {
    return Glide(scroll, CalculateFocusedScrollPosition(scroll, point), speed);
}

Routine ScrollViewFocusFunctions::FocusOnItemCoroutine(ScrollView& scroll, const RectTransform& item, Vec2 offset,
                                                       float speed) {
    return Glide(scroll, CalculateFocusedScrollPosition(scroll, item, offset), speed);
}

Routine ScrollViewFocusFunctions::Glide(Ref<ScrollView> scroll, Vec2 target, float speed) {
    const Curve ease(Ease::OutQuad);
    const Vec2 start = scroll->NormalisedPosition();
    // `speed` must be above zero, or progress never reaches 1.
    for (float progress = 0; progress < 1; progress += speed * Time::UnscaledDelta()) {
        scroll->SetNormalisedPosition(Lerp(start, target, ease(progress)));
        co_await NextFrame();
        // The view may have been destroyed during the wait.
        if (!scroll) co_return;
    }
    // The loop ends before it draws progress 1, so the exact target is set here.
    scroll->SetNormalisedPosition(target);
}

}  // namespace game
