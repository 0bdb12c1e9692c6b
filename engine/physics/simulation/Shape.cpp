/*
 * Turns a geometry into Bullet shapes. `Make` picks the builder by the geometry's type: boxes,
 * spheres, capsules and hulls get a surface and an inset core, while height fields and triangle
 * meshes get a surface alone. Those two read their vertices and heights in place, so the result's
 * `data` shares ownership of what they point into. Triangle meshes go through a cache of weak
 * pointers, which keeps no tree alive by itself.
 */
#include "engine/physics/simulation/Shape.h"

#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace Engine::Simulation {
namespace {

/// Bullet grows a hull by its margin, so it is kept thin.
constexpr float HullMargin = 0.01f;

float Inset(float halfExtent) {
    return std::max(halfExtent - CoreInset, halfExtent * 0.5f);
}

btVector3 Inset(const btVector3& halfExtents) {
    return {Inset(halfExtents.x()), Inset(halfExtents.y()), Inset(halfExtents.z())};
}

Shape MakeShape(const BoxGeometry& box) {
    const btVector3 half = ToBullet(box.halfExtents);
    return {.surface = std::make_unique<btBoxShape>(half), .core = std::make_unique<btBoxShape>(Inset(half))};
}

Shape MakeShape(const SphereGeometry& sphere) {
    return {.surface = std::make_unique<btSphereShape>(sphere.radius),
            .core = std::make_unique<btSphereShape>(Inset(sphere.radius))};
}

// Only the radius is inset. Bullet's length runs between the centres of the two caps, so the core
// still draws in equally on all sides.
Shape MakeShape(const CapsuleGeometry& capsule) {
    const auto make = [&](float radius) -> std::unique_ptr<btConvexShape> {
        const float length = 2.f * capsule.halfLength;
        if (capsule.axis == 0)
            return std::make_unique<btCapsuleShapeX>(radius, length);
        if (capsule.axis == 2)
            return std::make_unique<btCapsuleShapeZ>(radius, length);
        return std::make_unique<btCapsuleShape>(radius, length);
    };
    return {.surface = make(capsule.radius), .core = make(Inset(capsule.radius))};
}

// Needs at least one point, as the bounds start from the first.
Shape MakeShape(const HullGeometry& hull) {
    btVector3 low = ToBullet(hull.points.front()), high = low;
    for (const Vec3& point : hull.points) {
        low.setMin(ToBullet(point));
        high.setMax(ToBullet(point));
    }
    const btVector3 centre = (low + high) * 0.5f;
    // With the margin added, a flat hull has no zero extent to divide by when the core is scaled:
    // its thin axis gets 0.01, inset to 0.005.
    const btVector3 half = (high - low) * 0.5f + btVector3{HullMargin, HullMargin, HullMargin};

    auto surface = std::make_unique<btConvexHullShape>();
    for (const Vec3& point : hull.points)
        surface->addPoint(ToBullet(point) - centre, false);
    surface->optimizeConvexHull();
    auto core = std::make_unique<btConvexHullShape>();
    // Scales about the centre, axis by axis: with a half extent of 1, points move to 0.92 of their
    // distance.
    for (int i = 0; i < surface->getNumPoints(); ++i)
        core->addPoint(surface->getUnscaledPoints()[i] * Inset(half) / half, false);
    for (btConvexHullShape* shape : {surface.get(), core.get()}) {
        shape->setMargin(HullMargin);
        // Points were added without updating the bounds, so this does it once, after the margin
        // that the bounds include.
        shape->recalcLocalAabb();
    }
    return {.surface = std::move(surface), .core = std::move(core), .offset = centre};
}

Shape MakeShape(const HeightGeometry& field) {
    const auto [low, high] = std::ranges::minmax(*field.heights);
    auto surface = std::make_unique<btHeightfieldTerrainShape>(field.columns, field.rows, field.heights->data(), low,
                                                               high, 1, false);
    surface->setLocalScaling(ToBullet(field.scale));
    // Bullet centres the field on the middle of its height range, not on zero: heights from 2 to 6
    // put the centre at 4, before scaling.
    const Vec3 centre = Vec3{field.columns - 1, low + high, field.rows - 1} * 0.5f * field.scale;
    return {.data = field.heights, .surface = std::move(surface), .offset = ToBullet(centre)};
}

// Copies nothing: both vectors must outlive the result and stay unresized.
btIndexedMesh Describe(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& indices) {
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    mesh.m_numVertices = static_cast<int>(positions.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
    mesh.m_vertexStride = sizeof(Vec3);
    return mesh;
}

}  // namespace

struct ShapeFactory::TriangleTree {
    explicit TriangleTree(const TriangleGeometry& geometry) : mesh(geometry.mesh), positions(mesh->Positions()) {
        triangles.addIndexedMesh(Describe(positions, mesh->Indices()));
        // Builds the tree at once, so the triangles must already be added.
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }

    std::shared_ptr<const Mesh> mesh;
    std::vector<Vec3> positions;  ///< A copy, since the mesh may be dented.
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

Shape ShapeFactory::Make(const Geometry& geometry) {
    return std::visit(
        [this]<class Kind>(const Kind& kind) {
            if constexpr (std::is_same_v<Kind, TriangleGeometry>)
                return MakeTriangles(kind);
            else
                return MakeShape(kind);
        },
        geometry);
}

Shape ShapeFactory::MakeTriangles(const TriangleGeometry& geometry) {
    std::shared_ptr<TriangleTree> tree = m_trees[geometry.mesh.get()].lock();
    if (!tree) {
        // Also drops the empty entry that the lookup above has just made, hence the second lookup
        // below. A live tree holds its mesh, so its key cannot be reused for another mesh.
        std::erase_if(m_trees, [](const auto& entry) { return entry.second.expired(); });
        tree = std::make_shared<TriangleTree>(geometry);
        m_trees[geometry.mesh.get()] = tree;
    }
    // The scale sits in a wrapper for each collider, so differently scaled ones share one tree.
    return {.data = tree,
            .surface = std::make_unique<btScaledBvhTriangleMeshShape>(tree->shape.get(), ToBullet(geometry.scale))};
}

}  // namespace Engine::Simulation
