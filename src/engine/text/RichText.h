// Turns a text into the things that it shows, reading the tags `<sprite name="…">`, `<#RRGGBB[AA]>` and `<br>`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"

namespace engine {

class Sprite;

/// A character, a line break ('\n') or an inline sprite.
struct Symbol {
    char32_t character = 0;
    const Sprite* sprite = nullptr;
    std::optional<Colour> colour;  ///< Of the last colour tag before it.
};

struct RichText {
    std::vector<Symbol> symbols;
    std::string missingSprite;  ///< The path of a sprite that a tag names and the content lacks, if any.

    /// Accepts any bytes. A tag that is malformed or names no sprite stays as plain characters, a tab becomes a space,
    /// and other control characters are dropped.
    static RichText Parse(std::string_view text, bool readTags);
};

}  // namespace engine
