#include "engine/text/RichText.h"

#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// What stands between the brackets of the tag that `text` begins with.
std::optional<std::string_view> LeadingTag(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    const std::size_t end = text.find_first_of("<>", 1);
    if (end == text.npos || text[end] != '>') return std::nullopt;
    return text.substr(1, end - 1);
}

std::optional<std::string> SpritePath(std::string_view tag) {
    constexpr std::string_view opening = "sprite name=\"";
    if (!tag.starts_with(opening)) return std::nullopt;
    tag.remove_prefix(opening.size());
    if (!tag.ends_with('"')) return std::nullopt;
    tag.remove_suffix(1);
    return std::string("icons/").append(tag);
}

/// False when it is no tag after all.
bool Apply(std::string_view tag, RichText& text, std::optional<Colour>& colour) {
    if (tag == "br") {
        text.symbols.push_back({.character = '\n'});
        return true;
    }
    if (const std::optional<Colour> named = Colour::FromHex(tag)) {
        colour = named;
        return true;
    }
    if (const std::optional<std::string> path = SpritePath(tag)) {
        if (const Sprite* sprite = Content::LoadDespiteFaults<Sprite>(*path)) {
            text.symbols.push_back({.sprite = sprite});
            return true;
        }
        text.missingSprite = *path;
    }
    return false;
}

}  // namespace

RichText RichText::Parse(std::string_view text, bool readTags) {
    RichText parsed;
    std::optional<Colour> colour;
    while (!text.empty()) {
        const std::optional<std::string_view> tag = readTags ? LeadingTag(text) : std::nullopt;
        if (tag && Apply(*tag, parsed, colour)) {
            text.remove_prefix(tag->size() + 2);
            continue;
        }
        char32_t character = TakeCharacter(text);
        if (character == '\t') character = ' ';
        if (character == '\n' || !IsControl(character)) parsed.symbols.push_back({character, nullptr, colour});
    }
    return parsed;
}

}  // namespace engine
