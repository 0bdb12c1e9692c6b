#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/runtime/Runtime.h"

namespace Engine::Physics {

using Simulation::FromBullet;
using Simulation::ToBullet;

namespace {

/// "No limit" is cut down to this, beyond which a float cannot place a hit any more.
constexpr float MaxReach = 10000.f;

Simulation::World& CurrentWorld() {
    PhysicsScene& scene = Service<PhysicsScene>();
    scene.Synchronize();
    return scene.World();
}

Vec3 Motion(const Vec3& direction, float distance) {
    return IsFinite(direction) ? Normalized(direction) * Clamp(distance, 0.f, MaxReach) : direction;
}

bool CanCast(const Vec3& origin, const Vec3& motion) {
    if (IsFinite(origin) && IsFinite(motion))
        return SqrMagnitude(motion) > 0.f;
    ReportError("Physics refuses a cast that is not finite");
    return false;
}

std::optional<RaycastHit> Describe(const std::optional<Simulation::Hit>& hit, const Vec3& motion) {
    if (!hit)
        return std::nullopt;
    return RaycastHit{hit->fixture->owner, FromBullet(hit->point), FromBullet(hit->normal),
                      hit->fraction * glm::length(motion)};
}

}  // namespace

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers) {
    return Linecast(origin, origin + Motion(direction, maxDistance), layers);
}

std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers) {
    if (!CanCast(from, to - from))
        return std::nullopt;
    return Describe(CurrentWorld().CastLine(ToBullet(from), ToBullet(to), layers.bits), to - from);
}

std::optional<RaycastHit> CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                                      float maxDistance, LayerMask layers) {
    const Vec3 motion = Motion(direction, maxDistance);
    if (!CanCast(point1 + point2 + radius, motion))
        return std::nullopt;
    const float length = glm::distance(point1, point2);
    const btCapsuleShape capsule{std::abs(radius), length};
    const Quat rotation = length > 1e-4f ? FromToRotation(Axis::Up, point2 - point1) : Quat{};
    const btTransform start = ToBullet((point1 + point2) * 0.5f, rotation);
    return Describe(CurrentWorld().CastShape(capsule, start, ToBullet(motion), layers.bits), motion);
}

Vec3 Gravity() {
    return Service<PhysicsScene>().Settings().gravity;
}

}  // namespace Engine::Physics
