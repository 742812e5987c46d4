/*
 * Holds the settings of a particle effect and makes the random choices for each new particle.
 * `Describe` reads and checks the fields. `ParticleEmitter` then calls `DrawLaunch`, `DrawColour`
 * and the ranges' `Draw` once as it emits a particle, and `ColourAt` whenever it draws one. The
 * particles themselves live in the emitter, and these methods change nothing in the effect.
 */
#include "engine/effects/ParticleEffect.h"

#include "engine/content/FieldForms.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr float ShortestPass = 0.01f;

/// A unit vector no further than `degrees` from straight up, every such direction being as likely.
Vec3 DrawDirection(float degrees) {
    // Equal slices of a sphere's height have equal area, so an even height gives even directions.
    // 90 degrees draws from 0 to 1, the upper half; 180 draws from -1 to 1, the whole sphere.
    const float height = CosmeticRandom().Range(std::cos(glm::radians(degrees)), 1.0f);
    const float heading = CosmeticRandom().Range(0.0f, 2 * Pi);
    // Rounding could take the difference below 0, and its root would not be a number.
    const float reach = std::sqrt(std::max(0.0f, 1 - height * height));
    return {reach * std::cos(heading), height, reach * std::sin(heading)};
}

}  // namespace

template <>
struct Codec<RandomRange> {
    static bool Read(RandomRange& field, const Value& value, Reader& reader) {
        Vec2 ends;
        if (!Codec<Vec2>::Read(ends, value, reader)) return false;
        // Refused before the assignment, so a reversed pair leaves the field as it was.
        if (ends.x > ends.y) return reader.Fail(value, "the lesser number comes first");
        field = {ends.x, ends.y};
        return true;
    }
};

float RandomRange::Draw() const {
    return CosmeticRandom().Range(least, most);
}

REGISTER_KIND(ParticleEffect);

void ParticleEffect::Describe(Fields& fields) {
    fields.Add("burst", burst);
    fields.Add("rate", rate);
    // Checked once both are read, since either alone is enough.
    fields.Check("burst", burst >= 0 && rate >= 0 && burst + rate > 0, "a burst or a rate above 0 must be given");
    fields.Add("duration", duration);
    fields.Check("duration", duration >= ShortestPass, "must be at least 0.01");
    // Applied even when the check has failed: the emitter's `RunClock` subtracts the duration in a
    // loop, which would never end at 0.
    duration = std::max(duration, ShortestPass);
    fields.Add("delay", delay);
    fields.Add("loop", loop);

    fields.Add("shape", shape);
    fields.Add("radius", radius);
    fields.Add("angle", angle);
    fields.Add("box", box);

    fields.Add("lifetime", lifetime);
    // The emitter divides a particle's age by its lifetime.
    fields.Check("lifetime", lifetime.least > 0, "must be above 0");
    fields.Add("speed", speed);
    fields.Add("size", size);
    fields.Add("rotation", rotation);
    fields.Add("spin", spin);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Check("drag", drag >= 0, "must not be negative");
    fields.Add("local", local);

    fields.Add("sprite", sprite);
    AddAs(fields, "colour", OneOrMore<Colour>{colours});
    fields.Add("colourOverLife", colourOverLife);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("alphaOverLife", alphaOverLife);
    fields.Add("additive", additive);
    fields.Add("stretch", stretch);
    fields.Add("flat", flat);
}

ParticleEffect::Launch ParticleEffect::DrawLaunch() const {
    RandomStream& random = CosmeticRandom();
    switch (shape) {
        case Shape::Sphere:
        case Shape::Dome: {
            const Vec3 direction = DrawDirection(shape == Shape::Dome ? 90 : 180);
            // Volume grows with the cube of the distance, so the cube root fills the ball evenly.
            // Without it particles would crowd the centre; with it, a draw of 0.5 lands at 0.79 of
            // the radius.
            return {direction * (radius * std::cbrt(random.Value())), direction};
        }
        case Shape::Cone: {
            const Vec2 point = random.InsideUnitCircle() * radius;
            // The starting point lies on a level disc and has no bearing on the direction.
            return {{point.x, 0, point.y}, DrawDirection(angle)};
        }
        case Shape::Ring: {
            const Vec3 direction = AngleAxis(random.Range(0.0f, 360.0f), Axis::Up) * Axis::Forward;
            return {direction * radius, direction};
        }
        case Shape::Box:
            break;
    }
    const Vec3 fraction{random.Value(), random.Value(), random.Value()};
    // Centred on the emitter: a side of 2 spans -1 to 1.
    return {(fraction - 0.5f) * box, Axis::Up};
}

Colour ParticleEffect::DrawColour() const {
    return colours.empty() ? Colour() : colours[CosmeticRandom().Range(0, static_cast<int>(colours.size()))];
}

Colour ParticleEffect::ColourAt(float age) const {
    Colour colour;
    if (!colourOverLife.empty()) {
        const std::size_t last = colourOverLife.size() - 1;
        // The stops are evenly spaced. With three of them, an age of 0.75 gives place 1.5, halfway
        // between the second and the third.
        const float place = Clamp01(age) * last;
        const auto stop = static_cast<std::size_t>(place);
        // At age 1 `stop` is already the last, and the `min` keeps the next index inside the list.
        colour = Lerp(colourOverLife[stop], colourOverLife[std::min(stop + 1, last)], place - stop);
    }
    return colour.WithAlpha(colour.a * alphaOverLife(age));
}

}  // namespace engine
