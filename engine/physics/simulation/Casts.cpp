#include "engine/physics/simulation/Casts.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <cmath>

namespace Engine::Simulation {
namespace {

btVector3 HalfExtents(const Fixture& box) {
    return static_cast<const btBoxShape&>(*box.shape.surface).getHalfExtentsWithMargin();
}

// Bullet finds a ray's hit on a box by iteration, and is centimetres off on a large one. A wheel needs it exact.
std::optional<Hit> CastLineAtBox(const Fixture& box, const btVector3& from, const btVector3& to) {
    const btVector3 half = HalfExtents(box);
    const btVector3 start = box.pose.invXform(from);
    const btVector3 line = (to - from) * box.pose.getBasis();

    float entry = 0.f, exit = 1.f;
    int entryAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (line[axis] == 0.f) {
            if (std::abs(start[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        const float farFace = std::copysign(half[axis], line[axis]);
        if (const float enters = (-farFace - start[axis]) / line[axis]; enters >= entry) {
            entry = enters;
            entryAxis = axis;
        }
        exit = std::min(exit, (farFace - start[axis]) / line[axis]);
    }
    if (entryAxis < 0 || entry > exit)
        return std::nullopt;
    const btVector3 normal = box.pose.getBasis().getColumn(entryAxis) * (line[entryAxis] > 0.f ? -1.f : 1.f);
    return Hit{&box, entry, from.lerp(to, entry), normal};
}

class ShapeCastCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    ShapeCastCollector(const Fixture& target, const btVector3& motion, float minOvershoot)
        : m_target(target), m_motion(motion), m_minOvershoot(minOvershoot) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // Despite their names, the point and the normal are in world space for convex shapes and triangles alike.
        const float overshoot = -m_motion.dot(result.m_hitNormalLocal) * (1.f - result.m_hitFraction);
        if (overshoot >= m_minOvershoot)
            KeepNearer(nearest, Hit{&m_target, result.m_hitFraction, result.m_hitPointLocal, result.m_hitNormalLocal});
        return m_closestHitFraction;
    }

    std::optional<Hit> nearest;

private:
    const Fixture& m_target;
    btVector3 m_motion;
    float m_minOvershoot;
};

}  // namespace

std::optional<Hit> CastLine(const Fixture& target, const btVector3& from, const btVector3& to) {
    const btCollisionShape& shape = *target.shape.surface;
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return CastLineAtBox(target, from, to);

    btCollisionObject standIn;  // Bullet reports a hit by way of an object, and reads its rotation.
    standIn.setWorldTransform(target.pose);
    btCollisionWorld::ClosestRayResultCallback result{from, to};
    btCollisionWorld::rayTestSingle(Translation(from), Translation(to), &standIn, &shape, target.pose, result);
    if (!result.hasHit())
        return std::nullopt;
    return Hit{&target, result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld.normalized()};
}

std::optional<Hit> CastShape(const Fixture& target, const btConvexShape& shape, const btTransform& from,
                             const btVector3& motion, float minOvershoot) {
    btCollisionObject standIn;
    ShapeCastCollector collector{target, motion, minOvershoot};
    const auto cast = [&](const btCollisionShape& obstacle, const btTransform& pose) {
        btCollisionWorld::objectQuerySingle(&shape, from, Translation(motion) * from, &standIn, &obstacle, pose,
                                            collector, 0.f);
    };
    if (target.shape.surface->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        cast(*target.shape.surface, target.pose);
        return collector.nearest;
    }
    // The search loses its precision on a box hundreds of metres long, so it sees only the piece within reach.
    btDbvtVolume reach = SweptVolume(shape, target.pose.inverseTimes(from), motion * target.pose.getBasis());
    reach.Expand({1.f, 1.f, 1.f});
    btVector3 high = HalfExtents(target), low = -high;
    low.setMax(reach.Mins());
    high.setMin(reach.Maxs());
    if (const btVector3 half = (high - low) * 0.5f; half[half.minAxis()] > 0.f)
        cast(btBoxShape{half}, target.pose * Translation(low + half));
    return collector.nearest;
}

btDbvtVolume SweptVolume(const btConvexShape& shape, const btTransform& from, const btVector3& motion) {
    btVector3 low, high;
    shape.getAabb(from, low, high);
    btDbvtVolume volume = btDbvtVolume::FromMM(low, high);
    volume.SignedExpand(motion);
    return volume;
}

bool Overlap(const Fixture& a, const Fixture& b) {
    if (!Intersect(a.Volume(), b.Volume()))
        return false;
    const auto& shapeA = static_cast<const btConvexShape&>(*a.shape.surface);
    const auto& shapeB = static_cast<const btConvexShape&>(*b.shape.surface);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&shapeA, a.pose, &shapeB, b.pose, btVector3{1, 0, 0}, result);
    // The distance is measured without margins, and a sphere is all margin.
    return !apart || result.distance <= shapeA.getMargin() + shapeB.getMargin();
}

}  // namespace Engine::Simulation
