/*
 * Ties a simulated wheel to the body found above the object, feeds it the public fields and turns
 * its state back into values for callers. `Synchronize` attaches the wheel or moves it to another
 * body, and `Withdraw` undoes that. `ApplySettings` then carries the fields across, so a changed
 * field has no effect until its next call. The queries read the same `m_wheel`, which exists from
 * construction and so needs no null check even without a body.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace Engine {

using Simulation::FromBullet;

namespace {

bool NoneNegative(std::initializer_list<float> values) {
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value) && value >= 0.f; });
}

// `Evaluate` divides by `extremumSlip`, so zero is refused. An asymptote at or below the extremum
// passes, because `Evaluate` then goes straight to the flat part without dividing.
bool IsSound(const WheelFrictionCurve& curve) {
    return NoneNegative({curve.extremumSlip, curve.extremumValue, curve.asymptoteSlip, curve.asymptoteValue}) &&
           curve.extremumSlip > 0.f && std::isfinite(curve.stiffness);
}

}  // namespace

WheelCollider::WheelCollider() : m_wheel(std::make_unique<Simulation::Wheel>()) {}
WheelCollider::~WheelCollider() = default;

void WheelCollider::Synchronize() {
    GetTransform().PoseVersion();  // Reading the pose makes the transform report its next move.
    if (Rigidbody* body = FindBody(); body != m_carrier) {
        Withdraw();
        if (body) {
            JoinBody(body);
            m_scene->AddWheel(*this);
            m_wheel->meetsLayers = m_scene->Settings().LayersMeeting(GetSceneObject().GetLayer()).bits;
            // Equal lengths let `WorldPose` show a fully extended wheel before the first step.
            m_wheel->length = m_wheel->previousLength = suspensionDistance;
            body->m_body->wheels.push_back(m_wheel.get());
            // `Body::Rebuild` picks the activation state by whether `wheels` is empty, so joining
            // and leaving both ask for one.
            body->m_body->needsRebuild = true;
        }
    }
    if (!m_carrier)
        return;
    if (const Placement mount = PlacementOf({}); Accept(IsFinite(mount.position) && IsFinite(mount.rotation), "pose"))
        m_wheel->mount = Simulation::ToBullet(mount.position, mount.rotation);
}

void WheelCollider::Withdraw() {
    if (!m_carrier)
        return;
    // The body holds a raw pointer to the wheel, so it must go while `m_carrier` still leads
    // there.
    std::erase(m_carrier->m_body->wheels, m_wheel.get());
    m_carrier->m_body->needsRebuild = true;
    m_scene->RemoveWheel(*this);
    JoinBody(nullptr);
    *m_wheel = {};
}

void WheelCollider::ApplySettings() {
    // Zero radius or mass would leave the wheel without inertia. One bad field holds back all of
    // them.
    const bool isSound = NoneNegative({radius, suspensionDistance, spring, damper, mass, wheelDampingRate}) &&
                         radius * mass > 0.f && IsSound(forwardFriction) && IsSound(sidewaysFriction) &&
                         IsFinite(Vec3{motorTorque, brakeTorque, steerAngle});
    // The wheel goes on with its last sound values, and says so once rather than at every step.
    if (!std::exchange(m_refused, !isSound))
        Accept(isSound, "size, torque, angle or curve");
    if (!isSound)
        return;

    Simulation::Wheel& wheel = *m_wheel;
    wheel.radius = radius;
    wheel.travel = suspensionDistance;
    wheel.spring = spring;
    wheel.damper = damper;
    // A solid disc: 20 kg at 0.34 m gives 1.156 kg m².
    wheel.inertia = 0.5f * mass * radius * radius;
    wheel.damping = wheelDampingRate;
    wheel.forwardFriction = forwardFriction;
    wheel.sidewaysFriction = sidewaysFriction;
    wheel.motorTorque = motorTorque;
    wheel.brakeTorque = std::abs(brakeTorque);
    wheel.steerRadians = steerAngle * DegToRad;
}

float WheelCollider::Rpm() const {
    return m_wheel->spin * 60.f / (2.f * Pi);
}

void WheelCollider::StopSpinning() {
    // The angle, suspension length and ground contact stay as they are.
    Simulation::Wheel& wheel = *m_wheel;
    wheel.spin = 0.f;
    wheel.forwardSlip = wheel.sidewaysSlip = 0.f;
    wheel.normalImpulse = wheel.forwardImpulse = wheel.sidewaysImpulse = 0.f;
}

bool WheelCollider::IsGrounded() const {
    return m_wheel->ground.has_value();
}

WheelHit WheelCollider::GroundHit() const {
    const Simulation::Wheel& wheel = *m_wheel;
    if (!wheel.ground)
        return {};
    // Looked up by id, so a fixture that is no longer found gives a null collider beside a valid
    // point and normal.
    const Simulation::Fixture* ground = m_scene->World().Find(wheel.ground->fixtureId);
    return {.collider = ground ? ground->owner : nullptr,
            .point = FromBullet(wheel.ground->point),
            .normal = FromBullet(wheel.ground->normal),
            .force = wheel.normalImpulse / Time::FixedDeltaTime,
            .forwardSlip = wheel.forwardSlip,
            .sidewaysSlip = wheel.sidewaysSlip};
}

WheelCollider::Pose WheelCollider::WorldPose() const {
    const Simulation::Wheel& wheel = *m_wheel;
    const float fraction = m_carrier ? m_carrier->m_shownFraction : 1.f;
    const float length = m_carrier ? Lerp(wheel.previousLength, wheel.length, fraction) : suspensionDistance;
    // Turns back the part of the step not yet shown: at 10 rad/s, a 0.02 s step and fraction 0.25,
    // by 0.15 rad.
    const float angle = wheel.angle - wheel.spin * Time::FixedDeltaTime * (1.f - fraction);
    const Transform& mount = GetTransform();
    return {mount.Position() - mount.Up() * length,
            mount.Rotation() * Euler(angle * RadToDeg, wheel.steerRadians * RadToDeg, 0.f)};
}

}  // namespace Engine
