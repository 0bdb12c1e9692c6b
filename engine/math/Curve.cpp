/*
 * Builds curves from keys and evaluates them as cubic Hermite pieces. The factories sort the keys
 * through the constructor first, then derive tangents from the slopes between neighbours.
 * `Evaluate` searches by time, so `AddKey` inserts at the sorted place; it leaves the neighbours'
 * tangents as they were.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and can form a step.
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Smooth({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Polyline(std::vector<Key> keys) {
    Curve curve{std::move(keys)};
    // Written as `piece + 1 < size` because `size - 1` would wrap around for an empty curve.
    for (std::size_t piece = 0; piece + 1 < curve.m_keys.size(); ++piece)
        curve.m_keys[piece].outTangent = curve.m_keys[piece + 1].inTangent = curve.Slope(piece);
    return curve;
}

Curve Curve::Smooth(std::vector<Key> keys) {
    Curve curve{std::move(keys)};
    for (std::size_t i = 0; i < curve.m_keys.size(); ++i) {
        const float before = i > 0 ? curve.Slope(i - 1) : 0.f;
        const float after = i + 1 < curve.m_keys.size() ? curve.Slope(i) : 0.f;
        // The harmonic mean is at most twice the gentler slope, which keeps both pieces monotonic.
        const float tangent = before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
        // Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5. A peak, a valley or an end gets 0.
        curve.m_keys[i].inTangent = curve.m_keys[i].outTangent = tangent;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty())
        return 0.f;
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin())
        return next->value;
    if (next == m_keys.end())
        return m_keys.back().value;

    // Here `from.time <= time < to.time`, so `span` is above zero even among keys with equal
    // times.
    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float blend = t * t * (3.f - 2.f * t);
    // On a line from (0, 0) to (2, 10), both tangents are 5. At time 0.5 the blend gives 1.5625
    // and the tangents add 0.9375: 2.5, as a line should.
    return from.value + (to.value - from.value) * blend +
           span * t * (1.f - t) * (from.outTangent * (1.f - t) - to.inTangent * t);
}

void Curve::AddKey(const Key& key) {
    m_keys.insert(std::ranges::upper_bound(m_keys, key.time, {}, &Key::time), key);
}

float Curve::Slope(std::size_t piece) const {
    const Key &from = m_keys[piece], &to = m_keys[piece + 1];
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.f;
}

}  // namespace Engine
