#pragma once

#include "engine/physics/simulation/Shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
}

namespace Engine::Simulation {

class Body;

/// A collider as the simulation sees it: a shape with a place and a layer.
/// Its owner fills in the first group of fields and then adds it to the `World`, which keeps the rest.
struct Fixture {
    Collider* owner = nullptr;
    Shape shape;
    Body* body = nullptr;  ///< None for scenery and for fixed triggers.
    bool isTrigger = false;
    std::uint32_t layerBit = 1;
    std::uint32_t meetsLayers = ~0u;  ///< This layer's row of the collision matrix.
    float friction = 0.6f;
    float bounciness = 0.f;

    int id = 0;                                          ///< Rises with each addition; 0 while outside the world.
    btTransform placement = btTransform::getIdentity();  ///< Of Bullet's shape, in the body's frame or the world.
    btTransform pose = btTransform::getIdentity();       ///< Of Bullet's shape, in the world.
    std::unique_ptr<btCollisionObject> scenery;
    btDbvtNode* leaf = nullptr;
    bool moved = false;              ///< Since triggers were last checked.
    std::vector<Fixture*> overlaps;  ///< The visitors of a trigger, or the triggers a visitor is in.

    bool Meets(const Fixture& other) const { return (meetsLayers & other.layerBit) != 0; }

    btDbvtVolume Volume() const {
        btVector3 low, high;
        shape.surface->getAabb(pose, low, high);
        return btDbvtVolume::FromMM(low, high);
    }
};

}  // namespace Engine::Simulation
