#include "engine/math/Noise.h"

#include "engine/math/Scalar.h"

#include <array>
#include <cstdint>

namespace Engine {
namespace {

/// The height at (dx, dy) from a lattice point of the slope that belongs to that point.
float Slope(int cellX, int cellY, float dx, float dy) {
    constexpr float diagonal = std::numbers::sqrt2_v<float> / 2.f;
    constexpr std::array<float, 8> cosines{1.f, diagonal, 0.f, -diagonal, -1.f, -diagonal, 0.f, diagonal};

    std::uint32_t hash =
        static_cast<std::uint32_t>(cellX) * 0x9E3779B1u ^ static_cast<std::uint32_t>(cellY) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    const std::uint32_t direction = hash >> 29;
    return cosines[direction] * dx + cosines[(direction + 6) % 8] * dy;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const int cellX = FloorToInt(x), cellY = FloorToInt(y);
    const float dx = x - static_cast<float>(cellX), dy = y - static_cast<float>(cellY);
    const auto row = [&](int up) {
        const float rowY = dy - static_cast<float>(up);
        return Lerp(Slope(cellX, cellY + up, dx, rowY), Slope(cellX + 1, cellY + up, dx - 1.f, rowY), Fade(dx));
    };
    // Unit slopes reach at most half the cell's diagonal.
    return Clamp01(0.5f + Lerp(row(0), row(1), Fade(dy)) / std::numbers::sqrt2_v<float>);
}

}  // namespace Engine
