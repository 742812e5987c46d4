#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

using Item = TextLayout::Item;

// In font sizes.
constexpr float LineHeight = 1.15f;
constexpr float SpriteHeight = 1.15f;
constexpr float SpriteGap = 0.06f;  ///< On each side.
constexpr float Tolerance = 1e-3f;  ///< So that a text fits a box of its own size, whatever the rounding.

/// Outlines would run letters together, so these are set apart by this much of the outline's width.
constexpr float Tracking = 0.25f;

struct Line {
    std::size_t begin;
    std::size_t end;
    float width;  ///< Without the spaces at its end.
};

std::vector<Item> Measure(std::span<const Symbol> symbols, const TextStyle& style) {
    Font& font = Font::Current();
    std::vector<Item> items;
    items.reserve(symbols.size());
    for (const Symbol& symbol : symbols) {
        Item item{symbol};
        if (symbol.sprite) {
            item.advance = SpriteHeight * symbol.sprite->Size().x / symbol.sprite->Size().y + 2 * SpriteGap;
        } else if (symbol.character != '\n') {
            item.glyph = &font.Find(symbol.character);
            item.advance = item.glyph->advance + (symbol.character == ' ' ? 1 : Tracking) * style.outline;
            if (!items.empty() && items.back().glyph) {
                items.back().advance += font.Kerning(*items.back().glyph, *item.glyph);
            }
        }
        items.push_back(item);
    }
    return items;
}

/// The line that starts at `begin`. It ends before a line break, or where the next word would pass `limit`.
Line NextLine(std::span<const Item> items, std::size_t begin, float limit, bool splitWords) {
    Line line{begin, begin, 0};
    std::optional<Line> wholeWords;
    for (float pen = 0; line.end < items.size() && items[line.end].symbol.character != '\n'; ++line.end) {
        const Item& item = items[line.end];
        pen += item.advance;
        if (item.symbol.character == ' ') {
            if (line.width > 0) wholeWords = Line{begin, line.end + 1, line.width};
            continue;
        }
        if (pen > limit && wholeWords) return *wholeWords;
        if (pen > limit && splitWords && line.width > 0) return line;
        line.width = pen;
    }
    return line;
}

/// The measured symbols of a text, tried at one size after another.
class Setter {
public:
    Setter(std::span<Item> items, const TextStyle& style, Vec2 box)
        : _items(items),
          _style(style),
          _box(glm::mix(Vec2(std::numeric_limits<float>::infinity()), box, glm::greaterThan(box, Vec2(0)))) {}

    /// The largest size at which no word is split and nothing sticks out, or else the least allowed.
    float FittingSize() const {
        float large = _style.fontSize;
        if (Fits(large)) return large;
        float small = large * _style.shrinkTo;
        for (int step = 0; step < 8; ++step) {
            const float middle = (small + large) / 2;
            (Fits(middle) ? small : large) = middle;
        }
        return small;
    }

    std::vector<Line> Break(float fontSize, bool splitWords) const {
        const float limit =
            _style.wrap ? _box.x / fontSize - 2 * _style.outline + Tolerance : std::numeric_limits<float>::infinity();
        std::vector<Line> lines;
        for (std::size_t begin = 0; begin < _items.size();) {
            begin = lines.emplace_back(NextLine(_items, begin, limit, splitWords)).end;
            if (begin < _items.size() && _items[begin].symbol.character == '\n') ++begin;
        }
        return lines;
    }

    /// In font sizes.
    Vec2 Extent(std::span<const Line> lines) const {
        if (lines.empty()) return {};
        return {std::ranges::max(lines, {}, &Line::width).width + 2 * _style.outline,
                1 + static_cast<float>(lines.size() - 1) * LineStep()};
    }

    /// Capitals and digits stand in the middle of their line.
    void Place(std::span<const Line> lines) {
        const Vec2 anchor = _style.align.Middle();
        Vec2 pen(0, (1 - anchor.y) * Extent(lines).y - (1 + Font::CapitalHeight) / 2);
        for (const Line& line : lines) {
            pen.x = _style.outline - anchor.x * (line.width + 2 * _style.outline);
            for (Item& item : _items.subspan(line.begin, line.end - line.begin)) {
                item.pen = pen;
                pen.x += item.advance;
            }
            pen.y -= LineStep();
        }
    }

private:
    bool Fits(float fontSize) const {
        return glm::all(glm::lessThanEqual(Extent(Break(fontSize, false)), _box / fontSize + Tolerance));
    }

    float LineStep() const { return LineHeight * _style.lineSpacing; }

    std::span<Item> _items;
    const TextStyle& _style;
    Vec2 _box;
};

}  // namespace

Rect TextLayout::Item::SpriteRect() const {
    const float bottom = pen.y + (Font::CapitalHeight - SpriteHeight) / 2;
    return {{pen.x + SpriteGap, bottom}, {pen.x + advance - SpriteGap, bottom + SpriteHeight}};
}

TextLayout TextLayout::Of(std::span<const Symbol> symbols, const TextStyle& style, Vec2 box) {
    TextLayout layout{.items = Measure(symbols, style)};
    Setter setter(layout.items, style, box);
    layout.fontSize = setter.FittingSize();
    const std::vector<Line> lines = setter.Break(layout.fontSize, true);
    setter.Place(lines);
    layout.size = setter.Extent(lines) * layout.fontSize;
    return layout;
}

}  // namespace engine
