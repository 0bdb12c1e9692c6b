#pragma once

#include "engine/math/Scalar.h"

#include <glm/glm.hpp>

/// Vectors. Space is in metres and left-handed: x right, y up, z forward. A default vector is zero.
/// `glm::dot`, `glm::cross`, `glm::length` and `glm::distance` serve as they are.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1.f, 0.f, 0.f};
inline const Vec3 Up{0.f, 1.f, 0.f};
inline const Vec3 Forward{0.f, 0.f, 1.f};
}  // namespace Axis

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float SqrMagnitude(const Vec<N>& v) {
    return glm::dot(v, v);
}

/// Zero for a vector too short to have a direction.
template <int N>
Vec<N> Normalized(const Vec<N>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec<N>(0.f);
}

template <int N>
Vec<N> ClampMagnitude(const Vec<N>& v, float maxLength) {
    return SqrMagnitude(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
Vec<N> LerpUnclamped(const Vec<N>& from, const Vec<N>& to, float t) {
    return from + (to - from) * t;
}

template <int N>
Vec<N> Lerp(const Vec<N>& from, const Vec<N>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <int N>
Vec<N> MoveTowards(const Vec<N>& current, const Vec<N>& target, float maxDistance) {
    const float distance = glm::distance(current, target);
    return distance <= maxDistance || distance == 0.f ? target
                                                      : current + (target - current) * (maxDistance / distance);
}

/// Less than a hundredth of a millimetre apart.
template <int N>
bool Approximately(const Vec<N>& a, const Vec<N>& b) {
    return SqrMagnitude(a - b) < 1e-10f;
}

template <int N>
bool IsFinite(const Vec<N>& v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

/// Degrees between two directions, in 0..180; 0 when either is zero.
template <int N>
float Angle(const Vec<N>& from, const Vec<N>& to) {
    const float lengths = glm::length(from) * glm::length(to);
    return lengths < 1e-15f ? 0.f : std::acos(Clamp(glm::dot(from, to) / lengths, -1.f, 1.f)) * RadToDeg;
}

/// Like `Angle`, negative when the turn about `axis` is. About `Axis::Up`, right is positive.
inline float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

inline Vec3 Project(const Vec3& v, const Vec3& direction) {
    const Vec3 unit = Normalized(direction);
    return unit * glm::dot(v, unit);
}

inline Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    return v - Project(v, normal);
}

inline Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return result;
}

}  // namespace Engine
