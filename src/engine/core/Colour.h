#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// An sRGB colour with straight (not premultiplied) alpha, each channel in [0, 1]. Opaque white by default.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Colour> FromHex(std::string_view text);

    Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Colour operator*(const Colour& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Colour&) const = default;
};

Colour Lerp(const Colour& from, const Colour& to, float t);

}  // namespace engine
