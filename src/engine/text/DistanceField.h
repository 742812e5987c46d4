#pragma once

#include "engine/text/Picture.h"

namespace engine {

/// A picture whose alpha tells how far each texel lies from the edge of a shape. One such picture gives the shape a
/// sharp edge at any size, and an outline of any width up to `Reach`.
struct DistanceField {
    static constexpr int Reach = 14;        ///< Texels outside the edge at which the alpha has fallen to 0.
    static constexpr int Range = 20;        ///< Texels over which it rises from there to 1.
    static constexpr int Oversampling = 5;  ///< Odd, so that a pixel of the shape lies at each texel's centre.

    /// `coverage` is the shape's alpha, at `Oversampling` pixels to a texel. The result has a margin of `Reach`.
    static Picture Of(const Picture& coverage);
};

}  // namespace engine
