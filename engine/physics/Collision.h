#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace Engine {

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Out of the other collider, towards the one that is told.
};

/// Two colliders have begun to touch, as seen from one of them.
struct Collision {
    Ref<Collider> collider;    ///< The other one.
    Ref<Rigidbody> rigidbody;  ///< The other's body; absent for scenery.
    Vec3 relativeVelocity;     ///< The other's velocity less one's own, just before they met.
    std::vector<ContactPoint> contacts;
};

}  // namespace Engine
