#pragma once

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

    const Texture& _source;
    TextureName _name;
    int _version;
};

using Textures = Mirror<Texture, TextureCopy>;

}  // namespace engine::gl
