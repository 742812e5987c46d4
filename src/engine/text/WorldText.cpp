#include "engine/text/WorldText.h"

#include "engine/content/Fields.h"

namespace engine {

REGISTER_KIND(WorldText, .keyword = "worldText");

void WorldText::Describe(Fields& fields) {
    WorldGraphic::Describe(fields);
    _block.Describe(fields, "worldText");
    fields.Add("box", _box);
    fields.Check("box", _box.x >= 0 && _box.y >= 0, "must not be negative");
}

Rect WorldText::Area() const {
    const TextLayout& layout = _block.Layout(_box);
    if (layout.items.empty()) return {};
    const Vec2 anchor = _block.Style().Anchor();
    const Vec2 corner = _box * (anchor - 0.5f) - layout.size * anchor;
    const float overhang = layout.fontSize / 2;  // Accents, sprites and the shadow pass the lines' own height.
    return {corner - overhang, corner + layout.size + overhang};
}

void WorldText::Paint(DrawList& list, const Mat4& matrix) const {
    _block.Draw(list, matrix, {-_box / 2.0f, _box / 2.0f}, _colour);
}

}  // namespace engine
