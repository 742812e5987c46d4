/*
 * Draws repeatable numbers from a 64-bit state and shapes them into floats, integers and points.
 * The shaped draws all go through `Bits`, so how many are made, and in what order, decides what
 * follows.
 */
#include "engine/core/Random.h"

#include "engine/core/Launch.h"

namespace engine {
namespace {

struct Streams {
    RandomStream play;
    RandomStream cosmetic;
};

}  // namespace

// SplitMix64. The standard library's distributions differ between implementations, so none is used.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // The top 24 bits, 0 to 0xFFFFFF, fit a float exactly, so both 0 and 1 can come out.
    return static_cast<float>(Bits() >> 40) / 0xFFFFFF;
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, as the span from -2000000000 to 2000000000 would overflow an
    // int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // A point in the square's corners is drawn again, which keeps the spread even but makes
        // the number of draws vary.
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

RandomStream& Random() {
    return PerLaunch<Streams>().play;
}

RandomStream& CosmeticRandom() {
    return PerLaunch<Streams>().cosmetic;
}

void SeedRandom(std::uint64_t seed) {
    RandomStream seeds(seed);
    // Braces evaluate left to right, so play gets the first number.
    PerLaunch<Streams>() = {RandomStream(seeds.Bits()), RandomStream(seeds.Bits())};
}

}  // namespace engine
