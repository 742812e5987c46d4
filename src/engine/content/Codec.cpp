/*
 * Turns parsed values into typed fields and back, for the codec templates to build on. A ReadPlain
 * overload that finds a fault reports it and returns false with the field as it was, so a default
 * outlives the fault; types with several parts are therefore read into a local first. Vectors and
 * curves hand their parts to the codecs for those parts. Writing runs the same Describe as
 * reading, with MapWriter as the visitor that collects a map.
 */
#include "engine/content/Codec.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/content/Fields.h"

namespace engine::detail {
namespace {

class MapWriter final : public Fields {
public:
    explicit MapWriter(Value& map) : _map(map) {}

private:
    void Visit(std::string_view name, const Binding& binding, Use) override {
        _map.Add(std::string(name), binding.write(binding.field));
    }

    Value& _map;
};

// A real number without a fraction counts as whole: 3.0 gives 3, while 2.5 is refused. The bound
// of 9e18 lies below 2^63, about 9.22e18, so the cast to 64 bits cannot overflow; infinity and NaN
// fail the comparisons.
template <class T>
bool ReadWhole(T& field, const Value& value, Reader& reader) {
    std::optional<std::int64_t> whole = value.integer;
    if (!whole && value.IsNumber() && value.number == std::trunc(value.number) && std::abs(value.number) < 9e18) {
        whole = static_cast<std::int64_t>(value.number);
    }
    if (!whole) return reader.Expected(value, "a whole number");
    if (!std::in_range<T>(*whole)) return reader.Fail(value, "the number is too large");
    field = static_cast<T>(*whole);
    return true;
}

// One number fills every component. A list may be as short as `fewest`, and what it omits stays 0,
// so [1, 2] read as a Vec3 gives (1, 2, 0). The component's type picks the ReadPlain overload,
// which is how an IVec2 refuses 1.5.
template <class Vector>
bool ReadVector(Vector& field, const Value& value, Reader& reader, std::size_t fewest, std::string_view form) {
    Vector read(0);
    if (value.IsNumber()) {
        if (!ReadPlain(read[0], value, reader)) return false;
        field = Vector(read[0]);
        return true;
    }
    if (!value.IsList() || value.items.size() < fewest || std::ssize(value.items) > Vector::length()) {
        return reader.Expected(value, form);
    }
    for (int index = 0; const Value& item : value.items) {
        if (!ReadPlain(read[index++], item, reader)) return false;
    }
    field = read;
    return true;
}

// Skips hyphens in the spelling but not in the name, so "top-left" matches TopLeft. Letters left
// over in the name are a mismatch: "top" does not match it.
bool SameWord(std::string_view spelling, std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const char letter : spelling) {
        if (letter == '-') continue;
        if (name.empty() || lower(letter) != lower(name.front())) return false;
        name.remove_prefix(1);
    }
    return name.empty();
}

/// Reads "40%" as 0.4.
std::optional<float> ParseOpacity(std::string_view text) {
    if (!text.ends_with('%')) return std::nullopt;
    // Stays at -1 when no number is parsed. For a lone "%" the range to parse is empty and the
    // pointer test passes, so only this value gets the text refused.
    float percent = -1;
    const char* end = &text.back();
    if (std::from_chars(text.data(), end, percent).ptr != end || !(percent >= 0 && percent <= 100)) return std::nullopt;
    return percent / 100;
}

}  // namespace

bool ReadPlain(bool& field, const Value& value, Reader& reader) {
    if (value.type != Value::Type::Bool) return reader.Expected(value, "true or false");
    field = value.number != 0;
    return true;
}

bool ReadPlain(int& field, const Value& value, Reader& reader) {
    return ReadWhole(field, value, reader);
}

bool ReadPlain(std::int64_t& field, const Value& value, Reader& reader) {
    return ReadWhole(field, value, reader);
}

bool ReadPlain(float& field, const Value& value, Reader& reader) {
    if (!value.IsNumber()) return reader.Expected(value, "a number");
    const auto narrowed = static_cast<float>(value.number);
    // 1e39 fits a double but turns infinite as a float, and is refused here.
    if (!std::isfinite(narrowed)) return reader.Fail(value, "the number is too large");
    field = narrowed;
    return true;
}

bool ReadPlain(double& field, const Value& value, Reader& reader) {
    if (!value.IsNumber()) return reader.Expected(value, "a number");
    field = value.number;
    return true;
}

bool ReadPlain(std::string& field, const Value& value, Reader& reader) {
    // Content may leave out the quotes, so a number or bool there still yields its text; a save
    // must hold a real text.
    const bool spelled = reader.IsContent() && (value.IsNumber() || value.type == Value::Type::Bool);
    if (!value.IsText() && !spelled) return reader.Expected(value, "a text");
    field = value.text;
    return true;
}

bool ReadPlain(Vec2& field, const Value& value, Reader& reader) {
    return ReadVector(field, value, reader, 2, "[x, y]");
}

bool ReadPlain(IVec2& field, const Value& value, Reader& reader) {
    return ReadVector(field, value, reader, 2, "[x, y]");
}

bool ReadPlain(Vec3& field, const Value& value, Reader& reader) {
    return ReadVector(field, value, reader, 2, "[x, y, z]");
}

bool ReadPlain(Vec4& field, const Value& value, Reader& reader) {
    return ReadVector(field, value, reader, 4, "four numbers");
}

bool ReadPlain(Quat& field, const Value& value, Reader& reader) {
    constexpr std::string_view form = "angles [x, y, z]";
    // A lone number is turned away first, since ReadVector would spread it over all three angles.
    if (!value.IsList()) return reader.Expected(value, form);
    Vec3 degrees;
    if (!ReadVector(degrees, value, reader, 3, form)) return false;
    field = Euler(degrees);
    return true;
}

// "black 40%" splits at the first space into a name and 0.4, which scales the colour's own alpha
// rather than replacing it. Without a space the name is the whole text and the opacity 1.
bool ReadPlain(Colour& field, const Value& value, Reader& reader) {
    const std::string_view text = value.text;
    const std::size_t space = text.find(' ');
    const std::string_view name = text.substr(0, space);
    const std::optional<Colour> colour = name.starts_with('#') ? Colour::FromHex(name) : Content::NamedColour(name);
    const std::optional<float> opacity = space == std::string_view::npos ? 1 : ParseOpacity(text.substr(space + 1));
    if (!colour || !opacity) return reader.Expected(value, "a colour of the palette or \"#RRGGBB\"");
    field = colour->WithAlpha(colour->a * *opacity);
    return true;
}

bool ReadPlain(Curve& field, const Value& value, Reader& reader) {
    if (value.IsNumber()) {
        float constant = 0;
        if (!ReadPlain(constant, value, reader)) return false;
        field = Curve::Constant(constant);
        return true;
    }
    if (value.IsText()) {
        Ease ease{};
        if (!Codec<Ease>::Read(ease, value, reader)) return false;
        field = ease;
        return true;
    }
    // `smooth` counts only as the sole member; with another beside it, the map itself is taken for
    // the list and refused.
    const Value* smooth = value.items.size() == 1 ? value.Find("smooth") : nullptr;
    const Value& list = smooth ? *smooth : value;
    // Each key must be a list, because a bare 5 would otherwise read as the Vec2 (5, 5).
    if (!list.IsList() || list.items.empty() || !std::ranges::all_of(list.items, &Value::IsList)) {
        return reader.Expected(value, "an ease, a number or [[time, value], ...]");
    }
    std::vector<Vec2> keys;
    // The result can be ignored: `list` is known to be a list, and faulty keys are reported and
    // left out one by one.
    Codec<std::vector<Vec2>>::Read(keys, list, reader);
    if (std::ranges::adjacent_find(keys, [](Vec2 key, Vec2 next) { return next.x <= key.x; }) != keys.end()) {
        return reader.Fail(value, "the times must rise");
    }
    field = Curve(std::move(keys), smooth != nullptr);
    return true;
}

Value WritePlain(bool field) {
    return Value::FromBool(field);
}

Value WritePlain(int field) {
    return Value::FromInteger(field);
}

Value WritePlain(std::int64_t field) {
    return Value::FromInteger(field);
}

Value WritePlain(float field) {
    // By way of its shortest spelling, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
    const std::string spelling = fmt::format("{}", field);
    double widened = field;
    std::from_chars(spelling.data(), spelling.data() + spelling.size(), widened);
    // Uses the short form only if it narrows to the same float again; NaN, which equals nothing,
    // takes the other branch.
    return Value::FromReal(static_cast<float>(widened) == field ? widened : field);
}

Value WritePlain(double field) {
    return Value::FromReal(field);
}

Value WritePlain(const std::string& field) {
    return Value::FromText(field);
}

// Unlike ReadPlain, this may change the field and then fail, so pass a scratch number as
// Codec<E>::Read does. A number from a save must be a listed enumerator, except for flags, whose
// combinations, such as 1 | 4 = 5, need not be listed.
bool ReadEnum(int& field, const Value& value, Reader& reader, std::span<const Enumerator> names, bool isFlags) {
    if (!reader.IsContent()) {
        if (!ReadPlain(field, value, reader)) return false;
        return isFlags || std::ranges::find(names, field, &Enumerator::value) != names.end() ||
               reader.Expected(value, "a known value");
    }
    if (!isFlags || !value.IsList()) return ReadEnumName(field, value.text, value, reader, names);
    field = 0;
    for (const Value& item : value.items) {
        int flag = 0;
        if (!ReadEnumName(flag, item.text, item, reader, names)) return false;
        field |= flag;
    }
    return true;
}

// The name comes apart from its place because for a map's key the name is the key, while the
// report points to the entry.
bool ReadEnumName(int& field, std::string_view name, const Value& place, Reader& reader,
                  std::span<const Enumerator> names) {
    for (const Enumerator& enumerator : names) {
        if (!SameWord(name, enumerator.name)) continue;
        field = enumerator.value;
        return true;
    }
    std::string choices;
    for (const Enumerator& enumerator : names)
        choices += fmt::format("{}{}", choices.empty() ? "" : ", ", enumerator.name);
    return reader.Fail(place, fmt::format("\"{:.80}\" is none of {}", name, choices));
}

Value WriteRecord(const Reader::Describe& describe) {
    Value map = Value::Map();
    MapWriter writer(map);
    describe(writer);
    return map;
}

// The tag is written only when the object's own type differs from the declared one, which the
// pointer's codec already knows when it reads. An unregistered derived type throws, as there is no
// name to write for it.
Value WriteKind(Described& record, const std::type_info& declared) {
    return WriteRecord([&](Fields& fields) {
        if (typeid(record) != declared) {
            const Kind* kind = Kind::Find(typeid(record));
            if (!kind) throw std::logic_error(FullTypeName(typeid(record)) + " is saved, but is no registered kind");
            fields.Derived(KindTag, std::string(kind->name));
        }
        record.Describe(fields);
    });
}

}  // namespace engine::detail
