#pragma once

#include "engine/physics/WheelCollider.h"
#include "engine/runtime/Transform.h"

#include <optional>

namespace QOR::ZEPHON {

class KVTrafficAI;
class TrafficCarAudioManager;

enum class TrafficCarType { berlina, pickup, ban, suv, truck, bus };

struct VornSimplePhysicsCarWheel {
    Engine::Ref<Engine::WheelCollider> colliderWheel;
    Engine::Ref<Engine::Transform> visualWheel;
    bool flipVisuals = false;  ///< The model is that of the other side's wheel.

    ENGINE_RECORD(VornSimplePhysicsCarWheel, colliderWheel, visualWheel, flipVisuals)
};

/// Remembers where a brake calliper sits on its car.
class VornSimplePhysicsBrakeCalliper : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> Calliper;
    Engine::Vec3 startLocalPosition;
    Engine::Quat startLocalRotation;

    void updatelocals();

    ENGINE_CLASS(VornSimplePhysicsBrakeCalliper, Engine::Component, Calliper, updatelocals)
};

/// Moves a traffic car as its AI decides. Near the player it is a body on four wheels; farther away it glides,
/// silent and kinematic, towards its target point.
class QORInputGetTrafficAILow : public Engine::Component {
public:
    Engine::Ref<KVTrafficAI> trafficAI;
    TrafficCarType typeOfVehicle = TrafficCarType::berlina;
    Engine::Ref<Engine::Transform> COM;
    Engine::Ref<TrafficCarAudioManager> audioManager;
    bool debugInfoMode = false;
    bool crashed = false;  ///< Such a car gets neither throttle nor the AI's brake, and stands on its full brakes.
                           ///< A rammed one stands on jammed wheels.

    bool basicPhysics = false;
    float basicPhysicsLinearSpeed = 10.f;   ///< m/s at full throttle.
    float basicPhysicsBrakeForce = 0.1f;    ///< m/s less at full brake.
    float basicPhysicsTurningSpeed = 10.f;  ///< Degrees per decision at full steering.
    float initialImpulseMagnitude = 5.f;    ///< The most of its gliding speed that a car keeps when it gets its wheels.

    std::vector<VornSimplePhysicsCarWheel> wheels;
    std::vector<Engine::Ref<Engine::WheelCollider>> tractorWheels;  ///< Driven and braked.
    std::vector<Engine::Ref<Engine::WheelCollider>> steeringWheels;
    float SteerLimit = 45.f;     ///< Degrees.
    float VelocityFactor = 2.f;  ///< N m on each wheel at full throttle.
    float BrakeFactor = 0.1f;    ///< N m on each wheel at full brake.

    Engine::Ref<Engine::SceneObject> turnLeftLight;
    Engine::Ref<Engine::SceneObject> turnRightLight;

    void OnAIUpdate(float steering, float brake, float throttle, float speed, bool isUpSideDown,
                    Engine::Vec3 targetPoint, bool playerDetected);
    void UpdateCarSpeed(float& speed) const;
    void ChangeToBasicPhysics(bool basic, bool vehicleIsStopped);
    void OnTurnLeft(bool on) { Blink(m_leftBlinking, turnLeftLight, on); }
    void OnTurnRight(bool on) { Blink(m_rightBlinking, turnRightLight, on); }

    float ThrottleToGlideAt(float speed, float brake) const {
        return (speed + basicPhysicsBrakeForce * brake) / basicPhysicsLinearSpeed;
    }

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleStarted() override;
    void HandleFixedUpdate() override;
    void HandleUpdate() override;
    void HandleDisabled() override;

    ENGINE_CLASS(QORInputGetTrafficAILow, Engine::Component, trafficAI, typeOfVehicle, COM, audioManager, debugInfoMode,
                 basicPhysics, basicPhysicsLinearSpeed, basicPhysicsBrakeForce, basicPhysicsTurningSpeed,
                 initialImpulseMagnitude, wheels, tractorWheels, steeringWheels, SteerLimit, VelocityFactor,
                 BrakeFactor, turnLeftLight, turnRightLight)

private:
    void Drive(float steering, float brake, float throttle, float speed, bool playerDetected);
    void Glide(float steering, float brake, float throttle, const Engine::Vec3& targetPoint);
    void SetCrashed(bool isCrashed);
    void Jam(bool jammed);
    void Blink(Engine::TaskHandle& blinking, const Engine::Ref<Engine::SceneObject>& light, bool on);

    Engine::Ref<Engine::Rigidbody> m_body;
    float m_glideSpeed = 0.f;
    float m_armedImpulse = 0.f;
    bool m_jammed = false;
    bool m_bitten = false;              ///< A rammed wreck's bent wheels hold it.
    std::optional<float> m_slideSpeed;  ///< How fast it slid off the blow at the last step.
    Engine::TaskHandle m_leftBlinking;
    Engine::TaskHandle m_rightBlinking;
};

}  // namespace QOR::ZEPHON
