/*
 * Shows a text block in the world, using one centred box for both its bounds and its painting.
 */
#include "engine/text/WorldText.h"

#include "engine/content/Fields.h"

namespace engine {

REGISTER_KIND(WorldText, .keyword = "worldText");

void WorldText::Describe(Fields& fields) {
    WorldGraphic::Describe(fields);
    _block.Describe(fields, "worldText");
    fields.Add("box", _box);
    // With 0 by 0 the box is a point, and the text spreads from it by its alignment.
    fields.Check("box", _box.x >= 0 && _box.y >= 0, "must not be negative");
}

Rect WorldText::Area() const {
    return _block.Area(Box());
}

void WorldText::Paint(DrawList& list, const Mat4& matrix) const {
    _block.Draw(list, matrix, Box(), _colour);
}

}  // namespace engine
