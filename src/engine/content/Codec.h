// How each type of field is read from a `Value` and written to one.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/core/Colour.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/TypeName.h"

namespace engine {

/// Specialise it to teach the field list a new type:
///
///     static bool Read(T& field, const Value& value, Reader& reader);  // On a fault: report, keep the field, false.
///     static Value Write(T& field);                                    // Only for what can be saved.
template <class T>
struct Codec;

template <class T>
Value WriteValue(T& field) {
    if constexpr (requires { Codec<T>::Write(field); }) {
        return Codec<T>::Write(field);
    } else {
        throw std::logic_error("A field of type " + FullTypeName(typeid(T)) + " cannot be saved");
    }
}

/// Any type that lists its fields.
template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

namespace detail {

bool ReadPlain(bool& field, const Value& value, Reader& reader);
bool ReadPlain(int& field, const Value& value, Reader& reader);
bool ReadPlain(std::int64_t& field, const Value& value, Reader& reader);
bool ReadPlain(float& field, const Value& value, Reader& reader);
bool ReadPlain(double& field, const Value& value, Reader& reader);
bool ReadPlain(std::string& field, const Value& value, Reader& reader);
/// `[x, y]`, or one number for both.
bool ReadPlain(Vec2& field, const Value& value, Reader& reader);
bool ReadPlain(IVec2& field, const Value& value, Reader& reader);
/// `[x, y, z]`, `[x, y]` with z at 0, or one number for all.
bool ReadPlain(Vec3& field, const Value& value, Reader& reader);
/// Four numbers, or one for all.
bool ReadPlain(Vec4& field, const Value& value, Reader& reader);
/// Euler angles `[x, y, z]`.
bool ReadPlain(Quat& field, const Value& value, Reader& reader);
/// A name from the palette or "#RRGGBB[AA]", either followed by an opacity as in `black 40%`.
bool ReadPlain(Colour& field, const Value& value, Reader& reader);
/// An ease's name, a constant, `[[time, value], ...]` or `{ smooth: [[time, value], ...] }`.
bool ReadPlain(Curve& field, const Value& value, Reader& reader);

Value WritePlain(bool field);
Value WritePlain(int field);
Value WritePlain(std::int64_t field);
Value WritePlain(float field);
Value WritePlain(double field);
Value WritePlain(const std::string& field);

/// In content a name, whatever its case and hyphens, or for flags a list of names; in a save a number.
bool ReadEnum(int& field, const Value& value, Reader& reader, std::span<const Enumerator> names, bool isFlags);
bool ReadEnumName(int& field, std::string_view name, const Value& place, Reader& reader,
                  std::span<const Enumerator> names);

Value WriteRecord(const Reader::Describe& describe);

/// Writes the record, with a tag that names its kind when that is not the declared type.
Value WriteKind(Described& record, const std::type_info& declared);

template <class T>
concept Plain = requires(T& field, const Value& value, Reader& reader) {
    ReadPlain(field, value, reader);
};

/// A record held by owning pointer: null, or of the declared type, or of a kind derived from it.
template <class Pointer, class T>
struct PointerCodec {
    static bool Read(Pointer& field, const Value& value, Reader& reader) {
        if (value.IsNull()) {
            field = nullptr;
            return true;
        }
        std::unique_ptr<T> record = ReadNew(value, reader);
        if (!record) return false;
        field = std::move(record);
        return true;
    }

    static Value Write(Pointer& field) {
        if (!field) return {};
        if constexpr (std::derived_from<T, Described>) {
            return WriteKind(*field, typeid(T));
        } else {
            return WriteValue(*field);
        }
    }

private:
    static std::unique_ptr<T> ReadNew(const Value& value, Reader& reader) {
        if constexpr (std::derived_from<T, Described>) {
            std::unique_ptr<Described> (*createDeclared)() = nullptr;
            if constexpr (std::is_default_constructible_v<T>) {
                createDeclared = []() -> std::unique_ptr<Described> { return std::make_unique<T>(); };
            }
            const auto fits = [](Described& record) { return dynamic_cast<T*>(&record) != nullptr; };
            return std::unique_ptr<T>(
                static_cast<T*>(reader.ReadKind(value, typeid(T), createDeclared, fits).release()));
        } else {
            auto record = std::make_unique<T>();
            return Codec<T>::Read(*record, value, reader) ? std::move(record) : nullptr;
        }
    }
};

/// An entry of a list or map. A save never holds a null entry, so one found there is dropped.
template <class T>
bool ReadEntry(T& entry, const Value& value, Reader& reader) {
    if (value.IsNull() && !reader.IsContent()) return reader.Expected(value, "an entry");
    return Codec<T>::Read(entry, value, reader);
}

}  // namespace detail

template <detail::Plain T>
struct Codec<T> {
    static bool Read(T& field, const Value& value, Reader& reader) { return detail::ReadPlain(field, value, reader); }
    static Value Write(T& field) requires requires { detail::WritePlain(field); }
    { return detail::WritePlain(field); }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static bool Read(E& field, const Value& value, Reader& reader) {
        int number = 0;
        if (!detail::ReadEnum(number, value, reader, Enumerators<E>(), FlagEnum<E>)) return false;
        field = static_cast<E>(number);
        return true;
    }
    static Value Write(E& field) { return Value::FromInteger(static_cast<int>(field)); }
};

template <Record T>
struct Codec<T> {
    static bool Read(T& field, const Value& value, Reader& reader) {
        return reader.ReadRecord(value, [&](Fields& fields) { field.Describe(fields); });
    }
    static Value Write(T& field) {
        return detail::WriteRecord([&](Fields& fields) { field.Describe(fields); });
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static bool Read(std::optional<T>& field, const Value& value, Reader& reader) {
        if (value.IsNull()) {
            field.reset();
            return true;
        }
        T read{};
        if (!Codec<T>::Read(read, value, reader)) return false;
        field = std::move(read);
        return true;
    }
    static Value Write(std::optional<T>& field) { return field ? WriteValue(*field) : Value(); }
};

/// Faulty entries are left out.
template <class T>
struct Codec<std::vector<T>> {
    static bool Read(std::vector<T>& field, const Value& value, Reader& reader) {
        if (!value.IsList()) return reader.Expected(value, "a list");
        field.clear();
        field.reserve(value.items.size());
        for (const Value& item : value.items) {
            T entry{};
            if (detail::ReadEntry(entry, item, reader)) field.push_back(std::move(entry));
        }
        return true;
    }
    static Value Write(std::vector<T>& field) {
        Value list = Value::List();
        for (T& entry : field) list.items.push_back(WriteValue(entry));
        return list;
    }
};

/// Keys are texts, or enumerators by name. Faulty entries are left out.
template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    static bool Read(std::map<Key, T, Compare>& field, const Value& value, Reader& reader) {
        if (!value.IsMap()) return reader.Expected(value, "a map");
        field.clear();
        for (const Value& item : value.items) {
            const Reader::Step step(reader, item.key);
            Key key{};
            T entry{};
            if (ReadKey(key, item, reader) && detail::ReadEntry(entry, item, reader)) {
                field.insert_or_assign(std::move(key), std::move(entry));
            }
        }
        return true;
    }
    static Value Write(std::map<Key, T, Compare>& field) {
        Value map = Value::Map();
        for (auto& [key, entry] : field) {
            if constexpr (std::is_enum_v<Key>) {
                map.Add(NameOf(key), WriteValue(entry));
            } else {
                map.Add(key, WriteValue(entry));
            }
        }
        return map;
    }

private:
    static bool ReadKey(Key& key, const Value& item, Reader& reader) {
        if constexpr (std::is_enum_v<Key>) {
            int number = 0;
            if (!detail::ReadEnumName(number, item.key, item, reader, Enumerators<Key>())) return false;
            key = static_cast<Key>(number);
        } else {
            key = item.key;
        }
        return true;
    }
};

template <class T>
struct Codec<std::unique_ptr<T>> : detail::PointerCodec<std::unique_ptr<T>, T> {};

template <class T>
struct Codec<std::shared_ptr<T>> : detail::PointerCodec<std::shared_ptr<T>, T> {};

/// An asset: its path, or its fields written in place.
template <std::derived_from<Asset> T>
struct Codec<const T*> {
    static bool Read(const T*& field, const Value& value, Reader& reader) {
        if (value.IsNull()) {
            field = nullptr;
            return true;
        }
        const Asset* asset = Content::ReadAsset(value, reader, typeid(T));
        if (!asset) return false;
        const T* typed = dynamic_cast<const T*>(asset);
        if (!typed) return reader.Expected(value, "an asset of kind " + ShortTypeName(typeid(T)));
        field = typed;
        return true;
    }
};

}  // namespace engine
