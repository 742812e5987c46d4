/*
 * Scales a sprite evenly to the largest size that fits its box, and centres it on the object; the
 * painted rectangle is the same one that Area reports.
 */
#include "engine/text/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace engine {

REGISTER_KIND(SpriteRenderer, .keyword = "worldSprite");

void SpriteRenderer::Describe(Fields& fields) {
    WorldGraphic::Describe(fields);
    fields.Add("worldSprite", _sprite);
    fields.Add("box", _box);
    fields.Check("box", _box.x > 0 && _box.y > 0, "must be above 0");
    fields.Add("blend", _blend);
}

Rect SpriteRenderer::Area() const {
    if (!_sprite) return {};
    // A 200 by 100 sprite in a box of 1 by 1 has room (0.005, 0.01), and the lesser makes it 1 by
    // 0.5.
    const Vec2 room = _box / _sprite->Size();
    const Vec2 half = _sprite->Size() * std::min(room.x, room.y) / 2.0f;
    return {-half, half};
}

void SpriteRenderer::Paint(DrawList& list, const Mat4& matrix) const {
    if (_sprite) list.AddRect(_sprite->Region(), matrix, Area(), _colour, _blend);
}

}  // namespace engine
