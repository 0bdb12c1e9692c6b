#pragma once

#include "engine/math/Curve.h"
#include "engine/physics/Rigidbody.h"
#include "game/driving/car/CarDents.h"
#include "game/driving/car/QOR_CarAudioManager.h"

#include <array>
#include <limits>
#include <vector>

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace QOR::ZEPHON {

class VCT_WheelCollider;

/// Which steering helper suits a car.
enum class CarTypeForAsistance { RearWheelDrive = 1, FrontWheelDrive, Offroader, AllWheelDrive };

/// The player's car: turns pedals and steering into engine speed, gears, clutch and stability help, which its
/// `VCT_WheelCollider`s then put on the road. Lives on the car's root, beside the rigid body. Speeds are km/h.
///
/// Its physics work runs in the first fixed step after each rendered frame only; the cars are tuned to that.
class VCT_CarControllerV3 : public Engine::Component {
public:
    enum class WheelType { FWD, RWD, AWD, BIASED };
    enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };
    enum class IndicatorsOn { Off, Right, Left, All };
    using Wheel = Engine::Ref<VCT_WheelCollider>;
    using Node = Engine::Ref<Engine::Transform>;

    /// Raised when a car is enabled, and again when it starts.
    static Engine::Event<VCT_CarControllerV3&>& OnVCTPlayerSpawned();
    static Engine::Event<VCT_CarControllerV3&>& OnVCTAISpawned();
    /// Raised for each impact hard enough to be heard. The driving camera shakes at it.
    Engine::Event<const Engine::Collision&> OnImpactEvent;

    // The car's parts.
    Node FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform;
    Wheel FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider;
    std::vector<Node> ExtraRearWheelsTransform;
    std::vector<Wheel> ExtraRearWheelsCollider;  ///< Paired with the models by index.
    Node COM;                                    ///< Marks the centre of mass.
    Node SteeringWheel, SteeringWheel3Dview;
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::ZAxis;
    float steeringWheelAngleMultiplier = 3.f;  ///< Degrees of the steering wheel per degree of the front wheels.
    Node chassis;                              ///< The visible body, which leans.
    float chassisVerticalLean = 3.f;           ///< Degrees of pitch at 1 g.
    float chassisHorizontalLean = 3.f;         ///< Degrees of roll at 1 g.

    bool canControl = true;
    bool AIController = false;

    // Engine and brakes.
    WheelType _wheelTypeChoise = WheelType::RWD;
    float biasedWheelTorque = 60.f;  ///< Percent that goes to the rear when `BIASED`.
    bool applyEngineTorqueToExtraRearWheelColliders = true;
    float engineTorque = 3000.f;  ///< N m per driven wheel, before the gear's curve.
    float brakeTorque = 2000.f;   ///< N m per front wheel.
    float maxspeed = 200.f;
    float topSpeedEasing = 0.12f;  ///< The share of the top speed over which the drive fades out.
    float minEngineRPM = 1000.f, maxEngineRPM = 7000.f;
    float engineInertia = 1.f;  ///< Hundreds of rpm by which the engine's speed may change in a step.
    bool useRevLimiter = true, useExhaustFlame = false, useTurbo = false, useNOS = false;
    float NoSConsumption = 25.f;  ///< Percent of the reserve per second.

    // Gearbox.
    int totalGears = 6;
    bool semiAutomaticGear = false;
    float gearShiftingDelay = 0.25f;      ///< Seconds without drive.
    float gearShiftingThreshold = 0.85f;  ///< How far through each gear's range the up-shift comes.
    float clutchInertia = 0.25f;          ///< How much the clutch slips when pulling away.
    bool useClutchMarginAtFirstGear = false;
    bool autoGenerateGearCurves = true, autoGenerateTargetSpeedsForChangingGear = true;
    std::vector<Engine::Curve> engineTorqueCurve;  ///< For each gear, a factor on the torque over the wheels' speed.
    std::vector<float> targetSpeedForGear, maxSpeedForGear;

    // Steering.
    float steerAngle = 35.f;  ///< The lock at rest; while driving, the lock at the present speed.
    float highspeedsteerAngle = 8.f;
    Engine::Curve steerLimitCurve = Engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);  ///< Between the two, over speed.
    /// At speed the lock goes no further than the front's travel, as the car turns, and this many times the slip at
    /// which the front tyres grip best sideways: at full lock they turn the car as hard as they can and scrub no
    /// more than that costs. Above 1 the front slides wider, and the car pushes wide.
    float lockPastBestSlip = 1.f;
    bool steerAngleSensitivityAdjuster = false;  ///< Follows the input at a rate that grows while it is held.
    Engine::Curve steerMultiplierCurve = Engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
    float minSteerMultiplier = 3.f, maxSteerMultiplier = 6.f, timeForMultiplier = 1.f;
    bool applyCounterSteering = false;
    float allWheelDrive_CounterSteerginPercentage = 1.f;  ///< The all-wheel-drive helper lowers it with speed.

    // Stability.
    float antiRollFrontHorizontal = 10000.f, antiRollRearHorizontal = 10000.f, antiRollVertical = 0.f;
    bool ABS = true, TCS = true, ESP = true, steeringHelper = true, tractionHelper = true;
    float ABSThreshold = 0.35f;
    float TCSStrength = 1.f;
    /// Traction control also cuts the drive, in this proportion to how far the front tyres slide beyond the rear's
    /// and beyond 0.8 of the slip where their grip peaks, until the car loses the speed that its power to weight
    /// leaves it: on full lock under power the front would push wide and the car run on faster.
    float TCSFrontSlideStrength = 0.f;
    /// The km/h from which the front's slide cuts the drive, and from which fully. Below it, in a slow, tight turn, the
    /// front slides on the lock at rest and the drive is what pulls the car round; a heavy car on soft tyres left its
    /// drive further up pushes wide on it.
    float TCSFrontSlideFromKmh = 25.f, TCSFrontSlideFullKmh = 40.f;
    /// 0..1: how much a rear-driven car floored on lock in a bend is let step out. Traction control leaves that share
    /// of the rear's wheelspin alone and the yaw helper that share of the tail's swing, until the player counter-steers
    /// or lifts: then both take hold again and catch it.
    float powerOversteer = 0.f;
    /// How much of the nose's swing past the travel, a second, is taken out while the slide still grows on the way into
    /// a bend at speed: turned in hard, a car would swing on past the slide its tyres hold, and for a moment pull
    /// harder than it can hold.
    float turnInDamping = 0.f;
    float ESPThreshold = 0.5f, ESPStrength = 0.25f;
    CarTypeForAsistance carTypeForAssistances = CarTypeForAsistance::FrontWheelDrive;
    float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.1f;
    float minSteerHelperAngularVelStrength = 0.01f, maxSteerHelperAngularVelStrength = 0.02f;
    float tractionHelperStrength = 0.1f;
    float steeringStraighterConstant = 2.f;
    float maxSlipForSteerHelp = 1.f;
    Engine::Curve limitSteerHelperBySlip;
    float maxDifAngle = 30.f, maxDriftAngle = 40.f;
    float rearWheelDriveSteerFixer = 0.f;

    // Damage.
    bool useDamage = false;
    std::vector<Engine::Ref<Engine::MeshRenderer>> deformableMeshes;
    float minimumCollisionForce = 5.f;            ///< The relative speed, in m/s, from which a touch is an impact.
    static constexpr float HardestImpact = 30.f;  ///< m/s from which a crash sounds and sparks its fullest.
    static constexpr float EngineDuck = 0.7f;     ///< The share of the engine's volume that a hard crash takes away.
    float damageRadius = 0.5f, maximumDamage = 0.2f, randomizeVertices = 0.02f;
    float damageMultiplier = 1.f;
    float minimumVertDistanceForDamagedMesh = 0.002f;
    int maximumContactSparkle = 5;

    // The engine's voice.
    std::shared_ptr<Engine::AudioClip> engineClipOn, engineClipOff, engineClipIdle, engineStartClip;
    float minEngineSoundPitch = 0.75f, maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 0.05f, maxEngineSoundVolume = 0.85f;

    // Inputs, which the controls write in every frame.
    float gasInput = 0.f, brakeInput = 0.f, handbrakeInput = 0.f;  ///< 0..1.
    float steerInput = 0.f;                                        ///< -1 (left) to 1.
    float boostInput = 1.f;                                        ///< 1 (no nitrous) to 2.5.
    bool permanentGas = false;
    bool NGear = false;
    bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    bool repairNow = false;

    // State, for others to read.
    float speed = 0.f;
    float engineRPM = 0.f, rawEngineRPM = 0.f;
    int currentGear = 0;      ///< 0 is first gear, and also reverse.
    int direction = 1;        ///< -1 in reverse.
    float clutchInput = 0.f;  ///< 1 is disengaged.
    float idleInput = 0.f, fuelInput = 0.f;
    float _steerInput = 0.f;  ///< The steering after smoothing.
    float launched = 0.f;     ///< Rises towards 1 while the accelerator is held.
    bool engineRunning = false, changingGear = false, cutGas = false, canGoReverseNow = false, sleepingRigid = false;
    int groundedWheels = 0;
    bool ABSAct = false, TCSAct = false, ESPAct = false;
    bool overSteering = false;   ///< The FRONT tyres slide.
    bool underSteering = false;  ///< The REAR tyres slide.
    float frontSlip = 0.f, rearSlip = 0.f, driftAngle = 0.f;
    bool driftingNow = false;
    /// 0..1: how much of the handbrake's loss of rear grip a drift that the handbrake started still keeps. It stays
    /// while the player steers into the slide under throttle, and fades once they let go.
    float driftHold = 0.f;
    float turboBoost = 0.f;  ///< 0..30.
    float NoS = 100.f;
    float NoSRegenerateTime = 0.f;  ///< Seconds since the nitrous was last used.
    float indicatorTimer = 0.f;
    bool repaired = true;
    std::vector<Engine::Ref<Engine::ParticleSystem>> contactSparkeList;
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Ref<QOR_CarAudioManager> audioManager;

    /// The engine runs a second later.
    void StartEngine();
    void KillEngine();
    void KillOrStartEngine();
    /// Changes to a gear, -1 being reverse, unless a change is under way. For a manual gearbox.
    void ShiftTo(int gear);

    /// The pedals as they act. With automatic gears they swap in reverse: the brake pedal drives.
    float _gasInput() const;
    float _brakeInput() const;
    float _boostInput() const;
    int WheelCount() const { return static_cast<int>(m_allWheels.size()); }
    /// Stands the car still at a pose, lowered or lifted along its up until each wheel that finds the ground there
    /// has its spring at the compression that carries the car's weight. Where no wheel finds ground, it stays at the
    /// pose. The wheels stop spinning and the engine falls back to idle.
    void PlaceOnWheels(const Engine::Vec3& position, const Engine::Quat& rotation);
    /// Degrees of lock at a standstill, before speed takes it down.
    float LockAtRest() const { return orgSteerAngle; }
    /// Whether the wheels must go without drive.
    bool OverTorque() const { return speed > maxspeed || !engineRunning; }
    /// The share of the drive left near the top speed. The last part of the climb eases in, as against the air,
    /// rather than ending at a wall.
    float TopSpeedEase() const { return std::sqrt(Engine::Clamp01((maxspeed - speed) / (topSpeedEasing * maxspeed))); }
    /// The share of the drive that traction control takes while the front tyres slide past their grip, and further
    /// than the rear ones: 0 while they hold, or while the car loses speed anyway, as much as its power to weight
    /// leaves it. While the front turns in towards its limit, or the tail is out as well, it keeps the car from
    /// gaining speed, except where a rear-driven car is let step out under power.
    float FrontSlideCut() const;
    /// The km/h per second that the whole drive gives the car in `gear` at `kmh` on the flat, if the tyres hold it.
    float DrivePull(int gear, float kmh) const;
    /// The drive's power, in W per kg of the car: the most that its pull, in the best gear, times the speed reaches on
    /// the way to the top speed. Worked out again at the step after the torque, the top speed or the gears change.
    float PowerToWeight() const { return m_powerToWeight; }
    /// The share of `powerOversteer` in force now: all of it in a slow bend while the throttle is down, the wheels are
    /// on lock and the slide is short of the step-out's size. With the tail out, it stays a moment once the wheels come
    /// off lock and then fades. None while the wheels, or the arrow, turn against the slide, nor after that until the
    /// wheels are back on lock.
    float PowerOversteerNow() const;
    /// km/h per second by which the car has lately gone faster, read over a few tenths of a second.
    float speedGain = 0.f;
    /// The factor on the torque in the present gear, at a wheel's speed.
    float GearFactor(float wheelSpeed) const;
    /// Called by each driven wheel as it takes its torque.
    void ApplyEngineSound();

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleStarted() override { AnnounceSpawn(); }
    void HandleUpdate() override;
    void HandleFixedUpdate() override;
    void HandleCollisionEnter(const Engine::Collision& collision) override;

    ENGINE_CLASS(VCT_CarControllerV3, Engine::Component, FrontLeftWheelTransform, FrontRightWheelTransform,
                 RearLeftWheelTransform, RearRightWheelTransform, FrontLeftWheelCollider, FrontRightWheelCollider,
                 RearLeftWheelCollider, RearRightWheelCollider, ExtraRearWheelsTransform, ExtraRearWheelsCollider, COM,
                 SteeringWheel, SteeringWheel3Dview, steeringWheelRotateAround, steeringWheelAngleMultiplier, chassis,
                 chassisVerticalLean, chassisHorizontalLean, canControl, AIController, _wheelTypeChoise,
                 biasedWheelTorque, applyEngineTorqueToExtraRearWheelColliders, engineTorque, brakeTorque, maxspeed,
                 topSpeedEasing, minEngineRPM, maxEngineRPM, engineInertia, useRevLimiter, useExhaustFlame, useTurbo,
                 useNOS, NoSConsumption, totalGears, semiAutomaticGear, gearShiftingDelay, gearShiftingThreshold,
                 clutchInertia, useClutchMarginAtFirstGear, autoGenerateGearCurves,
                 autoGenerateTargetSpeedsForChangingGear, engineTorqueCurve, targetSpeedForGear, steerAngle,
                 highspeedsteerAngle, steerLimitCurve, lockPastBestSlip, steerAngleSensitivityAdjuster,
                 steerMultiplierCurve, minSteerMultiplier, maxSteerMultiplier, timeForMultiplier, applyCounterSteering,
                 allWheelDrive_CounterSteerginPercentage, antiRollFrontHorizontal, antiRollRearHorizontal,
                 antiRollVertical, ABS, TCS, ESP, steeringHelper, tractionHelper, ABSThreshold, TCSStrength,
                 TCSFrontSlideStrength, TCSFrontSlideFromKmh, TCSFrontSlideFullKmh, powerOversteer, turnInDamping,
                 ESPThreshold, ESPStrength, carTypeForAssistances, steerHelperLinearVelStrength,
                 steerHelperAngularVelStrength, minSteerHelperAngularVelStrength, maxSteerHelperAngularVelStrength,
                 tractionHelperStrength, steeringStraighterConstant, maxSlipForSteerHelp, limitSteerHelperBySlip,
                 maxDifAngle, maxDriftAngle, rearWheelDriveSteerFixer, useDamage, deformableMeshes,
                 minimumCollisionForce, damageRadius, maximumDamage, randomizeVertices, damageMultiplier,
                 minimumVertDistanceForDamagedMesh, maximumContactSparkle, engineClipOn, engineClipOff, engineClipIdle,
                 engineStartClip, minEngineSoundPitch, maxEngineSoundPitch, minEngineSoundVolume, maxEngineSoundVolume,
                 permanentGas, lowBeamHeadLightsOn, highBeamHeadLightsOn, KillOrStartEngine)

private:
    void AnnounceSpawn();
    void AssignWheelModels();
    float SteerStepMultiplier();
    void TurnSteeringWheel() const;
    void ResetCar();
    void CheckGroundedWheels();

    // VCT_CarControllerV3Drivetrain.cpp
    Engine::Task StartEngineDelayed();
    Engine::Task ChangingGear(int gear);
    bool IsFullyAutomatic() const;
    bool ArePedalsSwapped() const;
    void TorqueCurve();
    void GenerateGearCurves();
    void Engine();
    void GearBox();
    void Clutch();
    void RevLimiter();
    void Turbo();
    void NOS();

    // VCT_CarControllerV3Stability.cpp
    void AntiRollBars();
    void AntiRollBar(const VCT_WheelCollider& first, const VCT_WheelCollider& second, float strength) const;
    void DriftVariables();
    void HoldDrift();
    void SteerHelper();
    void DampTurnIn();
    bool CreateDirectionMarkers();
    bool HelpYaw(float leftTurnBoost);
    void QOr_SteerHelper_Generic();
    void QOr_SteerHelper_RearWheelDrive();
    void QOr_SteerHelper_AllWheelDrive();
    void TractionHelper();
    void MeasureSpeedGain();
    /// Works out `PowerToWeight` again when the drive's tuning has changed.
    void WeighThePower();
    /// Times how long the wheels have been off full lock, for `PowerOversteerNow`: for ever after a counter-steer.
    void FollowTheLock();
    void ESPCheck();

    // VCT_CarControllerV3Sounds.cpp
    void SoundsInitialize();
    void Sounds();
    void PlayEngineStartSound();
    void PlayGearShiftSound();
    void PlayReversingSound();
    void PlayTurboSound();
    void PlayNitrousSound(bool boosting);
    /// `violence` is 0 for the softest impact that is heard and 1 for `HardestImpact` or more.
    void PlayCrashSound(float violence);

    // VCT_CarControllerV3Damage.cpp
    void DamageInitialize();
    void ShowSparks(const Engine::Vec3& point, float violence);
    void Repair();

    std::vector<Wheel> m_allWheels;
    bool canGoFixed = false;  ///< A frame has been rendered since the last step.
    float orgSteerAngle = 0.f, orgMaxSpeed = 0.f, orgGearShiftingThreshold = 0.f;
    float acumulativeTime = 0.f;  ///< For which the steering has been held.
    float resetTime = 0.f;        ///< For which the car has lain overturned.
    double m_speedTakenAt = -1.;  ///< Game time of the step that last took `speed`.
    double m_lockTakenAt = -1.;   ///< Game time of the step that last looked at the lock.
    /// `PowerToWeight`, and the torque, top speed, gears and mass that it was worked out for.
    float m_powerToWeight = 0.f;
    std::tuple<float, float, int, float> m_powerFor{};
    /// Seconds since the wheels were last on lock into the bend: none have been at the start.
    float m_offLockFor = std::numeric_limits<float>::infinity();

    Node velocityDirection, steeringDirection;
    float averageSlip = 0.f;
    float oldRotation = 0.f;
    float _previousSteerAngle = 0.f;
    Engine::Vec3 velocityThing;
    float m_sinceCounterSteer = 0.f;  ///< Seconds since the player last steered into the held drift.
    float m_caughtAt = 0.f;  ///< The slide at which the player's counter-steer last held the drift; 0 before it has.
    bool m_holdingDrift = false;  ///< The drift helper steered the car at this step.
    double m_driftClock = 0.;
    float m_driftHeading = 0.f;  ///< Radians: where the car went at the last step.
    float m_travelTurn = 0.f;    ///< Radians a second by which where it goes turned since then...
    float m_helpedAgo = 0.f;     ///< ...and the seconds since then.

    std::vector<CarDents> m_dents;
    float m_crashDuck = 0.f;  ///< How far the engine is still ducked under a crash, 0..1.
};

}  // namespace QOR::ZEPHON
