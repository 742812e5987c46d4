#include "engine/text/DistanceField.h"

#include <array>
#include <cstring>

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

    // Each point of the edge lowers the squared distances of a window of columns that is the same width whatever
    // the point, so that each row of it is whole lanes of a vector. The rows are padded by that width to hold the
    // window's overhang; a column of it beyond the point's reach keeps what it had, as its distance cannot be less.
    using Lanes = float __attribute__((vector_size(16)));
    constexpr int LaneCount = sizeof(Lanes) / sizeof(float);
    constexpr int Window = 2 * Reach;
    static_assert(Window % LaneCount == 0);
    const int stride = size.x + Window;

    std::vector<float> squares(static_cast<std::size_t>(stride) * size.y, Reach * Reach);
    std::array<Lanes, Window / LaneCount> across{};
    for (const Vec2& edge : EdgePoints(coverage)) {
        const Vec2 point = (edge - Vec2(firstCentre)) / Vec2(Oversampling);
        const IVec2 from = glm::max(IVec2(point) - Reach + 1, 0);
        const int toY = std::min(static_cast<int>(point.y) + Reach + 1, size.y);
        for (int column = 0; column < Window; ++column) {
            const float offset = static_cast<float>(from.x + column) - point.x;
            across[column / LaneCount][column % LaneCount] = offset * offset;
        }
        for (int y = from.y; y < toY; ++y) {
            const float offset = static_cast<float>(y) - point.y;
            const float down = offset * offset;
            float* const row = &squares[static_cast<std::size_t>(y) * stride + from.x];
            for (int lane = 0; lane < Window / LaneCount; ++lane) {
                Lanes nearest;
                std::memcpy(&nearest, row + lane * LaneCount, sizeof nearest);
                const Lanes square = across[lane] + down;
                nearest = square < nearest ? square : nearest;
                std::memcpy(row + lane * LaneCount, &nearest, sizeof nearest);
            }
        }
    }

    Picture field(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float side = Level(coverage, firstCentre + IVec2(x, y) * Oversampling);
            const float depth = std::copysign(std::sqrt(squares[static_cast<std::size_t>(y) * stride + x]), side);
            field.At(x, y).fill(static_cast<std::uint8_t>(std::lround(255 * Clamp01((depth + Reach) / Range))));
        }
    }
    return field;
}

}  // namespace engine
