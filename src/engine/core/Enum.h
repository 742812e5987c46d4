// The names of enumerators, read from the compiler so that no list has to repeat them.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct Enumerator {
    std::string_view name;
    int value;
};

namespace detail {

template <auto Value>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

/// Values 0 to 31 are looked for, and the powers of two above them up to 2^12.
inline constexpr int EnumCandidates = 40;
constexpr int EnumCandidate(int index) {
    return index < 32 ? index : 1 << (index - 27);
}

std::vector<Enumerator> ParseEnumerators(std::span<const char* const> signatures);
std::string NameOf(std::span<const Enumerator> enumerators, int value);

}  // namespace detail

/// The enumerators of a scoped enumeration, in rising order.
template <class E>
std::span<const Enumerator> Enumerators() {
    static const auto all = []<int... Index>(std::integer_sequence<int, Index...>) {
        return detail::ParseEnumerators(
            std::array{detail::Signature<static_cast<E>(detail::EnumCandidate(Index))>()...});
    }
    (std::make_integer_sequence<int, detail::EnumCandidates>());
    return all;
}

/// The enumerator's name, or the number of a value that has none.
template <class E>
std::string NameOf(E value) {
    return detail::NameOf(Enumerators<E>(), static_cast<int>(value));
}

/// An enumeration whose values combine: one for which `operator|` is defined.
template <class E>
concept FlagEnum = std::is_enum_v<E> && requires(E left, E right) {
    { left | right } -> std::same_as<E>;
};

/// Whether every bit of `flags` is set in `value`.
template <FlagEnum E>
constexpr bool HasFlags(E value, E flags) {
    return (value | flags) == value;
}

}  // namespace engine
