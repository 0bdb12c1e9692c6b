#include "engine/physics/simulation/Body.h"

#include <algorithm>
#include <cmath>

namespace Engine::Simulation {
namespace {

constexpr float SleepSpeed = 0.15f;  // m/s
constexpr float SleepSpin = 0.25f;   // rad/s

}  // namespace

Body::Body(Rigidbody* owner) : owner(owner), bullet(1.f, nullptr, &compound, btVector3{1, 1, 1}) {
    bullet.setUserPointer(this);
    bullet.setSleepingThresholds(SleepSpeed, SleepSpin);
    bullet.setFlags(0);  // No gyroscopic torque: it makes a car in the air tumble about its other axes.
}

void Body::SetFrame(const btTransform& frame) {
    m_frame = frame;
    const btTransform atCenter = frame * Translation(m_centerOfMass);
    bullet.setWorldTransform(atCenter);
    bullet.setInterpolationWorldTransform(atCenter);
    bullet.updateInertiaTensor();
    wheelsNeedGround = true;
}

void Body::Rebuild() {
    needsRebuild = false;
    AssembleCompound();

    btVector3 inertia{0, 0, 0};
    if (build.isKinematic) {
        bullet.setLinearVelocity({0, 0, 0});
        bullet.setAngularVelocity({0, 0, 0});
        bullet.clearForces();
    } else if (compound.getNumChildShapes() > 0) {
        compound.calculateLocalInertia(build.mass, inertia);
    } else {
        inertia = btVector3{1, 1, 1} * build.mass;
    }
    bullet.setMassProps(build.isKinematic ? 0.f : build.mass, inertia);
    bullet.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                             (build.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    // A sleeping car would not notice its engine.
    bullet.forceActivationState(wheels.empty() || build.isKinematic ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    bullet.setDeactivationTime(0.f);
    SetFrame(m_frame);
}

void Body::AssembleCompound() {
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (const Fixture* fixture : fixtures)
        if (!fixture->isTrigger)
            compound.addChildShape(fixture->placement, fixture->shape.surface.get());
    compound.recalculateLocalAabb();

    btVector3 low, high;
    compound.getAabb(btTransform::getIdentity(), low, high);
    m_centerOfMass = build.centerOfMass.value_or((low + high) * 0.5f);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        compound.updateChildTransform(i, Translation(-m_centerOfMass) * compound.getChildTransform(i));
}

bool Body::IsSideBlow(const btVector3& normal) const {
    constexpr float steepest = 0.5f;  // The sine of 30 degrees.
    return !wheels.empty() && std::abs(normal.y()) < steepest &&
           std::abs(normal.dot(m_frame.getBasis().getColumn(1))) < steepest;
}

btVector3 Body::StruckPoint(const btVector3& point, const btVector3& normal, const btVector3& centre) const {
    if (!IsSideBlow(normal))
        return point;
    const btVector3 up = m_frame.getBasis().getColumn(1);
    return point - up * up.dot(point - centre);
}

btVector3 Body::GlancingPoint(const btVector3& point, const btVector3& normal, const btVector3& centre) const {
    constexpr float lever = 0.1f;  // The share of the arm that the blow keeps.
    return centre + (StruckPoint(point, normal, centre) - centre) * lever;
}

float Body::RubbingFriction(const btVector3& normal, float combined, float scenery) const {
    constexpr float flat = 0.5f;      // The cosine of 60 degrees: steeper than that is a wall.
    constexpr float scraping = 1.3f;  // Crumpling sheet metal grips more than the surface's own friction...
    constexpr float digging = 1.5f;   // ...and a roof or a door on the ground digs in.
    if (wheels.empty())
        return combined;
    if (normal.y() < flat)
        return std::max(combined, scraping * scenery);
    // On its wheels the car's belly only touches down, over a kerb or after a jump, and must not catch.
    if (normal.dot(m_frame.getBasis().getColumn(1)) < flat)
        return std::max(combined, digging * scenery);
    return combined;
}

void Body::ApplyDrag(float step) {
    bullet.setLinearVelocity(bullet.getLinearVelocity() * bullet.getLinearFactor() / (1.f + drag * step));
    bullet.setAngularVelocity(bullet.getAngularVelocity() * bullet.getAngularFactor() / (1.f + angularDrag * step));
}

void Body::LimitSpin() {
    if (const float spin = bullet.getAngularVelocity().length(); spin > maxAngularVelocity)
        bullet.setAngularVelocity(bullet.getAngularVelocity() * (maxAngularVelocity / spin));
}

}  // namespace Engine::Simulation
