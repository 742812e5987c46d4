#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/DrawList.h"

namespace engine {

/// Lengths are in font sizes, from the pen's place on the baseline.
struct Glyph {
    char32_t character = 0;
    float advance = 0;
    bool isBlank = true;
};

/// The typeface. Measuring needs no display; a glyph is painted into the atlas when it is first drawn.
class Font {
public:
    static constexpr float CapitalHeight = 0.73f;  ///< Font sizes.
    static constexpr float WidestOutline = 0.18f;  ///< Font sizes.

    static Font& Current();

    /// Logs an error when the typeface is not installed, and every glyph is then blank.
    Font();
    ~Font();

    /// A character that the typeface lacks shows as a question mark. The glyph lives for the launch.
    const Glyph& Find(char32_t character);

    /// What to add to the advance of `first` when `second` follows it.
    float Kerning(const Glyph& first, const Glyph& second) const;

    /// Draws the glyph, grown all round by `outline`, with the pen at `pen`. `matrix` takes font sizes to the list's
    /// space.
    void Draw(DrawList& list, const Glyph& glyph, const Mat4& matrix, Vec2 pen, float outline, Colour colour);

private:
    struct Face;

    struct Painted {
        TextureRegion region;
        Rect bounds;
    };

    Painted Paint(const Glyph& glyph) const;

    std::unique_ptr<Face> _face;  ///< Null without the typeface.
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<char32_t, Painted> _painted;
};

}  // namespace engine
