/*
 * Keeps the size and insets last given to Resize, per launch, and derives the safe area and
 * orientation from them at each call; a square counts as portrait.
 */
#include "engine/input/Screen.h"

#include "engine/core/Launch.h"

namespace engine {
namespace {

struct Display {
    IVec2 size{1, 1};
    Vec4 insets;
};

}  // namespace

IVec2 Screen::Size() {
    return PerLaunch<Display>().size;
}

Rect Screen::SafeArea() {
    const auto& [size, insets] = PerLaunch<Display>();
    return {{insets.x, insets.y}, Vec2(size) - Vec2(insets.z, insets.w)};
}

ScreenOrientation Screen::Orientation() {
    return Size().x > Size().y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::Resize(IVec2 size, Vec4 insets) {
    // A size of 0 by 0 is kept as 1 by 1.
    PerLaunch<Display>() = {glm::max(size, 1), insets};
}

}  // namespace engine
