#include <charconv>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/text/Atlas.h"

namespace engine {
namespace {

constexpr float LongestSide = 1024;  ///< Pixels.
constexpr int Padding = 8;

/// Pixels painted for each unit of a picture: enough to show it at twice its size on an interface 1080 units wide.
float WantedDensity() {
    return std::min(Screen::Size().x, Screen::Size().y) > 600 ? 2.0f : 1.5f;
}

/// The last two numbers of the root's `viewBox`.
Vec2 ReadSize(std::string_view svg) {
    constexpr std::string_view attribute = "viewBox=";
    const std::size_t start = svg.find(attribute);
    std::string_view rest = start == svg.npos ? "" : svg.substr(start + attribute.size());
    std::array<float, 4> box{};
    for (float& number : box) {
        rest.remove_prefix(std::min(rest.find_first_not_of("\"', "), rest.size()));
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr - rest.data());
    }
    const auto isSide = [](float length) { return length >= 1 && length <= 4096; };
    if (!isSide(box[2]) || !isSide(box[3])) {
        throw std::runtime_error("expected a viewBox with sides from 1 to 4096, as in viewBox=\"0 0 128 128\"");
    }
    return {box[2], box[3]};
}

/// The rasteriser passes over whatever it does not understand, which would leave a wrong picture and no word of why.
void CheckElements(std::string_view svg) {
    if (svg.find("<svg") == svg.npos || svg.find("</svg>") == svg.npos) {
        throw std::runtime_error("expected a picture from <svg> to </svg>");
    }
    for (const std::string_view element : {"<clipPath", "<filter", "<image", "<mask", "<pattern", "<text", "<use"}) {
        if (svg.find(element) != svg.npos) throw std::runtime_error(fmt::format("{}> cannot be drawn", element));
    }
}

/// The largest picture that fits in a square of `side` pixels; nothing when the text cannot be drawn.
std::optional<Picture> Rasterise(const std::string& svg, int side) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return std::nullopt;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSizedSVG_RW(source, side, side),
                                                                       SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;

    Picture picture({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* rgba =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, rgba += 4) {
            const auto weigh = [&](int channel) { return static_cast<std::uint8_t>((channel * rgba[3] + 127) / 255); };
            picture.At(x, y) = {weigh(rgba[0]), weigh(rgba[1]), weigh(rgba[2]), rgba[3]};
        }
    }
    return picture;
}

/// A sprite from an SVG file. It is checked when loaded, and painted when first drawn.
class SvgSprite final : public Sprite {
public:
    Vec2 Size() const override { return _size; }

    TextureRegion Region() const override {
        if (const float density = WantedDensity(); density > _density) {
            _density = density;
            _region = Atlas::Current().Add(Paint(density), Padding);
        }
        return _region;
    }

    TextureRegion Tiled() const override {
        if (!_tile) {
            const Picture picture = Paint(1);
            _tile = std::make_unique<Texture>(picture.Size(), Texture::Options{.repeat = true, .mipmaps = true});
            _tile->Write({0, 0}, picture.Size(), picture.Bytes());
        }
        return {_tile.get()};
    }

private:
    void Decode(std::string_view bytes) override {
        CheckElements(bytes);
        _size = ReadSize(bytes);
        std::string svg(bytes);
        if (!Rasterise(svg, 8)) throw std::runtime_error("the picture cannot be drawn");
        _svg = std::move(svg);
    }

    /// A faulty file gives one transparent pixel.
    Picture Paint(float density) const {
        const float side = std::min(std::max(_size.x, _size.y) * density, LongestSide);
        return Rasterise(_svg, static_cast<int>(std::ceil(side))).value_or(Picture({1, 1}));
    }

    std::string _svg;
    Vec2 _size{1};
    mutable float _density = 0;  ///< Of `_region`.
    mutable TextureRegion _region;
    mutable std::unique_ptr<Texture> _tile;
};

}  // namespace

REGISTER_KIND(SvgSprite, .extension = ".svg");

}  // namespace engine
