/*
 * Paints a text block into its canvas rectangle.
 */
#include "engine/text/Text.h"

namespace engine {

REGISTER_KIND(Text, .keyword = "text", .needs = "RectTransform");

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _block.Describe(fields, "text");
}

void Text::Draw(const Paint& paint, DrawList& list) const {
    const Rect box = Rectangle().LocalRect();
    // The block's own area is tested, since accents and shadows may pass the rectangle.
    if (paint.Shows(_block.Area(box))) _block.Draw(list, paint.matrix, box, _colour, paint.tint);
}

}  // namespace engine
