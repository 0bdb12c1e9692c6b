/*
 * Sets the car up and drives its two clocks. Each frame, `HandleUpdate` settles the inputs,
 * smooths the steering and sees to sounds, righting and repair. `HandleFixedUpdate` then runs the
 * drivetrain and stability steps in a fixed order, as later ones read what earlier ones wrote.
 * `canGoFixed` links the two: a frame sets it and the next fixed step takes it back.
 */
#include "game/driving/car/VCT_CarControllerV3.h"

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_Chassis.h"
#include "game/driving/car/VCT_Settings.h"
#include "game/driving/car/VCT_WheelCollider.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

// One service holds both events, so a listener can subscribe without having a car at hand.
struct SpawnEvents {
    Event<VCT_CarControllerV3&> player;
    Event<VCT_CarControllerV3&> ai;
};

}  // namespace

Event<VCT_CarControllerV3&>& VCT_CarControllerV3::OnVCTPlayerSpawned() {
    return Service<SpawnEvents>().player;
}
Event<VCT_CarControllerV3&>& VCT_CarControllerV3::OnVCTAISpawned() {
    return Service<SpawnEvents>().ai;
}

void VCT_CarControllerV3::HandleCreated() {
    const VCT_Settings& settings = VCT_Settings::Instance();
    audioManager = GetComponentInChildren<QOR_CarAudioManager>();
    rigid = GetComponent<Rigidbody>();
    rigid->SetMaxAngularVelocity(settings.maxAngularVelocity);
    m_allWheels = GetComponentsInChildren<VCT_WheelCollider>();
    AssignWheelModels();
    // Must be kept before the first `Engine` step, which overwrites `steerAngle` with the lock for
    // the present speed and works it out from this value.
    orgSteerAngle = steerAngle;

    TorqueCurve();
    SoundsInitialize();
    DamageInitialize();
    if (settings.runEngineAtAwake || AIController)
        StartEngine();
    if (chassis)
        chassis->GetSceneObject().GetOrAddComponent<VCT_Chassis>();
}

void VCT_CarControllerV3::AssignWheelModels() {
    FrontLeftWheelCollider->wheelModel = FrontLeftWheelTransform;
    FrontRightWheelCollider->wheelModel = FrontRightWheelTransform;
    RearLeftWheelCollider->wheelModel = RearLeftWheelTransform;
    RearRightWheelCollider->wheelModel = RearRightWheelTransform;
    // The lists may differ in length, so what has no partner is left out.
    for (std::size_t i = 0; i < std::min(ExtraRearWheelsCollider.size(), ExtraRearWheelsTransform.size()); ++i)
        if (ExtraRearWheelsCollider[i])
            ExtraRearWheelsCollider[i]->wheelModel = ExtraRearWheelsTransform[i];
}

void VCT_CarControllerV3::HandleEnabled() {
    // Deactivation ends the task of a gear change, which would leave the car without drive for good.
    changingGear = false;
    AnnounceSpawn();
}

void VCT_CarControllerV3::AnnounceSpawn() {
    (AIController ? OnVCTAISpawned() : OnVCTPlayerSpawned()).Raise(*this);
}

void VCT_CarControllerV3::HandleUpdate() {
    const float deltaTime = Time::DeltaTime();
    canGoFixed = true;
    if (!canControl && !AIController) {
        gasInput = brakeInput = 0.f;
        handbrakeInput = boostInput = 1.f;
    } else if (permanentGas) {
        gasInput = 1.f;
    }

    Sounds();
    ResetCar();
    if (useDamage)
        Repair();
    TurnSteeringWheel();

    indicatorTimer += deltaTime;
    _steerInput = steerAngleSensitivityAdjuster
                      ? MoveTowards(_steerInput, steerInput, deltaTime * SteerStepMultiplier())
                      : steerInput;
    // Full throttle takes this from 0 to 1 in a second; below a tenth of throttle it falls back as
    // fast.
    launched = Clamp01(launched + (_gasInput() >= 0.1f ? _gasInput() : -1.f) * deltaTime);
}

float VCT_CarControllerV3::SteerStepMultiplier() {
    // With the default values, steering held for half a second gives 0.5 here and so a rate of 4.5
    // a second. Input under 0.08 clears the time, so the next turn starts again at the slowest
    // rate.
    const float held = steerMultiplierCurve.Evaluate(InverseLerp(0.f, timeForMultiplier, acumulativeTime));
    acumulativeTime = std::abs(steerInput) < 0.08f ? 0.f : acumulativeTime + Time::DeltaTime();
    return Lerp(minSteerMultiplier, maxSteerMultiplier, held);
}

void VCT_CarControllerV3::TurnSteeringWheel() const {
    Vec3 turn;
    turn[static_cast<int>(steeringWheelRotateAround)] = -_steerInput * steerAngle * steeringWheelAngleMultiplier;
    for (const Node& model : {SteeringWheel, SteeringWheel3Dview})
        if (model)
            model->SetLocalEulerAngles(turn);
}

void VCT_CarControllerV3::ResetCar() {
    if (speed >= 5.f || rigid->IsKinematic() || !VCT_Settings::Instance().autoReset)
        return;
    Transform& transform = GetTransform();
    const Vec3 angles = transform.EulerAngles();
    // Angles run from 0 to 360, so this leaves a car that leans up to 60 degrees to either side
    // alone.
    if (angles.z <= 60.f || angles.z >= 300.f)
        return;
    resetTime += Time::DeltaTime();
    if (resetTime > 3.f) {
        transform.SetPositionAndRotation(transform.Position() + 3.f * Axis::Up, Euler(0.f, angles.y, 0.f));
        resetTime = 0.f;
    }
}

void VCT_CarControllerV3::HandleFixedUpdate() {
    if (!std::exchange(canGoFixed, false))
        return;
    // Comes first because it sizes the gear tables and keeps `currentGear` within them; the steps
    // below index by it.
    TorqueCurve();
    WeighThePower();
    CheckGroundedWheels();
    MeasureSpeedGain();
    FollowTheLock();
    // Writes `speed`, so the steps above still see the value of the step before.
    Engine();
    if (canControl) {
        GearBox();
        Clutch();
    }
    AntiRollBars();
    DriftVariables();
    RevLimiter();
    Turbo();
    NOS();
    if (steeringHelper)
        SteerHelper();
    if (tractionHelper)
        TractionHelper();
    if (ESP)
        ESPCheck();
    // Set again at each step, so moving the marker moves the centre of mass while driving.
    if (COM)
        rigid->SetCenterOfMass(GetTransform().InverseTransformDirection(COM->Position() - GetTransform().Position()));
}

void VCT_CarControllerV3::CheckGroundedWheels() {
    const auto isGrounded = [](const Wheel& wheel) { return wheel->wheelCollider->IsGrounded(); };
    groundedWheels = static_cast<int>(std::ranges::count_if(m_allWheels, isGrounded));
}

}  // namespace QOR::ZEPHON
