#pragma once

#include "engine/physics/Geometry.h"
#include "engine/physics/simulation/BulletMath.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <map>
#include <memory>

namespace Engine::Simulation {

/// How far a convex shape's core lies inside its surface, in metres.
inline constexpr float CoreInset = 0.08f;

/// A geometry in Bullet's form.
struct Shape {
    std::shared_ptr<const void> data;  ///< What `surface` points into.
    std::unique_ptr<btCollisionShape> surface;
    /// A slightly smaller copy of a convex shape. Sweeps use it, so that resting or sliding contact is no hit.
    std::unique_ptr<btConvexShape> core;
    btVector3 offset{0, 0, 0};  ///< Bullet centres its shapes; this is where that centre lies in the geometry.
};

/// Makes shapes, building the search tree of a triangle mesh once however many colliders use it.
class ShapeFactory {
public:
    Shape Make(const Geometry& geometry);

private:
    struct TriangleTree;

    Shape MakeTriangles(const TriangleGeometry& geometry);

    std::map<const Mesh*, std::weak_ptr<TriangleTree>> m_trees;
};

}  // namespace Engine::Simulation
