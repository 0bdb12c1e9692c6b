#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// Arithmetic on single numbers. Angles are degrees unless a name says otherwise.
namespace Engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180.f;
inline constexpr float RadToDeg = 180.f / Pi;

/// Unlike `std::clamp`, defined for bounds in the wrong order, which tuning data can have: `low` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0.f ? 1.f : -1.f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, in 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// Like `Lerp`, but eased in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.f - 2.f * t));
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// Equal but for rounding.
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxDelta);

/// `value` wrapped into 0..`length`.
float Repeat(float value, float length);

/// `value` folded to run from 0 to `length` and back.
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots it.
/// `velocity` carries the spring's state from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace Engine
