#include "engine/render/RenderTexture.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"

namespace engine {
namespace {

/// What every OpenGL ES 3.0 device can draw into.
constexpr int LargestSide = 2048;

}  // namespace

REGISTER_KIND(RenderTexture);

void RenderTexture::Describe(Fields& fields) {
    fields.Add("size", _size);
    const IVec2 allowed = glm::clamp(_size, 1, LargestSide);
    fields.Check("size", _size == allowed, fmt::format("must be from 1 to {} pixels", LargestSide));
    _size = allowed;
}

TextureRegion RenderTexture::Region() const {
    if (!_texture) _texture.emplace(_size, Texture::Options{.target = true});
    // A camera draws its rows from the bottom.
    return {&*_texture, {0, 1}, {1, 0}};
}

}  // namespace engine
