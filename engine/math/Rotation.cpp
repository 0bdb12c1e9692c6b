/*
 * Makes, blends and measures unit quaternions. Directions are normalized on entry, and a zero one
 * leads to no rotation instead of a division by zero. `LookRotation` falls back on
 * `FromToRotation`, which falls back on `AngleAxis` for opposite directions. `RotateTowards`
 * measures with `Angle` and moves with `Slerp`.
 */
#include "engine/math/Rotation.h"

namespace Engine {
namespace {

Vec3 AnyPerpendicular(const Vec3& unit) {
    // The cross product vanishes for parallel vectors, so a unit close to x is crossed with y
    // instead.
    return Normalized(glm::cross(std::abs(unit.x) < 0.9f ? Axis::Right : Axis::Up, unit));
}

float WrappedDegrees(float radians) {
    const float degrees = radians * RadToDeg;
    // Rounding must not turn "level" into 360.
    return degrees < -1e-4f ? degrees + 360.f : std::max(degrees, 0.f);
}

}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * DegToRad, unit);
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = degrees * DegToRad;
    // The rightmost factor acts first: roll, pitch, yaw. `EulerAngles` undoes exactly this order.
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3 &right = basis[0], &up = basis[1], &forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so pitch stays within 90 degrees of level: looking 30 degrees up
    // gives -30, wrapped to 330.
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    if (level < 1e-4f)
        return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0.f};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{})
        return {};
    // Zero when `up` is zero or parallel to `z`; any roll about `z` will then do.
    const Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{})
        return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both parts of the quaternion below approach zero, leaving no axis to
    // normalize.
    if (cosine < -0.999999f)
        return AngleAxis(180.f, AnyPerpendicular(a));
    // Normalizing halves the angle: at 90 degrees, w = 1 and a cross product of length 1 become
    // 0.707 each, the cosine and sine of 45.
    return glm::normalize(Quat{1.f + cosine, glm::cross(a, b)});
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // `q` and `-q` are the same rotation; the sign picks the nearer one.
    return glm::normalize(from * (1.f - t) + to * (t * Sign(glm::dot(from, to))));
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    return 2.f * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * RadToDeg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero when `maxDegrees` is negative. With 90 degrees to
    // go and 30 allowed, `t` is 1/3.
    return angle <= maxDegrees || angle == 0.f ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace Engine
