#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One node of a parsed content file or of a saved record.
struct Value {
    enum class Type { Null, Bool, Number, Text, List, Map };

    static Value FromBool(bool flag);
    static Value FromInteger(std::int64_t integer);
    static Value FromReal(double real);
    static Value FromText(std::string text);
    static Value List() { return {.type = Type::List}; }
    static Value Map() { return {.type = Type::Map}; }

    bool IsNull() const { return type == Type::Null; }
    bool IsNumber() const { return type == Type::Number; }
    bool IsText() const { return type == Type::Text; }
    bool IsList() const { return type == Type::List; }
    bool IsMap() const { return type == Type::Map; }

    /// The member of a map with that key, if any.
    const Value* Find(std::string_view name) const;

    /// Appends a member to a map.
    void Add(std::string name, Value member);

    Type type = Type::Null;
    std::string key;                      ///< The name under which it stands in a map.
    std::string text;                     ///< A text; in content, the spelling of any scalar.
    double number = 0;                    ///< A number; 1 or 0 for a bool.
    std::optional<std::int64_t> integer;  ///< The exact value of a number written without a fraction.
    std::vector<Value> items;             ///< The entries of a list or the members of a map, in order.
    std::string_view file;                ///< The content file it came from; the name lives for the launch.
    int line = 0;
};

}  // namespace engine
