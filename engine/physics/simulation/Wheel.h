#pragma once

#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/simulation/Casts.h"

#include <span>

class btRigidBody;

namespace Engine::Simulation {

/// A sprung, driven, braked and steered wheel that feels the ground with one ray.
struct Wheel {
    btTransform mount = btTransform::getIdentity();  ///< The top of the suspension, in the body's frame.
    std::uint32_t meetsLayers = ~0u;
    float radius = 0.f;
    float travel = 0.f;
    float spring = 0.f;
    float damper = 0.f;
    float inertia = 1.f;
    float damping = 0.f;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;

    float motorTorque = 0.f;
    float brakeTorque = 0.f;
    float steerRadians = 0.f;

    struct Ground {
        int fixtureId;  ///< Not a pointer: the fixture may go before the next ray is cast.
        btVector3 point;
        btVector3 normal;
    };

    std::optional<Ground> ground;
    float length = 0.f;  ///< From the mount to the hub; negative while the bump stop is pressed.
    float previousLength = 0.f;
    float spin = 0.f;  ///< Radians per second.
    float angle = 0.f;
    float forwardSlip = 0.f;
    float sidewaysSlip = 0.f;

    /// The last step's impulses, from which the next solve starts.
    float normalImpulse = 0.f;
    float forwardImpulse = 0.f;
    float sidewaysImpulse = 0.f;

    /// Takes the result of this step's ray.
    void Touch(const std::optional<Hit>& hit);
};

/// Gives a body the suspension and tyre impulses of its wheels for the coming step, and spins the wheels.
/// `frame` is the pose of the body's object, in which the wheels are mounted.
void SolveWheels(btRigidBody& body, const btTransform& frame, std::span<Wheel* const> wheels, float step);

}  // namespace Engine::Simulation
