/*
 * Builds and searches the nodes of the value tree; members are kept in a plain list, in the order
 * they were added.
 */
#include "engine/content/Value.h"

#include <algorithm>

namespace engine {

Value Value::FromBool(bool flag) {
    return {.type = Type::Bool, .number = flag ? 1.0 : 0.0};
}

Value Value::FromInteger(std::int64_t integer) {
    // The double may be rounded beyond 2^53; `integer` keeps the exact value.
    return {.type = Type::Number, .number = static_cast<double>(integer), .integer = integer};
}

Value Value::FromReal(double real) {
    return {.type = Type::Number, .number = real};
}

Value Value::FromText(std::string text) {
    return {.type = Type::Text, .text = std::move(text)};
}

const Value* Value::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    // A linear search that returns the first match. The pointer leads into `items`, so a later
    // `Add` may invalidate it.
    const auto found = std::ranges::find(items, name, &Value::key);
    return found == items.end() ? nullptr : &*found;
}

void Value::Add(std::string name, Value member) {
    // Duplicate keys are not looked for here.
    member.key = std::move(name);
    items.push_back(std::move(member));
}

}  // namespace engine
