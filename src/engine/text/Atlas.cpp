#include "engine/text/Atlas.h"

#include "engine/core/Launch.h"

namespace engine {
namespace {

/// Cells keep to this grid, so that down to the fourth mipmap no texel mixes two of them.
constexpr int Grid = 16;

Picture Padded(const Picture& picture, int padding, IVec2 cell) {
    Picture padded(cell);
    const IVec2 last = picture.Size() - 1;
    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            padded.At(x, y) = picture.At(std::clamp(x - padding, 0, last.x), std::clamp(y - padding, 0, last.y));
        }
    }
    return padded;
}

}  // namespace

Atlas& Atlas::Current() {
    return PerLaunch<Atlas>();
}

TextureRegion Atlas::Add(const Picture& picture, int padding) {
    const IVec2 cell = (picture.Size() + 2 * padding + Grid - 1) / Grid * Grid;
    Shelf& shelf = ShelfFor(cell);
    shelf.page->Write(shelf.next, cell, Padded(picture, padding, cell).Bytes());
    const IVec2 corner = shelf.next + padding;
    shelf.next.x += cell.x;
    return {shelf.page, Vec2(corner) / Vec2(PageSize), Vec2(corner + picture.Size()) / Vec2(PageSize)};
}

Atlas::Shelf& Atlas::ShelfFor(IVec2 cell) {
    for (Shelf& shelf : _shelves) {
        const bool suitsHeight = cell.y <= shelf.height && 2 * cell.y > shelf.height;
        if (suitsHeight && shelf.next.x + cell.x <= PageSize) return shelf;
    }
    if (_top + cell.y > PageSize) {
        _pages.push_back(std::make_unique<Texture>(IVec2(PageSize), Texture::Options{.mipmaps = true}));
        _top = 0;
    }
    _shelves.push_back({_pages.back().get(), {0, _top}, cell.y});
    _top += cell.y;
    return _shelves.back();
}

}  // namespace engine
