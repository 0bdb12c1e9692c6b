#include "engine/physics/simulation/Casts.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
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

std::optional<Hit> OnARoundedCorner(const Hit& hit, const btConvexShape& shape, const btTransform& pose) {
    // Seen from above, a car's corner curves across a share of its nose and back along its side for longer.
    constexpr float across = 0.6f, along = 1.f;
    // How far out the probes look: far enough to see a wall that meets the corner at any angle, as one.
    constexpr float forward = across + 0.1f, outward = along + 0.1f;
    constexpr float first = 0.02f;  // A probe that grazes the side itself would find a wall that the car runs along.
    constexpr int probes = 10;
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 middle = 0.5f * (low + high), point = pose.invXform(hit.point);
    const float side = point.x() > middle.x() ? high.x() : low.x(), inward = side > middle.x() ? -1.f : 1.f;
    const float end = point.z() > middle.z() ? high.z() : low.z(), back = end > middle.z() ? -1.f : 1.f;
    const btVector3 up = pose.getBasis().getColumn(1);
    const auto isWall = [&up](const btVector3& normal) { return std::abs(normal.dot(up)) <= 0.5f; };
    if (!isWall(hit.normal) || high.x() - low.x() < 2.f * across || high.z() - low.z() < 2.f * along ||
        (point.x() - side) * inward > across || (point.z() - end) * back > along)
        return std::nullopt;
    // Only a wall counts: the top of a ramp that the car drives up rises ahead of the nose too, but it carries the
    // car. Taken for a post, the edge between a ramp's top and its side turned the car's floor on it into a blow on
    // the nose, and stopped it dead.
    const auto meets = [&](const btVector3& from, const btVector3& to) {
        const std::optional<Hit> met = CastLine(*hit.fixture, pose * btVector3{from.x(), point.y(), from.z()},
                                                pose * btVector3{to.x(), point.y(), to.z()});
        return met && isWall(met->normal);
    };
    // A wall that the car runs along reaches back along its side past the curve. The lines start inside the car,
    // where the obstacle cannot be.
    const float centreX = side + inward * across, centreZ = end + back * along;
    if (meets({centreX, 0.f, centreZ}, {side - inward * outward, 0.f, centreZ}))
        return std::nullopt;
    // Lines from the curve's middle out through the nose, at steps from the inner end of the curve towards the side,
    // find where the obstacle ends.
    const auto reaches = [&](float in) {
        const float x = side + inward * in;
        return meets({x, 0.f, centreZ}, {x, 0.f, end - back * forward});
    };
    if (reaches(across))
        return std::nullopt;  // The nose's flat meets it, as a wall or a trunk met squarely.
    float inside = -1.f, outside = across;
    for (int i = probes - 1; i >= 0 && inside < 0.f; --i) {
        const float in = first + (across - first) * static_cast<float>(i) / probes;
        (reaches(in) ? inside : outside) = in;
    }
    Hit glance = hit;
    if (inside < 0.f) {
        if ((point.x() - side) * inward > first)
            return std::nullopt;
        // Beside the curve, where the car has slid on past the obstacle's face: it pushes the car's side away.
        glance.normal = pose.getBasis().getColumn(0) * inward;
        return glance;
    }
    for (int i = 0; i < 4; ++i) {
        const float in = 0.5f * (inside + outside);
        (reaches(in) ? inside : outside) = in;
    }

    // The curve meets the edge where the edge lies across it, and pushes the edge along the curve's normal there.
    const float x = across - 0.5f * (inside + outside), z = along * std::sqrt(1.f - (x * x) / (across * across));
    glance.normal =
        pose.getBasis() * btVector3{inward * x / (across * across), 0.f, back * z / (along * along)}.normalized();
    glance.point = pose * btVector3{centreX - inward * x, point.y(), centreZ - back * z};
    return glance;
}

}  // namespace Engine::Simulation
