/*
 * Turns hex text into a colour of four float channels, and blends two colours channel by channel.
 */
#include "engine/core/Colour.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

std::optional<Colour> Colour::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha byte, so that both forms unpack alike: "#FF8000" becomes
    // 0xFF8000FF, whose channels are 1, about 0.502, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Colour{channel(24), channel(16), channel(8), channel(0)};
}

Colour Lerp(const Colour& from, const Colour& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
