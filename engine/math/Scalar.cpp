/*
 * Compares, wraps and moves single numbers. The angle functions rest on `DeltaAngle`: they replace
 * the target by the equivalent angle nearest the current one, then use the plain version. Their
 * results are therefore not wrapped: from 350 towards 10 ends at 370.
 */
#include "engine/math/Scalar.h"

namespace Engine {

bool Approximately(float a, float b) {
    // The tolerance scales with the larger number: 0.001 around 1000. The tiny floor only matters
    // next to zero.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    // `floor` makes negative values wrap upwards: -30 in 360 gives 330. The clamp catches rounding
    // past either end.
    return length <= 0.f ? 0.f : Clamp(value - std::floor(value / length) * length, 0.f, length);
}

float PingPong(float value, float length) {
    // With length 5, 7 gives 5 - |7 - 5| = 3.
    return length - std::abs(Repeat(value, 2.f * length) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.f);
    // From 10 to 350, 340 becomes -20. Exactly half a turn stays +180.
    return delta > 180.f ? delta - 360.f : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0.f)
        return current;

    // x(t) = (x0 + (v0 + w x0) t) e^(-w t) solves the spring exactly, so the motion is the same at any frame rate.
    const float omega = 2.f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    const float newOffset = (offset + drift) * decay;
    // A changed sign means the step went past the target, so the spring stops there.
    if (newOffset * offset < 0.f) {
        velocity = 0.f;
        return target;
    }
    // The derivative of the same solution, so it needs the old velocity and `drift`.
    velocity = (velocity - omega * drift) * decay;
    return target + newOffset;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

}  // namespace Engine
