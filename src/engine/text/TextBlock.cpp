/*
 * Parses, lays out, measures and draws one styled text. Layout and PreferredSize do the costly
 * work on first use and keep the results in mutable members, which SetText clears. Draw,
 * ItemMatrix and Area all go through Layout with the same box size, so they share one result.
 */
#include "engine/text/TextBlock.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace engine {

void TextBlock::Describe(Fields& fields, std::string_view name) {
    fields.Add(name, _text);
    _style.Describe(fields);
    // Parsed here just to report a tag whose sprite is lacking; when drawn, that tag would merely
    // appear as plain characters.
    const std::string missing = RichText::Parse(_text, _style.tags).missingSprite;
    fields.Check(name, missing.empty(), "there is no sprite " + missing);
}

void TextBlock::SetText(std::string_view text) {
    // Setting an equal text again keeps the layout.
    if (text == _text) return;
    _text = text;
    _layout.reset();
    _unwrappedSize.reset();
    _wrappedSize.reset();
}

const TextLayout& TextBlock::Layout(Vec2 box) const {
    // One box is remembered, so asking about two sizes in turn lays the text out each time.
    if (!_layout || _layout->key != box) _layout = {box, LayOut(_style, box)};
    return _layout->result;
}

Vec2 TextBlock::PreferredSize(float width) const {
    if (!_unwrappedSize) _unwrappedSize = LayOut(_style, {}).size;
    // A width that the unwrapped text already fits would change nothing.
    if (width <= 0 || width >= _unwrappedSize->x) return *_unwrappedSize;
    if (!_wrappedSize || _wrappedSize->key != width) {
        TextStyle fullSize = _style;
        // A word wider than `width` would otherwise shrink the font; with 1 it is split at full
        // size instead. The height of 0 sets no limit.
        fullSize.shrinkTo = 1;
        _wrappedSize = {width, LayOut(fullSize, {width, 0}).size};
    }
    return _wrappedSize->result;
}

void TextBlock::Draw(DrawList& list, const Mat4& matrix, const Rect& box, Colour colour, Colour tint) const {
    if (_text.empty() || colour.a * tint.a <= 0) return;
    const TextLayout& layout = Layout(box.Size());
    const Mat4 space = matrix * ItemMatrix(box);
    Font& font = Font::Current();

    const auto fillOf = [&](const Symbol& symbol) {
        // A tag's alpha of 0.5 under a colour's alpha of 0.5 gives 0.25, before the tint.
        return tint * (symbol.colour ? symbol.colour->WithAlpha(symbol.colour->a * colour.a) : colour);
    };
    const auto drawOutlines = [&](float drop) {
        for (const TextLayout::Item& item : layout.items) {
            if (!item.glyph) continue;
            // Outlines overlap and show through a fading fill. Fading them faster keeps the text from turning dark.
            const float alpha = fillOf(item.symbol).a;
            // The cube turns an alpha of 0.5 into 0.125 and leaves 1 as it is.
            font.Draw(list, *item.glyph, space, item.pen - Vec2(0, drop), _style.outline,
                      _style.outlineColour * tint.WithAlpha(alpha * alpha * alpha));
        }
    };
    // The order matters: shadow, outlines, then fills, so that no letter's outline covers its
    // neighbour's fill.
    if (_style.ShadowDrop() > 0) drawOutlines(_style.ShadowDrop());
    if (_style.outline > 0) drawOutlines(0);
    for (const TextLayout::Item& item : layout.items) {
        if (item.glyph) font.Draw(list, *item.glyph, space, item.pen, 0, fillOf(item.symbol));
        if (const Sprite* sprite = item.symbol.sprite) {
            list.AddRect(sprite->Region(), space, item.SpriteRect(), tint.WithAlpha(tint.a * colour.a));
        }
    }
}

Mat4 TextBlock::ItemMatrix(const Rect& box) const {
    // Items are placed relative to this point in font sizes, hence the scaling by the font size.
    const Vec2 origin = box.min + box.Size() * _style.align.Middle();
    return glm::scale(glm::translate(Mat4(1), Vec3(origin, 0)), Vec3(Layout(box.Size()).fontSize));
}

Rect TextBlock::Area(const Rect& box) const {
    const TextLayout& layout = Layout(box.Size());
    if (layout.items.empty()) return {};
    // Text 4 wide in a box 10 wide, aligned to the middle, starts 3 from the left; text wider than
    // the box starts outside it.
    const Vec2 corner = box.min + (box.Size() - layout.size) * _style.align.Middle();
    const float overhang = layout.fontSize / 2;  // Accents, sprites and the shadow pass the lines' own height.
    return {corner - overhang, corner + layout.size + overhang};
}

TextLayout TextBlock::LayOut(const TextStyle& style, Vec2 box) const {
    return TextLayout::Of(RichText::Parse(_text, style.tags).symbols, style, box);
}

}  // namespace engine
