#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture that images, inline text sprites, particles and lines can show.
class Sprite : public Asset {
public:
    /// Its natural size, which gives its proportions.
    virtual Vec2 Size() const = 0;

    /// Where it is, perhaps in a texture shared with others. For drawing only: the first call may paint it.
    virtual TextureRegion Region() const = 0;

    /// The same picture alone in a texture that repeats.
    virtual TextureRegion Tiled() const { return Region(); }
};

}  // namespace engine
