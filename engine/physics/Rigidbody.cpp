#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsScene.h"

namespace Engine {

using Simulation::FromBullet;
using Simulation::ToBullet;

namespace {

bool IsPositive(float value) {
    return std::isfinite(value) && value > 0.f;
}
bool IsRate(float value) {
    return std::isfinite(value) && value >= 0.f;
}

btVector3 Freedom(const RigidbodyConstraints::Axes& frozen) {
    return ToBullet(Vec3{!frozen.x, !frozen.y, !frozen.z});
}

}  // namespace

Rigidbody::Rigidbody() : m_body(std::make_unique<Simulation::Body>(this)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::HandleEnabled() {
    PhysicsComponent::HandleEnabled();
    if (!Accept(IsPositive(m_mass), "mass"))
        m_mass = 1.f;
    ApplySettings();
    m_scene->World().Add(*m_body);
    // Colliders that were scenery, or part of a body further up, are now part of this one.
    for (const auto& part : GetComponentsInChildren<PhysicsComponent>())
        part->Invalidate();
}

void Rigidbody::Withdraw() {
    while (!m_parts.empty()) {
        PhysicsComponent& part = *m_parts.back();
        part.Withdraw();
        part.Invalidate();
    }
    m_scene->World().Remove(*m_body);
}

void Rigidbody::Synchronize() {
    const Transform& transform = GetTransform();
    if (Accept(IsFinite(transform.Position()) && IsFinite(transform.Rotation()), "pose"))
        m_scene->World().Teleport(*m_body, ToBullet(transform.Position(), glm::normalize(transform.Rotation())));
    else
        ShowPose(1.f);
    m_shownFraction = 1.f;
}

void Rigidbody::ShowPose(float fraction) {
    const btTransform &from = m_body->previousFrame, &to = m_body->Frame();
    m_shownFraction = fraction;
    Placement pose{FromBullet(to.getOrigin()), FromBullet(to.getRotation())};
    if (fraction < 1.f)
        pose = {Lerp(FromBullet(from.getOrigin()), pose.position, fraction),
                Lerp(FromBullet(from.getRotation()), pose.rotation, fraction)};

    // This move must not come back as a teleport. Reading a pose makes its transform report the next one.
    const auto follow = [](PhysicsComponent& component, bool follows) {
        if (!follows)
            component.GetTransform().PoseVersion();
        component.m_followsSimulation = follows;
    };
    const auto followAll = [&](bool follows) {
        follow(*this, follows);
        for (PhysicsComponent* part : m_parts)
            follow(*part, follows);
    };
    followAll(true);
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    followAll(false);
}

void Rigidbody::ApplySettings() {
    const Simulation::Body::Build build{
        .mass = m_mass,
        .centerOfMass = m_centerOfMass ? std::optional{ToBullet(*m_centerOfMass)} : std::nullopt,
        .isKinematic = m_isKinematic,
        .useGravity = m_useGravity,
    };
    if (std::exchange(m_body->build, build) != build)
        m_body->needsRebuild = true;
    m_body->drag = m_drag;
    m_body->angularDrag = m_angularDrag;
    m_body->maxAngularVelocity = m_maxAngularVelocity;
    m_body->bullet.setLinearFactor(Freedom(m_constraints.freezePosition));
    m_body->bullet.setAngularFactor(Freedom(m_constraints.freezeRotation));
}

void Rigidbody::SetMass(float kilograms) {
    if (Accept(IsPositive(kilograms), "mass"))
        m_mass = kilograms;
    ApplySettings();
}

Vec3 Rigidbody::CenterOfMass() {
    if (!m_scene)
        return m_centerOfMass.value_or(Vec3{});
    m_scene->Synchronize();
    m_scene->World().Refresh(*m_body);
    return FromBullet(m_body->CenterOfMass());
}

void Rigidbody::SetCenterOfMass(const Vec3& local) {
    // A caller that sets it every step, from world positions, must not cause a rebuild with its rounding.
    constexpr float tolerance = 0.002f;
    if (!Accept(IsFinite(local), "centre of mass"))
        return;
    if (!m_centerOfMass || glm::distance(*m_centerOfMass, local) > tolerance) {
        m_centerOfMass = local;
        ApplySettings();
    }
}

void Rigidbody::SetDrag(float linear, float angular) {
    if (!Accept(IsRate(linear) && IsRate(angular), "drag"))
        return;
    m_drag = linear;
    m_angularDrag = angular;
    ApplySettings();
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    if (Accept(IsRate(radiansPerSecond), "spin limit"))
        m_maxAngularVelocity = radiansPerSecond;
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    m_useGravity = useGravity;
    ApplySettings();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    m_isKinematic = isKinematic;
    if (isKinematic) {
        m_body->bullet.setLinearVelocity({0, 0, 0});
        m_body->bullet.setAngularVelocity({0, 0, 0});
    }
    ApplySettings();
}

void Rigidbody::SetConstraints(const RigidbodyConstraints& constraints) {
    m_constraints = constraints;
    m_body->bullet.activate();
    ApplySettings();
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(m_body->bullet.getLinearVelocity());
}
Vec3 Rigidbody::LocalVelocity() const {
    return GetTransform().InverseTransformDirection(Velocity());
}
Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(m_body->bullet.getAngularVelocity());
}
bool Rigidbody::IsSleeping() const {
    return !m_body->bullet.isActive();
}

bool Rigidbody::Admit(const Vec3& value, std::string_view what) {
    // Its square must be finite too, or the first length that is taken of it would not be.
    if (!Accept(std::isfinite(SqrMagnitude(value)), what) || m_isKinematic)
        return false;
    m_body->bullet.activate(true);
    return true;
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (Admit(velocity, "velocity"))
        m_body->bullet.setLinearVelocity(ToBullet(velocity));
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (Admit(velocity, "angular velocity"))
        m_body->bullet.setAngularVelocity(ToBullet(velocity));
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (mode == ForceMode::VelocityChange)
        SetVelocity(Velocity() + force);
    else if (Admit(force, "force"))
        m_body->bullet.applyCentralForce(ToBullet(force));
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (mode == ForceMode::VelocityChange)
        SetAngularVelocity(AngularVelocity() + torque);
    else if (Admit(torque, "torque"))
        m_body->bullet.applyTorque(ToBullet(torque));
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position) {
    const Vec3 center = GetTransform().Position() + GetTransform().TransformDirection(CenterOfMass());
    if (Admit(force, "force") && Admit(position, "position"))
        m_body->bullet.applyForce(ToBullet(force), ToBullet(position - center));
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
    AddForce(GetTransform().TransformDirection(force), mode);
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
    AddTorque(GetTransform().TransformDirection(torque), mode);
}

}  // namespace Engine
