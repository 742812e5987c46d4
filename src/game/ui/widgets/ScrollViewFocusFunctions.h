#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/Prelude.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

/// Scrolls a list so that a point or an item is in the middle of its viewport, as far as the list's ends allow.
/// Points and offsets are in the content's units, and a point counts from the content's lower left corner.
class ScrollViewFocusFunctions {
public:
    /// The normalised position. An axis that cannot scroll keeps its present one.
    static Vec2 CalculateFocusedScrollPosition(const ScrollView& scroll, Vec2 point);
    static Vec2 CalculateFocusedScrollPosition(const ScrollView& scroll, const RectTransform& item, Vec2 offset = {});

    static void FocusAtPoint(ScrollView& scroll, Vec2 point);
    static void FocusOnItem(ScrollView& scroll, const RectTransform& item, Vec2 offset = {});

    /// These glide there in 1 / `speed` unscaled seconds. The caller runs the routine.
    static Routine FocusAtPointCoroutine(ScrollView& scroll, Vec2 point, float speed);
    static Routine FocusOnItemCoroutine(ScrollView& scroll, const RectTransform& item, Vec2 offset, float speed);

private:
    static Routine Glide(Ref<ScrollView> scroll, Vec2 target, float speed);
};

}  // namespace game
