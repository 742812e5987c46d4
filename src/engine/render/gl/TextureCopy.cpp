/*
 * Keeps a texture on the graphics card in step with its source. The constructor creates the
 * storage and fills it; Bind compares version numbers and uploads the area changed since the last
 * upload. Upload writes the full-size level and then refreshes the mipmaps, through UploadLevels
 * when both sides are powers of two and through the driver otherwise. The uploads act on the bound
 * texture, so binding comes before them.
 */
#include "engine/render/gl/TextureCopy.h"

#include <bit>
#include <span>
#include <vector>

#include "engine/render/gl/Calls.h"

namespace engine::gl {
namespace {

constexpr std::size_t BytesPerPixel = 4;

int Levels(const Texture& texture) {
    // A longer side of 256 has a bit width of 9, which gives the levels 256, 128 and so on down to
    // 1.
    const auto side = static_cast<unsigned>(std::max(texture.Size().x, texture.Size().y));
    return texture.GetOptions().mipmaps ? static_cast<int>(std::bit_width(side)) : 1;
}

IVec2 LevelSize(IVec2 size, int level) {
    return glm::max(IVec2(size.x >> level, size.y >> level), 1);
}

bool HasPowerOfTwoSides(IVec2 size) {
    return std::has_single_bit(static_cast<unsigned>(size.x)) && std::has_single_bit(static_cast<unsigned>(size.y));
}

/// Each texel of the smaller level is the rounded mean of the two by two beneath it, or of the two where the larger
/// level is one texel across.
void Shrink(std::span<const std::uint8_t> larger, IVec2 largerSize, std::span<std::uint8_t> smaller, IVec2 smallerSize,
            const Texture::Area& area) {
    const int stepX = largerSize.x > 1 ? 1 : 0;
    const int stepY = largerSize.y > 1 ? 1 : 0;
    const auto at = [](IVec2 size, int x, int y) { return BytesPerPixel * (static_cast<std::size_t>(y) * size.x + x); };
    for (int y = area.min.y; y < area.max.y; ++y) {
        for (int x = area.min.x; x < area.max.x; ++x) {
            const int left = 2 * x * stepX;
            const int bottom = 2 * y * stepY;
            for (std::size_t channel = 0; channel < BytesPerPixel; ++channel) {
                // Adding 2 before the shift rounds to the nearest: 10, 11, 12 and 13 sum to 46,
                // and 48 >> 2 is 12.
                const unsigned sum = larger[at(largerSize, left, bottom) + channel] +
                                     larger[at(largerSize, left + stepX, bottom) + channel] +
                                     larger[at(largerSize, left, bottom + stepY) + channel] +
                                     larger[at(largerSize, left + stepX, bottom + stepY) + channel];
                // With a side of one texel the same texels are counted twice, so the sum is always of four.
                smaller[at(smallerSize, x, y) + channel] = static_cast<std::uint8_t>((sum + 2) >> 2);
            }
        }
    }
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
        // New storage has undefined contents, so a target starts from zeros; the source's pixels
        // are not read here.
        const std::vector<std::uint8_t> transparent(BytesPerPixel * size.x * size.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, transparent.data());
    } else {
        Upload({{0, 0}, size});
    }
}

void TextureCopy::Bind() {
    glBindTexture(GL_TEXTURE_2D, _name);
    // The exchange hands the old version to ChangedSince and stores the new one, so the same
    // change is not uploaded twice.
    if (_version != _source.Version()) Upload(_source.ChangedSince(std::exchange(_version, _source.Version())));
}

void TextureCopy::Upload(const Texture::Area& area) {
    const IVec2 size = area.max - area.min;
    if (size.x == 0 || size.y == 0) return;
    const int width = _source.Size().x;
    // The area is a window into full rows, so the driver must step by the source's width. With a
    // width of 256, an area from (8, 2) starts at byte 4 * (2 * 256 + 8) = 2080.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.min.x, area.min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &_source.Pixels()[BytesPerPixel * (area.min.y * width + area.min.x)]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (!_source.GetOptions().mipmaps) return;
    // Only with such sides does each level halve the one before exactly, until a side is one
    // texel, as the two by two blocks of Shrink assume.
    if (HasPowerOfTwoSides(_source.Size())) {
        UploadLevels(area);
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void TextureCopy::UploadLevels(const Texture::Area& area) {
    const int levels = Levels(_source);
    if (_levels.empty()) {
        for (int level = 1; level < levels; ++level) {
            const IVec2 size = LevelSize(_source.Size(), level);
            _levels.emplace_back(BytesPerPixel * size.x * size.y);
        }
    }
    // Levels are made in rising order because each is averaged from the one before it.
    for (int level = 1; level < levels; ++level) {
        const IVec2 size = LevelSize(_source.Size(), level);
        const IVec2 largerSize = LevelSize(_source.Size(), level - 1);
        // The texels of this level that lie over the changed ones of the full size.
        const int span = (1 << level) - 1;
        // The minimum rounds down and the maximum rounds up. At level 2, changed texels 5 to 8
        // have a maximum of 9, so 5 >> 2 = 1 and (9 + 3) >> 2 = 3: texels 1 and 2 are redone.
        Texture::Area changed{glm::min(IVec2(area.min.x >> level, area.min.y >> level), size - 1), {}};
        changed.max = glm::max(glm::min(IVec2((area.max.x + span) >> level, (area.max.y + span) >> level), size),
                               changed.min + 1);
        // The full size is not kept in _levels, so level 1 sits at index 0 and the level before
        // this one at level - 2.
        const std::span<const std::uint8_t> larger =
            level == 1 ? _source.Pixels() : std::span<const std::uint8_t>(_levels[level - 2]);
        std::vector<std::uint8_t>& smaller = _levels[level - 1];
        Shrink(larger, largerSize, smaller, size, changed);
        const IVec2 extent = changed.max - changed.min;
        glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
        glTexSubImage2D(GL_TEXTURE_2D, level, changed.min.x, changed.min.y, extent.x, extent.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, &smaller[BytesPerPixel * (changed.min.y * size.x + changed.min.x)]);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace engine::gl
