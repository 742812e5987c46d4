/*
 * Turns saved text into a tree of `Value` nodes and back. For reading, `ParseJson` lets the parser
 * drive a `TreeBuilder`, which keeps the open containers on a stack and moves each finished one
 * into its parent; a callback that returns false ends the parse without a result. For writing,
 * `Convert` walks the tree recursively into an ordered JSON value, which `FormatJson` prints.
 */
#include "engine/content/Json.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t DeepestNesting = 64;

/// Builds the tree from the parser's events, so that nesting is refused before anything recurses into it.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    Value TakeRoot() { return std::move(_root); }

    bool null() override { return Place({}); }
    bool boolean(bool flag) override { return Place(Value::FromBool(flag)); }
    bool number_integer(std::int64_t integer) override { return Place(Value::FromInteger(integer)); }
    // The parser sends non-negative integers here. Up to 9223372036854775807 they keep their exact
    // value; 9223372036854775808 becomes a real, with `integer` left unset.
    bool number_unsigned(std::uint64_t integer) override {
        if (integer > std::numeric_limits<std::int64_t>::max()) return number_float(static_cast<double>(integer), {});
        return number_integer(static_cast<std::int64_t>(integer));
    }
    bool number_float(double real, const std::string&) override { return Place(Value::FromReal(real)); }
    bool string(std::string& text) override { return Place(Value::FromText(std::move(text))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
    bool key(std::string& name) override {
        _key = std::move(name);
        return true;
    }

private:
    bool Open(Value value) {
        value.key = std::exchange(_key, {});
        _open.push_back(std::move(value));
        // The 64th open container is still accepted; the 65th returns false, which stops the
        // parse.
        return _open.size() <= DeepestNesting;
    }

    bool Close() {
        Value closed = std::move(_open.back());
        _open.pop_back();
        // `Place` overwrites the node's key with `_key`, so the container's own key is put back
        // first. In `{"a":[1]}` the list takes `a` in `Open`, the 1 is placed with an empty key,
        // and the closing bracket restores `a`.
        _key = closed.key;
        return Place(std::move(closed));
    }

    bool Place(Value value) {
        value.key = std::exchange(_key, {});
        if (_open.empty()) {
            _root = std::move(value);
        } else {
            _open.back().items.push_back(std::move(value));
        }
        return true;
    }

    Value _root;
    std::vector<Value> _open;
    std::string _key;
};

Json Convert(const Value& value) {
    switch (value.type) {
        case Value::Type::Null:
            break;
        case Value::Type::Bool:
            return value.number != 0;
        case Value::Type::Number:
            // The exact integer is preferred, since a double cannot hold every integer above 2^53.
            return value.integer ? Json(*value.integer) : Json(value.number);
        case Value::Type::Text:
            return value.text;
        case Value::Type::List: {
            Json list = Json::array();
            for (const Value& item : value.items) list.push_back(Convert(item));
            return list;
        }
        case Value::Type::Map: {
            Json map = Json::object();
            // A repeated key overwrites the earlier value and keeps its position.
            for (const Value& item : value.items) map[item.key] = Convert(item);
            return map;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text) {
    TreeBuilder builder;
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return builder.TakeRoot();
}

std::string FormatJson(const Value& value) {
    return Convert(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
