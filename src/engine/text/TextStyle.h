#pragma once

#include <optional>

#include "engine/core/Colour.h"
#include "engine/ui/Anchor.h"

namespace engine {

/// How a text is set and edged. Its fields are listed among those of the component that has it.
struct TextStyle {
    float fontSize = 48;
    Anchor align;  ///< Its middle is the point of the box that the text keeps to.
    bool wrap = true;
    float shrinkTo = 0.4f;  ///< The least part of `fontSize` to which a text shrinks to fit its box.
    float lineSpacing = 1;
    bool tags = true;
    float outline = 0.09f;        ///< Font sizes.
    std::optional<float> shadow;  ///< Font sizes by which a copy of the outline drops; by default it goes with that.
    Colour outlineColour{0x23 / 255.0f, 0x28 / 255.0f, 0x48 / 255.0f};

    void Describe(Fields& fields);

    float ShadowDrop() const { return shadow.value_or(0.8f * outline); }
};

}  // namespace engine
