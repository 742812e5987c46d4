#include "engine/text/DistanceField.h"

namespace engine {
namespace {

/// Positive inside the shape.
float Level(const Picture& coverage, IVec2 pixel) {
    const bool within = pixel.x >= 0 && pixel.y >= 0 && pixel.x < coverage.Size().x && pixel.y < coverage.Size().y;
    return (within ? static_cast<float>(coverage.At(pixel.x, pixel.y)[3]) : 0) - 127.5f;
}

/// Where the edge passes between neighbouring pixels, measured from the centre of the first pixel.
std::vector<Vec2> EdgePoints(const Picture& coverage) {
    std::vector<Vec2> points;
    for (IVec2 pixel(-1); pixel.y < coverage.Size().y; ++pixel.y) {
        for (pixel.x = -1; pixel.x < coverage.Size().x; ++pixel.x) {
            const float here = Level(coverage, pixel);
            for (const IVec2& step : {IVec2(1, 0), IVec2(0, 1)}) {
                const float next = Level(coverage, pixel + step);
                if (here * next < 0) points.push_back(Vec2(pixel) + Vec2(step) * (here / (here - next)));
            }
        }
    }
    return points;
}

}  // namespace

Picture DistanceField::Of(const Picture& coverage) {
    const IVec2 size = (coverage.Size() + Oversampling - 1) / Oversampling + 2 * Reach;
    const IVec2 firstCentre(Oversampling / 2 - Reach * Oversampling);

    std::vector<float> squares(static_cast<std::size_t>(size.x) * size.y, Reach * Reach);
    for (const Vec2& edge : EdgePoints(coverage)) {
        const Vec2 point = (edge - Vec2(firstCentre)) / Vec2(Oversampling);
        const IVec2 from = glm::max(IVec2(point) - Reach + 1, 0);
        const IVec2 to = glm::min(IVec2(point) + Reach + 1, size);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const Vec2 offset = Vec2(x, y) - point;
                float& nearest = squares[y * size.x + x];
                nearest = std::min(nearest, glm::dot(offset, offset));
            }
        }
    }

    Picture field(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float side = Level(coverage, firstCentre + IVec2(x, y) * Oversampling);
            const float depth = std::copysign(std::sqrt(squares[y * size.x + x]), side);
            field.At(x, y).fill(static_cast<std::uint8_t>(std::lround(255 * Clamp01((depth + Reach) / Range))));
        }
    }
    return field;
}

}  // namespace engine
