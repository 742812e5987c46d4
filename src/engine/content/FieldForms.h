// Short ways of writing a list in content.
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Fields.h"

namespace engine {

/// A list that is written as a map, in order. Each record gets its key in its member `name`.
template <class T>
struct Named {
    std::vector<T>& records;
};

/// A list whose brackets may be left out when it has one entry.
template <class T>
struct OneOrMore {
    std::vector<T>& entries;
};

/// Lists a field in one of these forms: `AddAs(fields, "states", Named<State>{_states})`.
template <class Form>
void AddAs(Fields& fields, std::string_view name, Form form) {
    fields.Add(name, form);
}

template <class T>
struct Codec<Named<T>> {
    static bool Read(Named<T>& field, const Value& value, Reader& reader) {
        if (!value.IsMap()) return reader.Expected(value, "a map");
        field.records.clear();
        for (const Value& item : value.items) {
            const Reader::Step step(reader, item.key);
            T& record = field.records.emplace_back();
            record.name = item.key;
            Codec<T>::Read(record, item, reader);
        }
        return true;
    }
};

template <class T>
struct Codec<OneOrMore<T>> {
    static bool Read(OneOrMore<T>& field, const Value& value, Reader& reader) {
        if (value.IsList()) return Codec<std::vector<T>>::Read(field.entries, value, reader);
        T only{};
        if (!Codec<T>::Read(only, value, reader)) return false;
        field.entries = {std::move(only)};
        return true;
    }
};

}  // namespace engine
