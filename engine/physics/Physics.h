#pragma once

#include "engine/physics/Collider.h"
#include "engine/runtime/Layers.h"

#include <optional>

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0.f;
};

/// Questions to the physical world. A cast finds the nearest solid collider on one of the layers: never a trigger,
/// nor a convex collider that a ray starts in. It sees bodies as the last fixed step or teleport left them.
namespace Physics {

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                  LayerMask layers = LayerMask::All());
std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers = LayerMask::All());

/// Moves the capsule whose caps are centred on `point1` and `point2`. The distance is how far it came.
std::optional<RaycastHit> CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                                      float maxDistance, LayerMask layers = LayerMask::All());

Vec3 Gravity();

}  // namespace Physics
}  // namespace Engine
