// Saved records as JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"

namespace engine {

/// The text's tree; nothing when it is not JSON or is nested absurdly deep.
std::optional<Value> ParseJson(std::string_view text);

/// One line of JSON, members in order. Numbers read back exactly; bytes that are not UTF-8 are replaced.
std::string FormatJson(const Value& value);

template <Record T>
std::string ToJson(T& record) {
    return FormatJson(WriteValue(record));
}

/// Fills in what the text holds; the rest of the record stays as it is. False when the text is no JSON object.
template <Record T>
bool FromJson(T& record, std::string_view text) {
    const std::optional<Value> value = ParseJson(text);
    Reader reader(Reader::Source::Save);
    return value && value->IsMap() && Codec<T>::Read(record, *value, reader);
}

}  // namespace engine
