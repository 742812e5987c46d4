#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

/// A picture in main memory, which the renderer uploads when it is drawn and has changed.
///
/// Pixels are RGBA bytes with premultiplied alpha, rows from the top. Texture coordinate (0, 0) is the top left corner.
class Texture : public Tracked {
public:
    struct Options {
        bool repeat = false;   ///< Coordinates beyond [0, 1] tile the picture instead of holding its edge.
        bool mipmaps = false;  ///< For pictures drawn much smaller than they are.
        bool target = false;   ///< A camera draws it, and it has no pixels here.
    };

    /// A block of pixels, from `min` up to but not including `max`.
    struct Area {
        IVec2 min;
        IVec2 max;
    };

    /// Starts out transparent.
    Texture(IVec2 size, Options options);

    IVec2 Size() const { return _size; }
    const Options& GetOptions() const { return _options; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }

    /// Rises with every change.
    int Version() const { return static_cast<int>(_changes.size()); }

    /// Encloses everything written since it had that version, which must be an earlier one.
    Area ChangedSince(int version) const;

    /// Copies a picture of `size` into this one, with its top left corner at `corner`. It must fit.
    void Write(IVec2 corner, IVec2 size, std::span<const std::uint8_t> pixels);

private:
    IVec2 _size;
    Options _options;
    std::vector<std::uint8_t> _pixels;
    std::vector<Area> _changes;
};

/// A rectangle of a texture.
struct TextureRegion {
    const Texture* texture = nullptr;  ///< Null is plain white.
    Vec2 topLeft{0, 0};
    Vec2 bottomRight{1, 1};
};

}  // namespace engine
