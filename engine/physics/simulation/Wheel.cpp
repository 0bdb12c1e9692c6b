#include "engine/physics/simulation/Wheel.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>

// Forces worked out from the slip of the step before make a car shake at rest and creep down slopes. So every
// spring and tyre is a soft constraint on the velocity at the END of the step, and all of a body's wheels are solved
// together by a few Gauss-Seidel passes over a scratch copy of its velocities.
namespace Engine::Simulation {
namespace {

constexpr int SolverPasses = 8;
constexpr float RollingResistance = 0.015f;
constexpr float BumpStopRecovery = 0.2f;  // The share of the overtravel that is undone in one step...
constexpr float BumpStopMaxSpeed = 1.f;   // ...at no more than this many m/s, or a kerb would launch the car.
constexpr float MinSlipSpeed = 3.f;       // Slip is measured against at least this speed, so it is calm at a crawl.
constexpr float MinGripAlong = 0.03f;     // The share of its grip along that a tyre keeps however hard it corners.
constexpr float CorneringDrag = 3.f;      // The scrub for each unit of sideways force and of sideways slip.

struct Velocities {
    btVector3 linear;
    btVector3 angular;
};

/// One direction in which a contact pushes the body.
class Row {
public:
    Row(const btRigidBody& body, const btVector3& point, const btVector3& axis)
        : m_axis(axis), m_lever((point - body.getCenterOfMassPosition()).cross(axis)),
          m_response{axis * body.getInvMass() * body.getLinearFactor(),
                     body.getInvInertiaTensorWorld() * m_lever * body.getAngularFactor()},
          m_mobility(std::max(Speed(m_response), 1e-9f)) {}

    /// The change of speed along the axis per unit of impulse.
    float Mobility() const { return m_mobility; }
    float Impulse() const { return m_impulse; }
    float Speed(const Velocities& v) const { return m_axis.dot(v.linear) + m_lever.dot(v.angular); }
    /// The speed there would be without this row's own impulse.
    float FreeSpeed(const Velocities& v) const { return Speed(v) - m_mobility * m_impulse; }

    void SetImpulse(float impulse, Velocities& v) {
        v.linear += m_response.linear * (impulse - m_impulse);
        v.angular += m_response.angular * (impulse - m_impulse);
        m_impulse = impulse;
    }

private:
    btVector3 m_axis;
    btVector3 m_lever;
    Velocities m_response;
    float m_mobility;
    float m_impulse = 0.f;
};

/// A friction curve as a constraint: its rising part is a compliance, and the rest a limit on the impulse.
class Grip {
public:
    Grip(const WheelFrictionCurve& curve, float load, float rollingSpeed, float lastSlip) {
        const float peak = load * curve.extremumValue * curve.stiffness;
        if (peak <= 1e-6f)
            return;
        // No compliance at rest: that is true static friction.
        m_compliance = curve.extremumSlip * std::abs(rollingSpeed) / peak;
        m_limit = load * curve.Evaluate(std::max(std::abs(lastSlip), curve.extremumSlip));
    }

    float Limit() const { return m_limit; }

    void Scale(float share) { m_limit *= share; }

    float ImpulseToStop(float slipSpeed, float mobility) const {
        return std::clamp(-slipSpeed / (mobility + m_compliance), -m_limit, m_limit);
    }

private:
    float m_compliance = 0.f;
    float m_limit = 0.f;
};

float Momentum(const Wheel& wheel, float step) {
    return wheel.inertia * wheel.spin + step * wheel.motorTorque;
}

float DampedInertia(const Wheel& wheel, float step) {
    return wheel.inertia + step * wheel.damping;
}

void SpinFreely(Wheel& wheel, float step) {
    const float momentum = Momentum(wheel, step);
    const float braked = std::max(0.f, std::abs(momentum) - step * wheel.brakeTorque);
    wheel.spin = std::copysign(braked, momentum) / DampedInertia(wheel, step);
}

/// A wheel on the ground, for the length of one solve.
class Contact {
public:
    Contact(Wheel& wheel, const btRigidBody& body, const btVector3& forward, float step)
        : m_wheel(wheel), m_step(step), m_normal(body, wheel.ground->point, wheel.ground->normal),
          m_forward(body, wheel.ground->point, forward), m_scrub(m_forward),
          m_side(body, wheel.ground->point, wheel.ground->normal.cross(forward)),
          m_rollingSpeed(m_forward.Speed({body.getLinearVelocity(), body.getAngularVelocity()})) {}

    void WarmStart(Velocities& v) {
        m_normal.SetImpulse(m_wheel.normalImpulse, v);
        m_forward.SetImpulse(m_wheel.forwardImpulse, v);
        m_side.SetImpulse(m_wheel.sidewaysImpulse, v);
    }

    void SolveSuspension(Velocities& v) {
        const float speed = m_normal.FreeSpeed(v);
        const float damping = m_step * (m_wheel.damper + m_step * m_wheel.spring);
        const float push = m_step * m_wheel.spring * (m_wheel.travel - m_wheel.length);
        float impulse = std::max(0.f, (push - damping * speed) / (1.f + damping * m_normal.Mobility()));
        if (m_wheel.length < 0.f) {
            const float recovery = std::min(BumpStopMaxSpeed, -BumpStopRecovery * m_wheel.length / m_step);
            impulse = std::max(impulse, (recovery - speed) / m_normal.Mobility());
        }
        m_normal.SetImpulse(impulse, v);
    }

    // A tyre has one grip for both directions. While it rolls free or brakes, holding sideways comes first and the
    // grip along gets what is left within the ellipse of the two limits: a locked wheel that lost its hold as well
    // would spin the car whenever the handbrake is pulled. While it drives beyond its peak, the grip goes the way the
    // tyre slips: the more it spins, the less it holds sideways, as a rear-driven car shows under power.
    void SolveTyre(Velocities& v) {
        Grip forward{m_wheel.forwardFriction, m_normal.Impulse(), m_rollingSpeed, m_wheel.forwardSlip};
        Grip sideways{m_wheel.sidewaysFriction, m_normal.Impulse(), m_rollingSpeed, m_wheel.sidewaysSlip};
        const bool driving = m_wheel.motorTorque * m_wheel.forwardSlip > 0.f;
        const float spinning = driving ? std::abs(m_wheel.forwardSlip) / m_wheel.forwardFriction.extremumSlip : 0.f;
        const float sliding = std::abs(m_wheel.sidewaysSlip) / m_wheel.sidewaysFriction.extremumSlip;
        if (const float slipping = std::hypot(spinning, sliding); driving && slipping > 1.f) {
            forward.Scale(spinning / slipping);
            sideways.Scale(sliding / slipping);
        } else if (!driving && sideways.Limit() > 0.f) {
            const float across = std::min(1.f, std::abs(m_side.Impulse()) / sideways.Limit());
            forward.Scale(std::max(MinGripAlong, std::sqrt(1.f - across * across)));
        }
        SolveRolling(v, forward);
        m_side.SetImpulse(sideways.ImpulseToStop(m_side.FreeSpeed(v), m_side.Mobility()), v);
        SolveScrub(v);
    }

    void Finish(const Velocities& v) {
        const float along = m_forward.Speed(v), across = m_side.Speed(v), tread = m_spin * m_wheel.radius;
        m_wheel.spin = m_spin;
        m_wheel.forwardSlip = (tread - along) / std::max({std::abs(along), std::abs(tread), MinSlipSpeed});
        m_wheel.sidewaysSlip = across / std::max(std::hypot(along, across), MinSlipSpeed);
        m_wheel.normalImpulse = m_normal.Impulse();
        m_wheel.forwardImpulse = m_forward.Impulse();
        m_wheel.sidewaysImpulse = m_side.Impulse();
    }

private:
    /// The wheel's spin, its brake and the forward grip depend on each other, so they are solved as one.
    void SolveRolling(Velocities& v, const Grip& grip) {
        const float radius = m_wheel.radius, speed = m_forward.FreeSpeed(v);
        const float brake = m_step * m_wheel.brakeTorque + RollingResistance * m_normal.Impulse() * radius;
        float momentum = Momentum(m_wheel, m_step);

        float impulse = grip.ImpulseToStop(speed, m_forward.Mobility());
        const float neededToLock = momentum - impulse * radius;
        m_spin = 0.f;
        if (std::abs(neededToLock) > brake) {
            const float inertia = DampedInertia(m_wheel, m_step);
            momentum -= std::copysign(brake, neededToLock);
            impulse = grip.ImpulseToStop(speed - radius * momentum / inertia,
                                         m_forward.Mobility() + radius * radius / inertia);
            m_spin = (momentum - impulse * radius) / inertia;
        }
        m_forward.SetImpulse(impulse, v);
    }

    /// A tyre that is pushed sideways as it rolls squirms and scrubs: a drag along its rolling direction, against the
    /// way it goes, that grows with its sideways force and with its slip angle up to the peak of its curve, where
    /// the tread is twisted most. Beyond the peak the tread slides instead, the squirm fades, and what drags is the
    /// sideways force itself, which leans back the more the wider the tyre slides. A scrub that went on growing
    /// there would cost a car that slides wide off the throttle far more than one that the throttle holds on its
    /// line with its fronts only just past their peak. It stops the tyre, never turns it back.
    void SolveScrub(Velocities& v) {
        const float speed = m_scrub.FreeSpeed(v);
        const float peak = m_wheel.sidewaysFriction.extremumSlip, slip = std::abs(m_wheel.sidewaysSlip);
        const float squirm = slip <= peak ? slip : peak * (peak / slip) * (peak / slip);
        const float drag = CorneringDrag * std::abs(m_side.Impulse()) * squirm;
        m_scrub.SetImpulse(-std::copysign(std::min(drag, std::abs(speed) / m_scrub.Mobility()), speed), v);
    }

    Wheel& m_wheel;
    float m_step;
    Row m_normal;
    Row m_forward;
    Row m_scrub;
    Row m_side;
    float m_rollingSpeed;
    float m_spin = 0.f;
};

btVector3 RollingDirection(const Wheel& wheel, const btTransform& frame) {
    const btVector3 steeredAxle{std::cos(wheel.steerRadians), 0.f, -std::sin(wheel.steerRadians)};
    const btVector3 axle = frame.getBasis() * (wheel.mount.getBasis() * steeredAxle);
    return axle.cross(wheel.ground->normal).safeNormalize();
}

}  // namespace

void Wheel::Touch(const std::optional<Hit>& hit) {
    ground = hit ? std::optional{Ground{hit->fixture->id, hit->point, hit->normal}} : std::nullopt;
    previousLength = std::exchange(length, hit ? hit->fraction * (travel + radius) - radius : travel);
    if (!hit)
        forwardSlip = sidewaysSlip = normalImpulse = forwardImpulse = sidewaysImpulse = 0.f;
}

void SolveWheels(btRigidBody& body, const btTransform& frame, std::span<Wheel* const> wheels, float step) {
    // Bullet adds gravity and the applied forces later in the step. Unless the wheels foresee that, the car creeps.
    const Velocities foreseen{(body.getGravity() * body.getLinearFactor() + body.getTotalForce() * body.getInvMass()) *
                                  step,
                              body.getInvInertiaTensorWorld() * body.getTotalTorque() * step};
    Velocities v{body.getLinearVelocity() + foreseen.linear, body.getAngularVelocity() + foreseen.angular};

    std::vector<Contact> contacts;
    contacts.reserve(wheels.size());
    for (Wheel* wheel : wheels) {
        if (wheel->ground)
            contacts.emplace_back(*wheel, body, RollingDirection(*wheel, frame), step).WarmStart(v);
        else
            SpinFreely(*wheel, step);
    }
    for (int pass = 0; pass < SolverPasses; ++pass) {
        for (Contact& contact : contacts)
            contact.SolveSuspension(v);
        for (Contact& contact : contacts)
            contact.SolveTyre(v);
    }
    for (Contact& contact : contacts)
        contact.Finish(v);
    for (Wheel* wheel : wheels)
        wheel->angle = std::fmod(wheel->angle + wheel->spin * step, SIMD_2_PI);

    body.setLinearVelocity(v.linear - foreseen.linear);
    body.setAngularVelocity(v.angular - foreseen.angular);
}

}  // namespace Engine::Simulation
