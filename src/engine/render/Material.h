#pragma once

#include <optional>
#include <vector>

#include "engine/core/Colour.h"

namespace engine {

class Fields;

/// The first three are laid out as seen from above; stripes alternate along x, and bands along y.
enum class Pattern { None, Checker, Tiles, Dots, Stripes, Bands };

/// How a surface looks.
struct Material {
    void Describe(Fields& fields);

    Colour colour;
    std::vector<Colour> subColours;  ///< For a mesh's second and later sub-meshes.
    bool tinted = false;             ///< A `Tint` above replaces the hue of `colour`.
    float shade = 0;                 ///< Towards black at -1 and white at 1.
    float gloss = 0.5f;
    float glow = 0;  ///< How far it shows its own colour whatever the light; 1 is unlit.
    std::optional<bool> shadow;
    Pattern pattern = Pattern::None;
    float patternSize = 1;
    std::optional<Colour> patternColour;
};

/// Towards black at -1 and white at 1. Darker shades also grow richer, as paint does.
Colour Shaded(Colour colour, float shade);

}  // namespace engine
