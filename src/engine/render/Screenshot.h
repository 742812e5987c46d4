#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace engine {

/// A drawn frame in main memory.
struct Screenshot {
    /// `pixel` counts from the lower left corner, as screen points do. Throws when it is outside.
    Colour At(IVec2 pixel) const;

    /// Writes a PNG file, or throws `std::runtime_error`.
    void Save(const std::filesystem::path& file) const;

    IVec2 size;
    std::vector<std::array<std::uint8_t, 4>> pixels;  ///< RGBA, rows from the bottom.
};

}  // namespace engine
