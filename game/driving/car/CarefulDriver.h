#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Transform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace QOR::ZEPHON {

/// How a careful driver takes a car from point to point on flat ground: which way to turn the wheel and how fast to
/// go, slowing before a bend as much as it is sharp. Points are (x, z).
struct CarefulDriver {
    static constexpr float ArrivalRadius = 7.f;

    float topSpeed = 60.f;     ///< m/s.
    float deceleration = 5.f;  ///< m/s² that it counts on before a bend.

    /// The degrees, about the vertical, from where the car heads to the point; positive to the right.
    static float OffCourse(const Engine::Transform& car, Engine::Vec2 target) {
        using namespace Engine;
        const Vec2 ahead = target - Vec2{car.Position().x, car.Position().z};
        return SignedAngle(ProjectOnPlane(car.Forward(), Axis::Up), {ahead.x, 0.f, ahead.y}, Axis::Up);
    }

    /// -1 (full left) to 1.
    static float Steering(float offCourse) { return std::clamp(offCourse / 20.f, -1.f, 1.f); }

    /// In m/s, heading for `target` and then, if there is one, for `after`.
    float WantedSpeed(const Engine::Transform& car, Engine::Vec2 target, std::optional<Engine::Vec2> after) const {
        using namespace Engine;
        const Vec2 ahead = target - Vec2{car.Position().x, car.Position().z};
        const float bend = after ? Angle(ahead, *after - target) : 0.f;
        const float atBend = SpeedToTurn(bend);
        const float room = std::max(0.f, glm::length(ahead) - 2.f * ArrivalRadius);
        return std::min({topSpeed, SpeedToTurn(std::abs(OffCourse(car, target))),
                         std::sqrt(atBend * atBend + 2.f * deceleration * room)});
    }

private:
    static float SpeedToTurn(float degrees) { return std::max(7.f, 800.f / std::max(degrees, 1.f)); }
};

}  // namespace QOR::ZEPHON
