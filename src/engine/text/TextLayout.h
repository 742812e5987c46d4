#pragma once

#include <span>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct Glyph;

/// Where each symbol of a text goes. It needs the font's measures and nothing of the renderer.
struct TextLayout {
    /// Lengths are in font sizes, from the point of the box that the text keeps to.
    struct Item {
        Symbol symbol;
        const Glyph* glyph = nullptr;  ///< Null for a sprite or a line break.
        Vec2 pen;                      ///< Its left end, on the baseline.
        float advance = 0;

        /// The rectangle that its sprite fills.
        Rect SpriteRect() const;
    };

    std::vector<Item> items;  ///< One for each symbol.
    float fontSize = 0;       ///< After shrinking.
    Vec2 size;                ///< In the units of the box, outline included.

    /// A side of `box` that is not above 0 sets no limit. Lines break at spaces, and within a word only when the text
    /// may shrink no further.
    static TextLayout Of(std::span<const Symbol> symbols, const TextStyle& style, Vec2 box);
};

}  // namespace engine
