/*
 * Describes and checks a material's fields, and works out the shades that its `shade` asks for, as
 * the renderer and the default pattern colour use them.
 */
#include "engine/render/Material.h"

#include "engine/content/Fields.h"

namespace engine {

void Material::Describe(Fields& fields) {
    fields.Add("colour", colour);
    fields.Add("subColours", subColours);
    fields.Add("tinted", tinted);
    fields.Add("shade", shade);
    fields.Add("gloss", gloss);
    fields.Add("glow", glow);
    fields.Add("shadow", shadow);
    fields.Add("pattern", pattern);
    fields.Add("patternSize", patternSize);
    fields.Add("patternColour", patternColour);
    fields.Check("shade", std::abs(shade) <= 1, "must be from -1 to 1");
    fields.Check("gloss", gloss >= 0 && gloss <= 1, "must be from 0 to 1");
    fields.Check("glow", glow >= 0 && glow <= 1, "must be from 0 to 1");
    fields.Check("patternSize", patternSize > 0, "must be above 0");
}

Colour Shaded(Colour colour, float shade) {
    if (shade >= 0) return Lerp(colour, Colour{}.WithAlpha(colour.a), shade);
    const float brightest = std::max({colour.r, colour.g, colour.b});
    // The brightest channel shrinks by `1 + shade` and weaker ones by more. At -0.5, (1, 0.5, 0)
    // becomes (0.5, 0.219, 0): half of 0.5 is 0.25, times 0.875.
    const auto darken = [&](float channel) { return channel * (1 + shade) * (1 + shade * (brightest - channel) / 2); };
    return {darken(colour.r), darken(colour.g), darken(colour.b), colour.a};
}

}  // namespace engine
