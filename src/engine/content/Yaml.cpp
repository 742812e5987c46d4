/*
 * Parses the first document of a YAML text into a tree of `Value` nodes that know their file and
 * line. The parser's events reach `TreeBuilder`, which stacks the open lists and maps; `Place`
 * puts each finished node into the innermost one, or makes it the root. Anchored nodes are copied
 * aside, and an alias inserts a further copy. Syntax errors, and the exceptions that the builder
 * throws itself, end in `ParseYaml` as a reported fault and no value.
 */
#include "engine/content/Yaml.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "engine/content/Content.h"

namespace engine {
namespace {

/// Aliases of aliases multiply, so a short file could otherwise fill the memory.
constexpr std::size_t MostAliasedNodes = 200'000;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so `12px` is no number. `from_chars` takes no leading plus
    // either, so `+5` stays a text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

Value PlainScalar(const std::string& text) {
    Value value = Value::FromText(text);
    if (text == "true" || text == "false") {
        value = Value::FromBool(text == "true");
    } else if (const auto integer = ParseNumber<std::int64_t>(text)) {
        // Integers are tried first, so `3` is exact while `3.0` is a real. One too large for 64
        // bits falls through to the double. The finite check keeps the words `inf` and `nan` as
        // texts, since `from_chars` would accept them.
        value = Value::FromInteger(*integer);
    } else if (const auto real = ParseNumber<double>(text); real && std::isfinite(*real)) {
        value = Value::FromReal(*real);
    }
    // The spelling is kept beside the number: `1.10` has the number 1.1 and the text `1.10`. Map
    // keys depend on this, as `Place` takes a key from its text.
    value.text = text;
    return value;
}

// Counts the node itself too, so `[a, b]` makes 3.
std::size_t CountNodes(const Value& value) {
    std::size_t count = 1;
    for (const Value& item : value.items) count += CountNodes(item);
    return count;
}

/// Builds the tree straight from the parser's events, which is much quicker than going through the library's own.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string_view file) : _file(file), _root{.file = file, .line = 1} {}

    Value TakeRoot() { return std::move(_root); }

private:
    struct Open {
        Value value;
        YAML::anchor_t anchor;
        std::optional<Value> key;  ///< In a map, the key whose value is awaited.
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Place(At(mark, {}), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        // `Place` stores an anchor once its node is complete, so an alias within that node finds
        // nothing here.
        if (found == _anchors.end()) throw YAML::ParserException(mark, "an alias inside its own anchor");
        _aliasedNodes += CountNodes(found->second);
        // Checked before the copy is placed. For an anchor of 1000 nodes, 200 aliases reach the
        // limit exactly and the 201st throws.
        if (_aliasedNodes > MostAliasedNodes) throw YAML::ParserException(mark, "too many aliases");
        Place(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // The library gives quoted scalars the tag `!`, so a quoted `12` or `true` stays a text.
        const bool quoted = tag == "!";
        Place(At(mark, quoted ? Value::FromText(text) : PlainScalar(text)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({At(mark, Value::List()), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({At(mark, Value::Map()), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Value At(const YAML::Mark& mark, Value value) const {
        value.file = _file;
        // The parser counts lines from zero.
        value.line = mark.line + 1;
        return value;
    }

    void Close() {
        Open closed = std::move(_open.back());
        _open.pop_back();
        Place(std::move(closed.value), closed.anchor);
    }

    void Place(Value value, YAML::anchor_t anchor) {
        // Copied before the value is moved into its parent below.
        if (anchor != YAML::NullAnchor) _anchors[anchor] = value;
        if (_open.empty()) {
            _root = std::move(value);
            return;
        }
        Open& parent = _open.back();
        if (parent.value.IsList()) {
            parent.value.items.push_back(std::move(value));
        } else if (!parent.key) {
            // In a map, nodes arrive by turns as key and value. For `size: 3`, the text `size`
            // waits here, then 3 is added under it and the key is cleared for the next pair.
            parent.key = std::move(value);
        } else {
            // A repeated key is a fault but is still added, so parsing goes on and can find more.
            if (parent.value.Find(parent.key->text)) Content::ReportFault(*parent.key, parent.key->text, "given twice");
            // A nested map or list may begin on the line after its key; faults should point at the
            // key.
            value.line = parent.key->line;
            parent.value.Add(std::move(parent.key->text), std::move(value));
            parent.key.reset();
        }
    }

    std::string_view _file;
    Value _root;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Value> _anchors;
    std::size_t _aliasedNodes = 0;
};

}  // namespace

// The nodes keep `file` as a view, so its characters must outlive the returned tree.
std::optional<Value> ParseYaml(const std::string& text, std::string_view file) {
    try {
        std::istringstream stream(text);
        TreeBuilder builder(file);
        YAML::Parser(stream).HandleNextDocument(builder);
        return builder.TakeRoot();
    } catch (const YAML::Exception& error) {
        Content::ReportFault({.file = file, .line = error.mark.line + 1}, "", error.msg);
        return std::nullopt;
    }
}

}  // namespace engine
