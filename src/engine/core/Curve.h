#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Named shapes of progress over [0, 1]. All run from 0 to 1 but `Shake`, which swings to 1, to -1 and back to 0.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, OutElastic, Shake };

/// A function of one number: a named ease, or a line through keys that holds its end values beyond them.
/// By default it is the straight line from (0, 0) to (1, 1).
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : _ease(ease) {}

    /// `keys` are (time, value) in rising time. A smooth curve rounds its corners without overshooting a key.
    explicit Curve(std::vector<Vec2> keys, bool smooth = false);

    static Curve Constant(float value) { return Curve({{0, value}}, false); }

    float operator()(float time) const;

private:
    Ease _ease = Ease::Linear;
    /// (time, value, slope): a smooth curve's slope at each key is worked out once, as clips sample every frame, and
    /// kept beside the key, so that a sample reads one block of memory.
    std::vector<Vec3> _keys;
    bool _smooth = false;
};

}  // namespace engine
