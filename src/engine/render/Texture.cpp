/*
 * Holds a picture's bytes beside a list of the blocks written to it. The length of that list is
 * the version, so a reader that remembers one can ask what to copy again.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::size_t Bytes(int width, int height) {
    return std::size_t{4} * width * height;
}

}  // namespace

// Sides below 1 become 1.
Texture::Texture(IVec2 size, Options options)
    : _size(glm::max(size, 1)), _options(options), _pixels(options.target ? 0 : Bytes(_size.x, _size.y)) {}

void Texture::Write(IVec2 corner, IVec2 size, std::span<const std::uint8_t> pixels) {
    const bool inside =
        std::min({corner.x, corner.y, size.x, size.y}) >= 0 && glm::all(glm::lessThanEqual(corner + size, _size));
    // Tested before anything is copied, so a refused write changes neither pixels nor version.
    if (!inside || _options.target || pixels.size() != Bytes(size.x, size.y)) {
        throw std::invalid_argument("The picture does not fit into the texture");
    }
    for (int row = 0; row < size.y; ++row) {
        std::ranges::copy(pixels.subspan(Bytes(size.x, row), Bytes(size.x, 1)),
                          _pixels.data() + Bytes(_size.x, corner.y + row) + Bytes(corner.x, 1));
    }
    _changes.push_back({corner, corner + size});
}

Texture::Area Texture::ChangedSince(int version) const {
    // A version is also the index of the first change after it. The current version has none, so
    // `at` throws.
    Area all = _changes.at(version);
    for (const Area& change : std::span(_changes).subspan(version)) {
        all = {glm::min(all.min, change.min), glm::max(all.max, change.max)};
    }
    return all;
}

}  // namespace engine
