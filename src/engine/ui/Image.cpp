/*
 * Paints a sprite or a plain rectangle as a small grid of quads, then cuts away what the fill
 * hides. Draw settles the picture's rectangle, lays out the whole grid, and only then trims it, so
 * a changing fill uncovers the picture without moving or stretching it. Straight fills are trimmed
 * by one line, turning ones by a sector.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/FlatMesh.h"

namespace engine {
namespace {

/// One of the lines that cut a picture along one axis: where it is painted, and how far through the sprite it lies.
struct Cut {
    float at;
    float share;
};

// Only the first `count` lines are used: the two ends, or four when some edge is kept from
// stretching.
struct Cuts {
    std::array<Cut, 4> lines;
    std::uint32_t count;
};

/// `near` and `far` are the edges that do not stretch; they shrink where there is no room for both.
Cuts Slice(float from, float to, float near, float far, float spriteLength) {
    // Describe checks that insets are not negative, so this means both are zero. It also keeps the
    // division below from dividing by zero.
    if (near + far <= 0) return {{{{from, 0}, {to, 1}}}, 2};
    // Edges of 30 and 30 in a length of 40 are scaled by 2 / 3 to 20 each, and the middle
    // vanishes. In a length of 100 they keep their size, and the middle takes 40.
    const float scale = std::min(1.0f, (to - from) / (near + far));
    return {
        {{{from, 0}, {from + near * scale, near / spriteLength}, {to - far * scale, 1 - far / spriteLength}, {to, 1}}},
        4};
}

}  // namespace

REGISTER_KIND(Image, .keyword = "image", .needs = "RectTransform");

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("image", _sprite);
    fields.Add("keepAspect", _keepAspect);
    fields.Add("slice", _slice);
    fields.Check("slice", std::min({_slice.left, _slice.bottom, _slice.right, _slice.top}) >= 0,
                 "must not be negative");
    DescribeFill(fields);
}

void Image::DescribeFill(Fields& fields) {
    fields.Add("fill", _fill);
    fields.Add("fillDirection", _fillDirection);
    fields.Check("fill", _fill >= 0 && _fill <= 1, "must be from 0 to 1");
}

Vec2 Image::PreferredSize(float /*width*/) const {
    return _sprite ? _sprite->Size() : Vec2();
}

void Image::Draw(const Paint& paint, DrawList& list) const {
    const Rect rect = PictureRect();
    if (_fill <= 0 || _colour.a <= 0 || !paint.Shows(rect)) return;
    const TextureRegion region = _sprite ? _sprite->Region() : TextureRegion{};
    FlatMesh& mesh = FlatMesh::Begin();
    AddSlices(mesh, rect, region);

    const Rect filled = FilledPart(rect);
    // A straight fill moves a single edge, and the sign of that move is the normal pointing into
    // the shown part. A turning fill moves none, so both cuts are skipped.
    if (filled.min != rect.min) mesh.KeepSide(filled.min, glm::sign(filled.min - rect.min));
    if (filled.max != rect.max) mesh.KeepSide(filled.max, glm::sign(filled.max - rect.max));
    KeepSweptPart(mesh, rect.Centre(), paint);
    mesh.Draw(region.texture, paint, list);
}

Rect Image::FilledPart(const Rect& rect) const {
    // At a fill of 0.25, a rectangle 200 wide hides 150; filling to the right keeps the leftmost
    // 50.
    const Vec2 hidden = rect.Size() * (1 - _fill);
    Rect part = rect;
    if (_fillDirection == FillDirection::Right) part.max.x -= hidden.x;
    if (_fillDirection == FillDirection::Left) part.min.x += hidden.x;
    if (_fillDirection == FillDirection::Up) part.max.y -= hidden.y;
    if (_fillDirection == FillDirection::Down) part.min.y += hidden.y;
    return part;
}

void Image::KeepSweptPart(FlatMesh& mesh, Vec2 centre, const Paint& paint) const {
    if (_fill >= 1) return;
    if (_fillDirection == FillDirection::Clockwise) mesh.KeepSector(centre, 360 * _fill, paint.LocalPixel());
    if (_fillDirection == FillDirection::Anticlockwise) mesh.KeepSector(centre, -360 * _fill, paint.LocalPixel());
}

Rect Image::PictureRect() const {
    Rect rect = Rectangle().LocalRect();
    // A sliced picture takes the whole rectangle even when the aspect is to be kept, as its middle
    // is there to stretch.
    if (!_sprite || !_keepAspect || _slice.Total() != Vec2()) return rect;
    // A 100 by 50 sprite in 300 by 300 has room for 3 and 6 times its size; the smaller wins,
    // giving 300 by 150 in the centre.
    const Vec2 room = rect.Size() / _sprite->Size();
    const Vec2 half = _sprite->Size() * std::min(room.x, room.y) * 0.5f;
    return {rect.Centre() - half, rect.Centre() + half};
}

void Image::AddSlices(FlatMesh& mesh, const Rect& rect, const TextureRegion& region) const {
    const Vec2 size = _sprite ? _sprite->Size() : rect.Size();
    const Cuts across = Slice(rect.min.x, rect.max.x, _slice.left, _slice.right, size.x);
    const Cuts upward = Slice(rect.min.y, rect.max.y, _slice.bottom, _slice.top, size.y);
    for (std::uint32_t row = 0; row < upward.count; ++row) {
        for (std::uint32_t column = 0; column < across.count; ++column) {
            const Cut x = across.lines[column];
            const Cut y = upward.lines[row];
            // Rows are built from the bottom up while the region is given from its top, so the
            // vertical share is flipped.
            const Vec2 uv = glm::mix(region.topLeft, region.bottomRight, Vec2(x.share, 1 - y.share));
            const std::uint32_t corner = mesh.AddCorner({x.at, y.at}, _colour, uv);
            if (row > 0 && column > 0) {
                // Each corner past the first row and column closes a quad with three earlier ones.
                // With four lines across, corner 5 joins 4, 0 and 1.
                mesh.AddQuad(corner, corner - 1, corner - across.count - 1, corner - across.count);
            }
        }
    }
}

}  // namespace engine
