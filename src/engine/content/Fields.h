// A type lists its fields once, in `Describe`. That list loads content, copies templates, and writes and reads saves.
// Include this header in source files; headers need only declare `Fields`.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/content/Codec.h"

namespace engine {

/// The visitor that `Describe` is given.
class Fields {
public:
    /// A field that keeps its default when it is not given.
    template <class T>
    void Add(std::string_view name, T& field) {
        Visit(name, Bind(field), Use::Optional);
    }

    /// A field that content must give, and not as null.
    template <class T>
    void Require(std::string_view name, T& field) {
        Visit(name, Bind(field), Use::Required);
    }

    /// A computed value that is written and never read back.
    template <class T>
    void Derived(std::string_view name, T value) {
        Visit(name, Bind(value), Use::WriteOnly);
    }

    /// Reports `message` as a content fault of the field, which must have been listed already, unless `holds`.
    virtual void Check(std::string_view /*name*/, bool /*holds*/, std::string_view /*message*/) {}

    /// Checks that a list of references, assets or records held by pointer has entries, none of them empty.
    template <class T>
    void CheckFilled(std::string_view name, const std::vector<T>& list) {
        const bool filled = std::ranges::all_of(list, [](const T& entry) { return static_cast<bool>(entry); });
        Check(name, filled && !list.empty(), "needs at least one entry, and none may be empty");
    }

protected:
    enum class Use { Optional, Required, WriteOnly };

    /// A field with its type erased.
    struct Binding {
        void* field;
        bool (*read)(void* field, const Value& value, Reader& reader);
        Value (*write)(void* field);
    };

    ~Fields() = default;

    virtual void Visit(std::string_view name, const Binding& binding, Use use) = 0;

private:
    template <class T>
    static Binding Bind(T& field) {
        return {&field,
                [](void* target, const Value& value, Reader& reader) {
                    return Codec<T>::Read(*static_cast<T*>(target), value, reader);
                },
                [](void* target) { return WriteValue(*static_cast<T*>(target)); }};
    }
};

}  // namespace engine
