/*
 * Reads single pixels of a captured frame and writes the whole frame as an RGB PNG through an SDL
 * surface; both leave the alpha out.
 */
#include "engine/render/Screenshot.h"

#include <cstddef>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {

Colour Screenshot::At(IVec2 pixel) const {
    // Clamping changes a pixel exactly when it lies outside, so one comparison covers both axes.
    if (pixel != glm::clamp(pixel, IVec2(0), size - 1)) throw std::out_of_range("The pixel is outside the picture");
    const auto& [red, green, blue, alpha] = pixels[pixel.y * size.x + pixel.x];
    return {red / 255.0f, green / 255.0f, blue / 255.0f};
}

void Screenshot::Save(const std::filesystem::path& file) const {
    const auto fail = [&] {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    };
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!surface) fail();
    // Rows here run from the bottom but a surface's from the top: with a height of 3, row 0 goes
    // to surface row 2. `pitch` may include padding, so each row finds its own start.
    for (int row = 0; row < size.y; ++row) {
        auto* out = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(size.y - 1 - row) * surface->pitch;
        for (int column = 0; column < size.x; ++column) out = std::copy_n(pixels[row * size.x + column].data(), 3, out);
    }

    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "wb");
    if (!stream) fail();
    const bool encoded = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    // The close stands first so that it also happens after a failed encoding.
    if (SDL_RWclose(stream) != 0 || !encoded) fail();
}

}  // namespace engine
