#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels on their way into a texture: premultiplied RGBA, rows from the top.
class Picture {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    /// Starts out transparent.
    explicit Picture(IVec2 size) : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y) {}

    IVec2 Size() const { return _size; }
    Pixel& At(int x, int y) { return _pixels[y * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _size.x + x]; }

    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(_pixels.data()), _pixels.size() * sizeof(Pixel)};
    }

private:
    IVec2 _size;
    std::vector<Pixel> _pixels;
};

}  // namespace engine
