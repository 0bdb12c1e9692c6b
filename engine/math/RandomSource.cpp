/*
 * Advances one 64-bit state and shapes its output into floats, integers and points. Each draw goes
 * through `Bits`, so the number and order of draws decide what later callers get.
 */
#include "engine/math/RandomSource.h"

namespace Engine {

// SplitMix64: any seed is a good one, zero included.
std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
    // reach 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int RandomSource::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since `max - min` can overflow an `int`.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.f, 2.f * Pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform height spreads points
    // evenly.
    const float height = Range(-1.f, 1.f), angle = Range(0.f, 2.f * Pi);
    const float radius = std::sqrt(1.f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace Engine
