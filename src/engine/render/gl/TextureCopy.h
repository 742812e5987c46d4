#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/Handle.h"
#include "engine/render/gl/Mirror.h"

namespace engine::gl {

/// A texture on the graphics card.
class TextureCopy {
public:
    explicit TextureCopy(const Texture& source);

    /// Uploads what has changed in the source first.
    void Bind();

    GLuint Name() const { return _name; }

private:
    void Upload(const Texture::Area& area);
    /// Works out the smaller levels over the area alone, on the processor, and uploads just that part of each.
    void UploadLevels(const Texture::Area& area);

    const Texture& _source;
    TextureName _name;
    int _version;
    /// The levels below the full size, for a mipmapped texture whose sides are powers of two. Rebuilding every level
    /// of a whole atlas page in the driver, each time a glyph or an icon is added, took a software driver tens of
    /// milliseconds; a box of four texels averaged over the changed corner alone takes a fraction of one.
    std::vector<std::vector<std::uint8_t>> _levels;
};

using Textures = Mirror<Texture, TextureCopy>;

}  // namespace engine::gl
