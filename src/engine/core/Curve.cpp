#include "engine/core/Curve.h"

#include <cmath>

namespace engine {
namespace {

float Eased(Ease ease, float t) {
    if (t == 1) return ease == Ease::Shake ? 0 : 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutBack: {
            constexpr float overshoot = 1.7f;
            const float rest = t - 1;
            return 1 + rest * rest * ((overshoot + 1) * rest + overshoot);
        }
        case Ease::OutElastic: {
            constexpr float period = 0.3f;
            return 1 - std::exp2(-10 * t) * std::cos(2 * Pi * t / period);
        }
        case Ease::Shake:
            return std::sin(2 * Pi * t);
    }
    return t;
}

// The harmonic mean of the neighbouring slopes, and level at the ends and at peaks, never overshoots.
float Slope(const std::vector<Vec2>& keys, std::size_t key) {
    if (key == 0 || key + 1 == keys.size()) return 0;
    const Vec2 before = keys[key] - keys[key - 1];
    const Vec2 after = keys[key + 1] - keys[key];
    if (before.y * after.y <= 0) return 0;
    return 2 / (before.x / before.y + after.x / after.y);
}

}  // namespace

Curve::Curve(std::vector<Vec2> keys, bool smooth) : _smooth(smooth) {
    _keys.reserve(keys.size());
    for (std::size_t key = 0; key < keys.size(); ++key) _keys.emplace_back(keys[key], smooth ? Slope(keys, key) : 0);
}

float Curve::operator()(float time) const {
    if (_keys.empty()) return Eased(_ease, Clamp01(time));
    if (!(time > _keys.front().x)) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;

    // The last key at or before `time`, halving the keys still in question without a branch that could be mispredicted,
    // as every animated part comes here several times a frame at times that no branch predictor could learn.
    std::size_t last = 0;
    for (std::size_t left = _keys.size(); left > 1;) {
        const std::size_t half = left / 2;
        if (_keys[last + half].x <= time) last += half;
        left -= half;
    }
    const Vec3 from = _keys[last];
    const Vec3 to = _keys[last + 1];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    if (!_smooth) return Lerp(from.y, to.y, t);
    const float rest = 1 - t;
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * rest * (rest * from.z - t * to.z);
}

}  // namespace engine
