#include "engine/text/Font.h"

#include <cstddef>
#include <cstdlib>
#include <filesystem>

#include <SDL_ttf.h>

#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "engine/text/Atlas.h"
#include "engine/text/DistanceField.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileStem = "Dosis-ExtraBold";

// To one font size.
constexpr float Texels = 64;
constexpr float Pixels = Texels * DistanceField::Oversampling;

/// Font sizes kept round a glyph for its edge to fade in.
constexpr float Fringe = 0.06f;

std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders{"/usr/share/fonts/opentype/dosis", "/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        folders.insert(folders.end(), {fs::path(home) / ".local/share/fonts", fs::path(home) / ".fonts"});
    }
    return folders;
}

TTF_Font* OpenTypeface() {
    for (const fs::path& folder : FontFolders()) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != end(entry); entry.increment(error)) {
            if (entry->path().stem() != FileStem) continue;
            if (TTF_Font* font = TTF_OpenFont(entry->path().c_str(), static_cast<int>(Pixels))) return font;
        }
    }
    return nullptr;
}

/// Pixels from the pen, with y upward.
struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;

    Metrics(TTF_Font* font, char32_t character) {
        TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance);
    }
};

/// The inked part of a glyph, in the alpha channel.
Picture Coverage(TTF_Font* font, char32_t character, const Metrics& metrics) {
    Picture coverage({metrics.right - metrics.left, metrics.top - metrics.bottom});
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!line) return coverage;

    // The surface is a whole line, grown to take in whatever overhangs it. Its palette is a ramp of coverage.
    const IVec2 corner = glm::max(IVec2(metrics.left, TTF_FontAscent(font) - metrics.top), 0);
    const IVec2 size = glm::min(coverage.Size(), IVec2(line->w, line->h) - corner);
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* row =
            static_cast<const std::uint8_t*>(line->pixels) + static_cast<std::ptrdiff_t>(corner.y + y) * line->pitch;
        for (int x = 0; x < size.x; ++x) coverage.At(x, y)[3] = row[corner.x + x];
    }
    return coverage;
}

}  // namespace

struct Font::Face {
    TTF_Font* font;
};

Font& Font::Current() {
    return PerLaunch<Font>();
}

Font::Font() {
    if (TTF_Font* font = TTF_Init() == 0 ? OpenTypeface() : nullptr) {
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        _face = std::make_unique<Face>(Face{font});
    } else {
        Log::Error("The typeface {} cannot be opened, so no text can be shown. Install fonts-dosis.", FileStem);
    }
}

Font::~Font() {
    if (_face) TTF_CloseFont(_face->font);
    TTF_Quit();
}

const Glyph& Font::Find(char32_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;
    if (!_face) return _glyphs[0];
    if (character != '?' && !TTF_GlyphIsProvided32(_face->font, character)) return Find('?');
    const Metrics metrics(_face->font, character);
    return _glyphs[character] = {character, static_cast<float>(metrics.advance) / Pixels,
                                 metrics.right <= metrics.left || metrics.top <= metrics.bottom};
}

float Font::Kerning(const Glyph& first, const Glyph& second) const {
    if (!_face) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_face->font, first.character, second.character)) / Pixels;
}

void Font::Draw(DrawList& list, const Glyph& glyph, const Mat4& matrix, Vec2 pen, float outline, Colour colour) {
    if (glyph.isBlank) return;
    auto found = _painted.find(glyph.character);
    if (found == _painted.end()) found = _painted.emplace(glyph.character, Paint(glyph)).first;
    auto [region, bounds] = found->second;

    // Most of the field's margin would come out empty, and filling it costs time.
    const float spare = std::max(DistanceField::Reach / Texels - outline - Fringe, 0.0f);
    region.topLeft += spare * Texels / Atlas::PageSize;
    region.bottomRight -= spare * Texels / Atlas::PageSize;
    const DrawList::Contour contour{.level = (DistanceField::Reach - outline * Texels) / DistanceField::Range,
                                    .slope = static_cast<float>(Atlas::PageSize) / DistanceField::Range};
    list.AddContour(region, matrix, {pen + bounds.min + spare, pen + bounds.max - spare}, colour, contour);
}

Font::Painted Font::Paint(const Glyph& glyph) const {
    const Metrics metrics(_face->font, glyph.character);
    const Picture field = DistanceField::Of(Coverage(_face->font, glyph.character, metrics));
    const Vec2 topLeft = Vec2(metrics.left, metrics.top) / Pixels + Vec2(-1, 1) * (DistanceField::Reach / Texels);
    const Vec2 size = Vec2(field.Size()) / Texels;
    return {Atlas::Current().Add(field, 0), {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}};
}

}  // namespace engine
