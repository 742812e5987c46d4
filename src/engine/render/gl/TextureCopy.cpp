#include "engine/render/gl/TextureCopy.h"

#include <bit>
#include <vector>

#include "engine/render/gl/Calls.h"

namespace engine::gl {
namespace {

constexpr std::size_t BytesPerPixel = 4;

int Levels(const Texture& texture) {
    const auto side = static_cast<unsigned>(std::max(texture.Size().x, texture.Size().y));
    return texture.GetOptions().mipmaps ? static_cast<int>(std::bit_width(side)) : 1;
}

}  // namespace

TextureCopy::TextureCopy(const Texture& source)
    : _source(source), _name(NewTexture(source.Size(), GL_RGBA8, Levels(source))), _version(source.Version()) {
    if (source.GetOptions().repeat) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    const IVec2 size = source.Size();
    if (source.GetOptions().target) {
        const std::vector<std::uint8_t> transparent(BytesPerPixel * size.x * size.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, transparent.data());
    } else {
        Upload({{0, 0}, size});
    }
}

void TextureCopy::Bind() {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_version != _source.Version()) Upload(_source.ChangedSince(std::exchange(_version, _source.Version())));
}

void TextureCopy::Upload(const Texture::Area& area) {
    const IVec2 size = area.max - area.min;
    if (size.x == 0 || size.y == 0) return;
    const int width = _source.Size().x;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.min.x, area.min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &_source.Pixels()[BytesPerPixel * (area.min.y * width + area.min.x)]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (_source.GetOptions().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine::gl
