#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Removes the first character from a text that is not empty. A byte that begins none reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);

inline bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace engine
