#include "game/driving/traffic/QORInputGetTrafficAILow.h"

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/traffic/KVTrafficAI.h"
#include "game/driving/traffic/TrafficCarAudioManager.h"

#include <fmt/format.h>

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

/// How much harder than its tyres a rammed car's bent wheels hold it.
constexpr float JammedGrip = 3.f;
/// A wreck that slides off a blow slower than this, in m/s, has come to a stand.
constexpr float CrawlSpeed = 1.f;
/// m/s² by which a wreck that slides free on its locked tyres slows at the least; one that slows less is pushed on.
constexpr float SlidingDeceleration = 4.f;

}  // namespace

void VornSimplePhysicsBrakeCalliper::updatelocals() {
    if (!Calliper)
        return;
    startLocalPosition = Calliper->LocalPosition();
    startLocalRotation = Calliper->LocalRotation();
}

void QORInputGetTrafficAILow::HandleCreated() {
    if (!trafficAI)
        trafficAI = GetComponent<KVTrafficAI>();
    m_body = GetComponent<Rigidbody>();
}

void QORInputGetTrafficAILow::HandleEnabled() {
    m_glideSpeed = m_armedImpulse = 0.f;
    OnTurnLeft(false);
    OnTurnRight(false);
    if (trafficAI) {
        trafficAI->OnTurnLeft.AddListener(this, &QORInputGetTrafficAILow::OnTurnLeft);
        trafficAI->OnTurnRight.AddListener(this, &QORInputGetTrafficAILow::OnTurnRight);
    }
}

void QORInputGetTrafficAILow::HandleDisabled() {
    m_leftBlinking.Stop();
    m_rightBlinking.Stop();
    if (trafficAI) {
        trafficAI->OnTurnLeft.RemoveListeners(this);
        trafficAI->OnTurnRight.RemoveListeners(this);
    }
}

void QORInputGetTrafficAILow::HandleStarted() {
    if (m_body && COM)
        m_body->SetCenterOfMass(COM->LocalPosition());
    if (trafficAI) {
        trafficAI->OnUpdateAI.AddListener(this, &QORInputGetTrafficAILow::OnAIUpdate);
        trafficAI->UpdateCarSpeed.AddListener(this, &QORInputGetTrafficAILow::UpdateCarSpeed);
    }
    ChangeToBasicPhysics(basicPhysics, true);
}

void QORInputGetTrafficAILow::ChangeToBasicPhysics(bool basic, bool vehicleIsStopped) {
    if (basic)
        UpdateCarSpeed(m_glideSpeed);
    m_armedImpulse =
        basicPhysics && !basic && !vehicleIsStopped ? std::min(initialImpulseMagnitude, m_glideSpeed) : 0.f;
    basicPhysics = basic;
    if (m_body) {
        m_body->SetKinematic(basic);
        m_body->SetInterpolate(!basic);
    }
    for (const VornSimplePhysicsCarWheel& wheel : wheels)
        wheel.colliderWheel->SetEnabled(!basic);
    if (audioManager)
        audioManager->MuteAll(basic);
}

void QORInputGetTrafficAILow::UpdateCarSpeed(float& speed) const {
    speed = basicPhysics || !m_body ? m_glideSpeed : glm::length(m_body->Velocity()) + m_armedImpulse;
}

void QORInputGetTrafficAILow::OnAIUpdate(float steering, float brake, float throttle, float speed, bool isUpSideDown,
                                         Vec3 targetPoint, bool playerDetected) {
    if (debugInfoMode)
        Log::Info(fmt::format("{} - BRAKE: {} -  THROTTLE: {}", GetSceneObject().Name(), brake, throttle));
    SetCrashed(isUpSideDown);
    if (basicPhysics)
        Glide(steering, brake, throttle, targetPoint);
    else
        Drive(steering, crashed ? 0.f : brake, crashed ? 0.f : throttle, speed, playerDetected);
    // A wreck stands on its brakes, as a stalled car would. Rolling free it was shoved along the street by any car
    // that kept its throttle against it, a light one against a lorry too, where a push must go by the masses and grip.
    Jam(m_bitten && !basicPhysics && trafficAI && trafficAI->rammed);
    if (crashed && !basicPhysics)
        for (const Ref<WheelCollider>& wheel : tractorWheels)
            wheel->brakeTorque = BrakeFactor * (m_jammed ? JammedGrip * JammedGrip : 1.f);
}

// A rammed wreck slides off the blow on its locked tyres, with the share of the speed that the masses gave it: held
// at once by its bent wheels, a bus that a heavy car struck at 60 km/h stopped within a fifth of a second and a third
// of a metre, as a wall would. They bite once it has come to a stand, or as soon as something pushes it on instead of
// letting it slow down as a sliding car does.
void QORInputGetTrafficAILow::HandleFixedUpdate() {
    if (basicPhysics || !m_body || !trafficAI || !trafficAI->rammed) {
        m_bitten = false;
        m_slideSpeed.reset();
        return;
    }
    const float speed = glm::length(ProjectOnPlane(m_body->Velocity(), Axis::Up));
    if (!m_bitten && m_slideSpeed)
        m_bitten = speed < CrawlSpeed || speed > *m_slideSpeed - SlidingDeceleration * Time::FixedDeltaTime;
    m_slideSpeed = speed;
}

void QORInputGetTrafficAILow::Jam(bool jammed) {
    // A rammed car's wheels are bent into their arches and drag: on locked tyres alone the same car, throttle held,
    // shoved a wreck of its own mass 30 m down the street at 25 km/h. One that the player only brushed past keeps its
    // tyres, and the player can push it aside.
    if (std::exchange(m_jammed, jammed) == jammed)
        return;
    const float scale = jammed ? JammedGrip : 1.f / JammedGrip;
    for (const VornSimplePhysicsCarWheel& wheel : wheels) {
        wheel.colliderWheel->forwardFriction.stiffness *= scale;
        wheel.colliderWheel->sidewaysFriction.stiffness *= scale;
    }
}

void QORInputGetTrafficAILow::SetCrashed(bool isCrashed) {
    // On its side or its roof a wreck has no wheels to hold it, and would slide on down the street.
    if (std::exchange(crashed, isCrashed) != isCrashed && m_body)
        m_body->SetDrag(crashed ? 0.9f : 0.f, crashed ? 0.5f : 0.05f);
}

void QORInputGetTrafficAILow::Drive(float steering, float brake, float throttle, float speed, bool playerDetected) {
    for (const Ref<WheelCollider>& wheel : tractorWheels) {
        wheel->motorTorque = VelocityFactor * throttle;
        wheel->brakeTorque = BrakeFactor * brake;
    }
    for (const Ref<WheelCollider>& wheel : steeringWheels)
        wheel->steerAngle = SteerLimit * steering;
    if (audioManager) {
        audioManager->ReproduceMotorSound(throttle);
        audioManager->ReproduceBrakeSound(brake, speed);
        audioManager->ReproduceHornSound(playerDetected);
    }
}

void QORInputGetTrafficAILow::Glide(float steering, float brake, float throttle, const Vec3& targetPoint) {
    m_glideSpeed = std::max(0.f, basicPhysicsLinearSpeed * throttle - basicPhysicsBrakeForce * brake);
    if (m_glideSpeed == 0.f)
        return;
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(MoveTowards(transform.Position(), targetPoint, m_glideSpeed * Time::DeltaTime()),
                                     Euler(0.f, transform.EulerAngles().y + basicPhysicsTurningSpeed * steering, 0.f));
}

void QORInputGetTrafficAILow::HandleUpdate() {
    if (basicPhysics)
        return;
    if (const float impulse = std::exchange(m_armedImpulse, 0.f); impulse > 0.f && m_body)
        m_body->AddRelativeForce(Axis::Forward * impulse, ForceMode::VelocityChange);

    float slip = 0.f;
    for (const VornSimplePhysicsCarWheel& wheel : wheels) {
        const WheelCollider::Pose pose = wheel.colliderWheel->WorldPose();
        if (wheel.visualWheel)
            wheel.visualWheel->SetPositionAndRotation(pose.position,
                                                      pose.rotation * Euler(0.f, wheel.flipVisuals ? 180.f : 0.f, 0.f));
        slip = std::max(slip, std::abs(wheel.colliderWheel->GroundHit().sidewaysSlip));
    }
    if (audioManager)
        audioManager->ReproduceWheelSkidSound(slip);
}

void QORInputGetTrafficAILow::Blink(TaskHandle& blinking, const Ref<SceneObject>& light, bool on) {
    constexpr float Interval = 0.2f;
    if (!light || (on && blinking.IsRunning()))
        return;
    blinking.Stop();
    light->SetActive(on);
    if (on)
        blinking = CallRepeatedly(Interval, Interval, [light] { light->SetActive(!light->IsActiveSelf()); });
}

}  // namespace QOR::ZEPHON
