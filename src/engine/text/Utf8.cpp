/*
 * Converts between UTF-8 and code points. Decoding takes one character at a time and turns each
 * faulty byte into U+FFFD, so it gets through any input.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// The least character that takes one, two, three and four bytes.
constexpr std::array<char32_t, 4> Least{0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones count the whole sequence: 0xE2 has three, so two bytes follow. A stray
    // continuation byte has one, giving 0.
    const std::size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size()) return Replacement;
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        // Only the lead byte is gone by now, so the next call starts at the byte after it and
        // loses no good character.
        if ((byte & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character < 0xE000;
    // Rejects overlong forms too: C0 80 would give 0, below the 0x80 that two bytes require.
    if (character < Least[following] || character > 0x10FFFF || isSurrogate) return Replacement;
    text.remove_prefix(following);
    return character;
}

std::u32string FromUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        auto following = std::ranges::upper_bound(Least, character) - Least.begin() - 1;
        // For U+20AC `following` is 2, and the marker's low byte is 0xE0; with the top bits, 2,
        // the lead is 0xE2.
        const char32_t marker = following == 0 ? 0 : 0xFF80 >> following;
        bytes += static_cast<char>(marker | character >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

}  // namespace engine
