#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace Engine {

namespace Simulation {
struct Wheel;
}

/// Where a wheel touches the ground. In the air everything is zero.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float force = 0.f;         ///< The load on the tyre, in newtons.
    float forwardSlip = 0.f;   ///< Positive in wheelspin; -1 for a locked wheel that slides forwards.
    float sidewaysSlip = 0.f;  ///< -1..1, positive when the tyre slides to its right.
};

/// A sprung wheel with a tyre, on the `Rigidbody` above it. It feels the ground with a ray and has no shape: the
/// body's colliders should cover its object's position, which is the top of the suspension. From there the hub hangs
/// down by at most `suspensionDistance`. Torques and the steer angle hold until they are set again.
class WheelCollider final : public PhysicsComponent {
public:
    float radius = 0.34f;
    float suspensionDistance = 0.2f;
    float spring = 40000.f;        ///< N/m. This and the damper suit a quarter of 1400 kg; scale them with the mass.
    float damper = 3500.f;         ///< N s/m.
    float mass = 20.f;             ///< Gives the wheel its inertia, and adds nothing to the body's mass.
    float wheelDampingRate = 1.f;  ///< Torque against the spin, in N m per rad/s.
    WheelFrictionCurve forwardFriction{0.2f, 1.f, 0.8f, 0.75f};
    WheelFrictionCurve sidewaysFriction{0.15f, 1.f, 0.5f, 0.8f};

    float motorTorque = 0.f;  ///< N m; positive drives forwards.
    float brakeTorque = 0.f;  ///< N m.
    float steerAngle = 0.f;   ///< Degrees; positive turns right.

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    WheelCollider();
    ~WheelCollider() override;

    /// Positive while it rolls forwards.
    float Rpm() const;
    bool IsGrounded() const;
    WheelHit GroundHit() const;
    /// The hub with its steering and spin, for the wheel's model. It follows the body's interpolation.
    Pose WorldPose() const;
    /// Stops the wheel's spin and forgets the grip that it last had, as for a car that is put down somewhere afresh.
    void StopSpinning();

    ENGINE_CLASS(WheelCollider, PhysicsComponent, radius, suspensionDistance, spring, damper, mass, wheelDampingRate,
                 forwardFriction, sidewaysFriction)

private:
    friend class PhysicsScene;

    void Synchronize() override;
    void Withdraw() override;
    /// Hands the public fields to the simulation, before each step.
    void ApplySettings();

    std::unique_ptr<Simulation::Wheel> m_wheel;
    bool m_refused = false;
};

}  // namespace Engine
