#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

/// Rotations. Euler angles are (pitch, yaw, roll) in degrees, applied roll first, then pitch, then yaw. Positive yaw
/// turns right and positive pitch looks down. A default `Quat` turns nothing.
/// GLM's own constructor from a vector has another order: use `Euler`.
namespace Engine {

using Quat = glm::quat;

Quat AngleAxis(float degrees, const Vec3& axis);
Quat Euler(const Vec3& degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler(Vec3{pitch, yaw, roll});
}

/// Each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);

/// Turns z to `forward`, with y as close to `up` as it can be. No rotation when `forward` is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);

/// The shortest turn from one direction to another.
Quat FromToRotation(const Vec3& from, const Vec3& to);

/// Both take the short way round and clamp `t`.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Degrees between two rotations, in 0..180.
float Angle(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

inline bool IsFinite(const Quat& q) {
    return IsFinite(Vec4{q.x, q.y, q.z, q.w});
}

}  // namespace Engine
