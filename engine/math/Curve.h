#pragma once

#include <vector>

namespace Engine {

/// A function that a designer draws: cubic pieces through keys, flat before the first key and after the last.
class Curve {
public:
    struct Key {
        float time = 0.f;
        float value = 0.f;
        float inTangent = 0.f;   ///< Slope on arriving.
        float outTangent = 0.f;  ///< Slope on leaving.
    };

    /// Without keys it is 0 everywhere.
    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Straight lines between the keys, whatever their tangents were.
    static Curve Polyline(std::vector<Key> keys);

    /// A smooth line through the keys that never overshoots one, and is flat at both ends.
    static Curve Smooth(std::vector<Key> keys);

    float Evaluate(float time) const;

    void AddKey(const Key& key);
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    float Slope(std::size_t piece) const;

    std::vector<Key> m_keys;  ///< By time.
};

}  // namespace Engine
