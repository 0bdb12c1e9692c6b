#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <string_view>

namespace Engine {

/// A colour as it is shown (sRGB) with straight alpha, each channel in 0..1. White by default.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Clear{0.f, 0.f, 0.f, 0.f};
}  // namespace Colors

inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return Color::FromVec4(LerpUnclamped(from.Rgba(), to.Rgba(), t));
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

}  // namespace Engine
