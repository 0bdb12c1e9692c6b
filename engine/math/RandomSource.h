#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <iterator>

namespace Engine {

/// A seeded stream of random numbers that is the same on every platform. Not for secrets.
/// Game code draws from the runtime's shared stream, `Engine::Random()`, or from its stream for one purpose.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Bits();

    /// In 0..1, 1 excluded.
    float Value();
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);

    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One of the items, of which there must be some.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(std::size(items)))));
    }

private:
    std::uint64_t m_state;
};

}  // namespace Engine
