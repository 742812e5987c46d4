#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"

namespace engine {

class DrawList;

/// A text with its style: what the components that show text have in common. It is laid out when first asked, and
/// again only when the text or its box has changed.
class TextBlock {
public:
    explicit TextBlock(const TextStyle& style = {}) : _style(style) {}

    /// Lists the text as the field `name`, and then the style.
    void Describe(Fields& fields, std::string_view name);

    const TextStyle& Style() const { return _style; }
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// Valid until the text changes or another box is asked about.
    const TextLayout& Layout(Vec2 box) const;

    /// The room that it takes at its full size, wrapped to `width` if that is above 0.
    Vec2 PreferredSize(float width) const;

    /// Draws it into `box`, in the xy plane of `matrix`. A colour tag replaces `colour`, but fades with it;
    /// `tint` multiplies everything, outline and sprites too.
    void Draw(DrawList& list, const Mat4& matrix, const Rect& box, Colour colour, Colour tint = {}) const;

    /// From the units of the layout's items to those of `box`.
    Mat4 ItemMatrix(const Rect& box) const;

    /// A rectangle round all that it paints, which may pass `box`.
    Rect Area(const Rect& box) const;

private:
    template <class Key, class Result>
    struct Memo {
        Key key;
        Result result;
    };

    TextLayout LayOut(const TextStyle& style, Vec2 box) const;

    std::string _text;
    TextStyle _style;
    mutable std::optional<Memo<Vec2, TextLayout>> _layout;
    mutable std::optional<Vec2> _unwrappedSize;
    mutable std::optional<Memo<float, Vec2>> _wrappedSize;
};

}  // namespace engine
