#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Picture.h"

namespace engine {

/// The textures that sprites and glyphs share, so that a screen of them is drawn in few calls. Nothing ever leaves it,
/// and another page is opened when a picture fits on none.
class Atlas {
public:
    static constexpr int PageSize = 2048;

    static Atlas& Current();

    /// The picture's edge is drawn out over `padding` pixels round it, which keeps its neighbours from showing when it
    /// is drawn small. With them it must fit on a page.
    TextureRegion Add(const Picture& picture, int padding);

private:
    /// A row of cells, filled from the left.
    struct Shelf {
        Texture* page;
        IVec2 next;
        int height;
    };

    Shelf& ShelfFor(IVec2 cell);

    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    int _top = PageSize;  ///< Of the next shelf on the last page.
};

}  // namespace engine
