#include "engine/physics/simulation/Dynamics.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Casts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>
#include <cmath>

namespace Engine::Simulation {
namespace {

/// Marks a contact at which a car glances off an edge. Bullet's own flags take the lowest bits.
constexpr int GlanceContact = 1 << 8;

const Fixture* FixtureOf(const btCollisionShape* shape) {
    return static_cast<const Fixture*>(shape->getUserPointer());
}

const Fixture& FixtureOf(const btCollisionObjectWrapper& part) {
    const Fixture* fixture = FixtureOf(part.getCollisionShape());
    return fixture ? *fixture : FixtureOf(*part.m_parent);  // A triangle belongs to the fixture of its mesh.
}

bool LayersMeet(const btCollisionShape* a, const btCollisionShape* b) {
    // A compound has no fixture: Bullet asks again for each of its children.
    return !FixtureOf(a) || !FixtureOf(b) || FixtureOf(a)->Meets(*FixtureOf(b));
}

/// A shape that slides over a mesh runs into the edges between its triangles, whose normals point against the
/// motion. Where the shape is not much deeper in the triangle's plane than in that edge, the plane is the truth.
void PreferFaceNormal(btManifoldPoint& point, const btCollisionObjectWrapper& triangle,
                      const btCollisionObjectWrapper& convex, float towardsFirst) {
    constexpr float tolerance = 0.7f;  // As deep as the corner of a spinning car gets in one step.
    const auto& face = static_cast<const btTriangleShape&>(*triangle.getCollisionShape());
    const btTransform& pose = convex.getWorldTransform();
    const btVector3 corner = triangle.getWorldTransform() * face.getVertexPtr(0);

    btVector3 normal = (face.getVertexPtr(1) - face.getVertexPtr(0)).cross(face.getVertexPtr(2) - face.getVertexPtr(0));
    if (normal.fuzzyZero())
        return;
    normal = triangle.getWorldTransform().getBasis() * normal.normalized();
    if (normal.dot(pose.getOrigin() - corner) < 0.f)
        normal = -normal;

    const auto& shape = static_cast<const btConvexShape&>(*convex.getCollisionShape());
    const btVector3 deepest = pose * shape.localGetSupportingVertex(-normal * pose.getBasis());
    if (normal.dot(deepest - corner) > point.getDistance() - tolerance)
        point.m_normalWorldOnB = normal * towardsFirst;
}

/// A car's body and scenery: the car glances off an edge that the curve of its nose or tail clips, as the sweep
/// strikes it, and otherwise scrapes. `towardsCar` turns the contact's normal towards the car. `met` is the normal as
/// the contact was found, before a face was taken as the truth: met from below, as the car's floor on the edge between
/// a ramp's top and its side, it is no corner to glance off. Taken for a post that the nose clipped, that edge stopped
/// a car that ran up the ramp with its wheels over the side dead.
void TouchScenery(btManifoldPoint& point, const btCollisionObjectWrapper& car, const Fixture& scenery, float towardsCar,
                  const btVector3& met) {
    const Body& body = *FixtureOf(car).body;
    const btVector3 onScenery = towardsCar > 0.f ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
    const btVector3 up = car.getWorldTransform().getBasis().getColumn(1);
    // The car's floor resting on a convex edge of the scenery, as where a ramp's top meets its side or its lip: the
    // face on the other side of the edge, steep to the floor, is no face that the floor slides along. Its normal,
    // level or pointing back, braked the car with the side's friction, or stopped it dead at the lip.
    constexpr float alongFloor = 0.9f, faceAway = 0.5f;
    if (!body.wheels.empty() && (met * towardsCar).dot(up) > alongFloor && point.m_normalWorldOnB.dot(met) < faceAway)
        point.m_normalWorldOnB = met;
    if (!body.wheels.empty() && car.getCollisionShape()->isConvex() && std::abs(met.dot(up)) <= 0.5f) {
        if (const std::optional<Hit> glance = OnARoundedCorner(
                Hit{&scenery, 0.f, onScenery, point.m_normalWorldOnB * towardsCar},
                static_cast<const btConvexShape&>(*car.getCollisionShape()), car.getWorldTransform())) {
            point.m_normalWorldOnB = glance->normal * towardsCar;
            point.m_combinedFriction = 0.f;
            point.m_contactPointFlags |= GlanceContact;
            return;
        }
    }
    point.m_combinedFriction =
        body.RubbingFriction(point.m_normalWorldOnB * towardsCar, point.m_combinedFriction, scenery.friction);
}

bool AdjustNewContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                      const btCollisionObjectWrapper* second, int, int) {
    const Fixture &a = FixtureOf(*first), &b = FixtureOf(*second);
    const btVector3 met = point.m_normalWorldOnB;
    point.m_index0 = a.id;
    point.m_index1 = b.id;
    point.m_combinedFriction = std::sqrt(a.friction * b.friction);
    point.m_combinedRestitution = std::max(a.bounciness, b.bounciness);

    if (first->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        PreferFaceNormal(point, *first, *second, -1.f);
    else if (second->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        PreferFaceNormal(point, *second, *first, 1.f);
    // The normal points out of the second into the first.
    if (a.body && !b.body)
        TouchScenery(point, *first, b, 1.f, met);
    else if (b.body && !a.body)
        TouchScenery(point, *second, a, -1.f, met);
    return true;
}

void LevelSideImpact(const btCollisionObject& object, const btManifoldPoint& contact, btVector3& point) {
    const Body* body = Body::Of(object);
    if (!body)
        return;
    const btVector3& centre = body->bullet.getCenterOfMassPosition();
    point = (contact.m_contactPointFlags & GlanceContact) && !body->wheels.empty()
                ? body->GlancingPoint(point, contact.m_normalWorldOnB, centre)
                : body->StruckPoint(point, contact.m_normalWorldOnB, centre);
}

bool IsPushable(const btBroadphaseProxy& proxy) {
    return !static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticOrKinematicObject();
}

}  // namespace

bool DynamicsParts::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && (IsPushable(*a) || IsPushable(*b));
}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    // Bullet's hooks are global. These two keep no state, so any number of worlds can share them.
    gContactAddedCallback = AdjustNewContact;
    gCompoundChildShapePairCallback = LayersMeet;
    getPairCache()->setOverlapFilterCallback(&pairFilter);
    getSolverInfo().m_restitutionVelocityThreshold = 1.f;
}

void Dynamics::updateAabbs() {
    // Bullet would walk all the scenery too. Whatever is moved from outside updates its own box.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (Body::Of(*m_nonStaticRigidBodies[i])->IsMoving())
            updateSingleAabb(m_nonStaticRigidBodies[i]);
}

void Dynamics::solveConstraints(btContactSolverInfo& info) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            btManifoldPoint& point = manifold.getContactPoint(k);
            LevelSideImpact(*manifold.getBody0(), point, point.m_positionWorldOnA);
            LevelSideImpact(*manifold.getBody1(), point, point.m_positionWorldOnB);
        }
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (Body& body = *Body::Of(*m_nonStaticRigidBodies[i]); body.IsMoving())
            body.LimitSpin();
}

}  // namespace Engine::Simulation
