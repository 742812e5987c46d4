#pragma once

#include <optional>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace engine {

class Fields;

/// In reading order.
enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// How a text is set and edged. Its fields are listed among those of the component that has it.
struct TextStyle {
    float fontSize = 48;
    TextAlign align = TextAlign::Centre;
    bool wrap = true;
    float shrinkTo = 0.4f;  ///< The least part of `fontSize` to which a text shrinks to fit its box.
    float lineSpacing = 1;
    bool tags = true;
    float outline = 0.09f;        ///< Font sizes.
    std::optional<float> shadow;  ///< Font sizes by which a copy of the outline drops; by default it goes with that.
    Colour outlineColour{0.13f, 0.14f, 0.27f};

    void Describe(Fields& fields);

    float ShadowDrop() const { return shadow.value_or(0.8f * outline); }

    /// The point of a box that the text keeps to, from (0, 0) at the lower left to (1, 1).
    Vec2 Anchor() const;
};

}  // namespace engine
