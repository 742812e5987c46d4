#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, Landscape = 3, AutoRotation = 5 };

/// The screen as the simulation knows it, with or without a window. Pixels count from the lower left corner.
class Screen {
public:
    /// At least 1 by 1.
    static IVec2 Size();

    /// The part that no notch or system bar covers.
    static Rect SafeArea();
    static ScreenOrientation Orientation();

    /// `insets` are the covered pixels at the left, bottom, right and top.
    static void Resize(IVec2 size, Vec4 insets = {});
};

}  // namespace engine
