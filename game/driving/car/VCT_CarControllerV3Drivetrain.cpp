/*
 * Turns the pedals into engine speed, gear, clutch, turbo and nitrous. At each step `TorqueCurve`
 * readies the gear tables, `Engine` moves the revs by wheel speed, clutch and throttle, and
 * `GearBox`, `Clutch` and `RevLimiter` then act on the result, which feeds back into the next
 * step's revs. Starting the engine and changing gear are tasks that wait; until they finish,
 * `fuelInput` or `changingGear` holds the throttle at 0. Most steps read the pedals through
 * `_gasInput` and `_brakeInput`, which allow for reverse.
 */
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/car/VCT_Settings.h"
#include "game/driving/car/VCT_WheelCollider.h"

#include <fmt/format.h>

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

constexpr float Step = Time::FixedDeltaTime;
constexpr int ReverseGear = -1;

float AxleSpeed(const VCT_WheelCollider& left, const VCT_WheelCollider& right) {
    return 0.5f * (left.wheelRPMToSpeed + right.wheelRPMToSpeed);
}

}  // namespace

void VCT_CarControllerV3::StartEngine() {
    StartTask(StartEngineDelayed());
}

Task VCT_CarControllerV3::StartEngineDelayed() {
    PlayEngineStartSound();
    co_await WaitSeconds{1.};
    engineRunning = true;
    fuelInput = 1.f;
}

void VCT_CarControllerV3::KillEngine() {
    engineRunning = false;
    fuelInput = 0.f;
}

void VCT_CarControllerV3::KillOrStartEngine() {
    if (engineRunning)
        KillEngine();
    else
        StartEngine();
}

bool VCT_CarControllerV3::IsFullyAutomatic() const {
    return VCT_Settings::Instance().useAutomaticGear && !semiAutomaticGear;
}

bool VCT_CarControllerV3::ArePedalsSwapped() const {
    // At speed it is the way the car rolls that counts, so after a spin the accelerator first stops it.
    return IsFullyAutomatic() && (speed <= 10.f ? direction != 1 : rigid->LocalVelocity().z <= 0.f);
}

float VCT_CarControllerV3::_gasInput() const {
    if (fuelInput <= 0.25f || changingGear || cutGas)
        return 0.f;
    return Clamp01(ArePedalsSwapped() ? brakeInput : gasInput);
}

float VCT_CarControllerV3::_brakeInput() const {
    if (cutGas && IsFullyAutomatic())
        return 0.f;
    return Clamp01(ArePedalsSwapped() ? gasInput : brakeInput);
}

float VCT_CarControllerV3::_boostInput() const {
    return useNOS && NoS > 5.f && _gasInput() >= 0.5f ? boostInput : 1.f;
}

float VCT_CarControllerV3::GearFactor(float wheelSpeed) const {
    // Curves set by hand may be fewer than the gears; a gear without one gives no drive.
    return currentGear < std::ssize(engineTorqueCurve) ? engineTorqueCurve[currentGear].Evaluate(wheelSpeed) : 0.f;
}

void VCT_CarControllerV3::TorqueCurve() {
    if (totalGears < 1) {
        Log::Error("You are trying to set your vehicle gear to 0 or below! Why you trying to do this???");
        totalGears = 1;
    }
    currentGear = std::min(currentGear, totalGears - 1);
    maxSpeedForGear.resize(totalGears);
    // The top gear has nothing to shift up to, hence one entry fewer. With a single gear the list
    // is empty, which `Clutch` allows for.
    targetSpeedForGear.resize(totalGears - 1);
    for (int gear = 0; gear < totalGears; ++gear) {
        const float share = static_cast<float>(gear + 1) / static_cast<float>(totalGears);
        // With a top speed of 200, six gears and a threshold of 0.85, first gear ends at 36.7 km/h
        // and shifts up at 28.3.
        maxSpeedForGear[gear] = maxspeed * 1.1f * share;
        if (autoGenerateTargetSpeedsForChangingGear && gear < totalGears - 1)
            targetSpeedForGear[gear] = maxspeed * gearShiftingThreshold * share;
    }

    // `orgMaxSpeed` starts at 0, so the first call generates the curves.
    const bool isCurrent = maxspeed == orgMaxSpeed && gearShiftingThreshold == orgGearShiftingThreshold &&
                           totalGears == std::ssize(engineTorqueCurve);
    if (autoGenerateGearCurves && !isCurrent)
        GenerateGearCurves();
}

void VCT_CarControllerV3::WeighThePower() {
    const std::tuple<float, float, int, float> tuning{engineTorque, maxspeed, totalGears, rigid->Mass()};
    // Stores the new tuning and compares the old one with it in one go, so the search below runs
    // just after a change.
    if (std::exchange(m_powerFor, tuning) != tuning) {
        constexpr float step = 2.5f;
        m_powerToWeight = 0.f;
        for (float kmh = step; kmh <= maxspeed; kmh += step)
            for (int gear = 0; gear < std::ssize(engineTorqueCurve); ++gear)
                m_powerToWeight = std::max(m_powerToWeight, DrivePull(gear, kmh) / 3.6f * kmh / 3.6f);
    }
}

void VCT_CarControllerV3::GenerateGearCurves() {
    engineTorqueCurve = {Curve{{{0.f, 2.f}, {maxSpeedForGear[0] / 5.f, 2.5f}, {maxSpeedForGear[0], 0.f}}}};
    for (int gear = 1; gear < totalGears; ++gear) {
        const float from = static_cast<float>(gear) / static_cast<float>(totalGears);
        // For second gear of six at a top speed of 200, the factor is 0.68 at rest, peaks at 0.92
        // at 25 km/h, is down to 0.05 at 83 and reaches -3 at 133.
        const float to = static_cast<float>(gear + 1) / static_cast<float>(totalGears);
        // Far beyond its range a gear holds the car back.
        engineTorqueCurve.push_back(Curve{{{0.f, Lerp(1.f, 0.05f, to)},
                                           {maxspeed * 0.75f * from, Lerp(1.f, 0.5f, from)},
                                           {maxspeed * 1.25f * to, 0.05f},
                                           {maxspeed * 2.f * to, -3.f}}});
    }
    // Changing the top speed, shift threshold or number of gears on the move therefore drops the
    // car into first.
    currentGear = 0;
    orgMaxSpeed = maxspeed;
    orgGearShiftingThreshold = gearShiftingThreshold;
}

void VCT_CarControllerV3::Engine() {
    const float metresPerSecond = glm::length(rigid->Velocity());
    speed = metresPerSecond * 3.6f;
    // Starts from the lock at rest, not from the last result, which would shrink step by step. By
    // default, half the top speed gives 21.5 degrees, between 35 and 8.
    steerAngle = Lerp(orgSteerAngle, highspeedsteerAngle, steerLimitCurve.Evaluate(speed / maxspeed));
    sleepingRigid =
        std::max({metresPerSecond, std::abs(steerInput), _gasInput(), glm::length(rigid->AngularVelocity())}) < 0.01f;

    const float wheelSpeed = _wheelTypeChoise == WheelType::FWD
                                 ? AxleSpeed(*FrontLeftWheelCollider, *FrontRightWheelCollider)
                                 : AxleSpeed(*RearLeftWheelCollider, *RearRightWheelCollider);
    // `direction` makes the wheels' backward speed count as positive in reverse. With the clutch
    // engaged, wheels at half the gear's range ask for half the ceiling, 3850 of 7700 rpm by
    // default.
    const float load =
        Clamp01((1.f - clutchInput) * wheelSpeed * static_cast<float>(direction) / maxSpeedForGear[currentGear]);
    const float throttle = Clamp01(load + _gasInput() * clutchInput + idleInput);
    const float ceiling = maxEngineRPM * 1.1f;
    // The revs move by at most 100 rpm a step at the default inertia, but `fuelInput` at 0 drops
    // them to 0 at once.
    rawEngineRPM =
        Clamp(MoveTowards(rawEngineRPM, ceiling * throttle, engineInertia * 100.f), 0.f, ceiling) * fuelInput;
    engineRPM = Lerp(engineRPM, rawEngineRPM, Lerp(Step * 5.f, Step * 50.f, rawEngineRPM / maxEngineRPM));

    // Without `autoReverse`, braking from a forward roll clears the permission, and it returns
    // once the brake is let go below 5 km/h. Holding the brake to a stop does not run on into
    // reverse.
    if (VCT_Settings::Instance().autoReverse || (_brakeInput() < 0.1f && speed < 5.f))
        canGoReverseNow = true;
    else if (_brakeInput() > 0.f && rigid->LocalVelocity().z > 1.f)
        canGoReverseNow = false;
}

void VCT_CarControllerV3::GearBox() {
    const Vec3 velocity = rigid->LocalVelocity();
    const bool inReverse = direction == -1;
    if (IsFullyAutomatic() && !AIController) {
        // Reads the raw brake pedal, because `_brakeInput` swaps to the accelerator once the car
        // is in reverse.
        if (!inReverse && brakeInput > 0.9f && velocity.z < 1.f && std::abs(velocity.x) < 1.f && canGoReverseNow)
            ShiftTo(ReverseGear);
        else if (inReverse && brakeInput < 0.1f && velocity.z > -1.f)
            ShiftTo(0);
    }
    if (VCT_Settings::Instance().useAutomaticGear) {
        // Reverse is held as gear 0, so without this check speed alone would shift a reversing car
        // up into second and turn its direction forward.
        const bool rollsForward = FrontLeftWheelCollider->wheelCollider->Rpm() > 0.f;
        if (currentGear < totalGears - 1 && speed >= targetSpeedForGear[currentGear] && rollsForward &&
            !(semiAutomaticGear && inReverse))
            ShiftTo(currentGear + 1);
        else if (currentGear > 0 && speed < 0.8f * targetSpeedForGear[currentGear - 1] && !inReverse)
            ShiftTo(currentGear - 1);
    }
    PlayReversingSound();
}

void VCT_CarControllerV3::ShiftTo(int gear) {
    if (!changingGear && gear >= ReverseGear && gear < totalGears)
        StartTask(ChangingGear(gear));
}

Task VCT_CarControllerV3::ChangingGear(int gear) {
    changingGear = true;
    if (VCT_Settings::Instance().useTelemetry)
        Log::Info(fmt::format("Shifted to: {}", gear));
    PlayGearShiftSound();

    // Leaving gear 0 for second or for reverse takes no delay.
    const float gearShiftingDelayLocal = currentGear == 0 && gear != 0 && gear <= 1 ? 0.f : gearShiftingDelay;
    co_await WaitSeconds{gearShiftingDelayLocal};
    // Reverse becomes gear 0 here, and `direction` alone tells it from first.
    currentGear = Clamp(gear, 0, totalGears - 1);
    direction = gear == ReverseGear ? -1 : 1;
    changingGear = false;
}

void VCT_CarControllerV3::Clutch() {
    // Idle throttle fades as the revs near the minimum. At rest with default values they settle
    // near 885 rpm, where 7700 × (1 - 0.885) gives about the same again.
    idleInput = engineRunning ? Lerp(1.f, 0.f, engineRPM / minEngineRPM) : 0.f;

    float target = changingGear ? 1.f : 0.f;
    if (currentGear == 0) {
        const float engagedAt = targetSpeedForGear.empty() ? maxSpeedForGear[0] : targetSpeedForGear[0];
        const float rearSpeed = AxleSpeed(*RearLeftWheelCollider, *RearRightWheelCollider);
        const float slipping = Lerp(clutchInertia, 0.f, InverseLerp(0.f, engagedAt, rearSpeed));
        // Without throttle the clutch opens fully, which also covers a gear change, as `_gasInput`
        // is 0 then. At full throttle, halfway to the shift speed, the default slip of 0.25 is
        // down to 0.125.
        target = useClutchMarginAtFirstGear && launched < 0.25f ? 1.f : Lerp(1.f, slipping, _gasInput());
    }
    clutchInput = cutGas || handbrakeInput >= 0.1f || NGear ? 1.f : Clamp01(Lerp(clutchInput, target, Step * 5.f));
}

void VCT_CarControllerV3::RevLimiter() {
    // The gap between the limits keeps the cut from flickering: by default the gas goes at 7350
    // rpm and returns below 7000.
    if (useRevLimiter && engineRPM >= maxEngineRPM * 1.05f)
        cutGas = true;
    else if (engineRPM < maxEngineRPM)
        cutGas = false;
}

void VCT_CarControllerV3::Turbo() {
    if (!useTurbo)
        return;
    // The tenth power keeps pressure low until the pedal or the revs near their maximum: 0.9 of
    // either alone gives about 10 of 30.
    const float pressure = 30.f * Clamp01(std::pow(_gasInput(), 10.f) + std::pow(engineRPM / maxEngineRPM, 10.f));
    turboBoost = Lerp(turboBoost, pressure, Step * 10.f);
    PlayTurboSound();
}

void VCT_CarControllerV3::NOS() {
    if (!useNOS)
        return;
    const bool boosting = boostInput > 1.5f && _gasInput() >= 0.8f && NoS > 5.f;
    if (boosting) {
        NoS -= NoSConsumption * Step;
        NoSRegenerateTime = 0.f;
    } else {
        // Refilling waits for three seconds without boost and runs at two thirds of the rate of
        // use, by default 16.7 percent a second against 25.
        if (NoS < 100.f && NoSRegenerateTime > 3.f)
            NoS = std::min(100.f, NoS + NoSConsumption / 1.5f * Step);
        NoSRegenerateTime += Step;
    }
    PlayNitrousSound(boosting);
}

}  // namespace QOR::ZEPHON
