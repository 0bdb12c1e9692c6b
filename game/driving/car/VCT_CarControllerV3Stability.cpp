#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/car/VCT_WheelCollider.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

constexpr float Step = Time::FixedDeltaTime;
// The km/h per second over which traction control gives a car on full lock its drive back as it loses speed, and the
// seconds over which the speed's rise and fall is read: from one step to the next it shakes with the drive itself.
constexpr float SpeedLossThatKeepsTheDrive = 2.5f, SpeedGainSmoothing = 0.4f;
// The power, in W per kg, with which a car on full lock holds its speed; one short of it loses up to this many more
// km/h a second before the drive comes back, in proportion to how far it is short.
constexpr float PowerThatHoldsTheSpeed = 330.f, LossShortOfPower = 5.5f;
// The front's slide, in units of its peak slip, from which a car on lock is kept from gaining speed, and the km/h a
// second of loss from which that leaves the drive alone: at no loss it is cut fully.
constexpr float FrontAtItsLimitFrom = 0.5f, GainThatCutsTheDrive = 1.f;
// The slide, in units of the slip where the tyres' sideways grip peaks, from which the front's cuts the drive. The lock
// holds the front just past its peak, so the cut begins a little short of it, while the tyres still build their slip.
constexpr float FrontSlideCutFrom = 0.8f;

// A drift that the handbrake starts, held on the throttle. Below this speed or slide there is none to hold.
constexpr float LeastDriftKmh = 30.f, LeastDriftAngle = 4.f;
// How a car holds a drift comes from its own figures. The slide that full counter-steer holds is this many degrees
// for each unit of the front's peak sideways grip over the rear's, so a tail that grips less than the nose holds a
// wider slide, and a few more for each N m per kg that the drive puts through the rear, which pushes the tail out.
constexpr float HeldDriftPerBalance = 36.f, HeldDriftPerPush = 2.5f;
// Before the first counter-steer the tail swings out this much wider; between taps, past where the last one caught it,
// by a few degrees and more on a car whose drive pushes the tail.
constexpr float FreeDriftMargin = 6.f, DriftSwing = 4.f, DriftSwingPerPush = 0.8f;
// Degrees a second by which the nose turns for each degree the slide is short of those, and how quickly it does so,
// for a car of this mass; a heavier one swings more slowly.
constexpr float DriftGain = 3.f, DriftResponse = 15.f, DriftMass = 1400.f;
// Seconds that a drift keeps between two taps of counter-steer, and how fast it then gives the rear its grip back:
// slowly once the player lets go of the steering, at once when they lift off the throttle or the slide is over.
constexpr float DriftPause = 0.25f, DriftFade = 3.f, DriftEnd = 9.f;
// Radians by which a car's travel can turn between two steps of the helpers.
constexpr float MostTravelTurn = 0.3f;

// The turn-in is damped only up to this slide, past which the car slides rather than turns in, and from the first of
// these speeds, fully from the second: a slow, tight turn swings round on the lock.
constexpr float TurnInSlideMost = 10.f, TurnInDampingFromKmh = 50.f, TurnInDampingFullKmh = 70.f;

// The speeds in a bend up to which a rear-driven car floored on lock is let step out fully, and from which not at all.
// The tail is out past this many degrees.
constexpr float PowerOversteerFullKmh = 60.f, PowerOversteerTillKmh = 80.f, PowerOversteerOut = 8.f;
// The slide up to which the tail is let out in full, and from which traction control reins the wheelspin in as usual:
// past it the tail would swing on by itself.
constexpr float PowerOversteerMost = 15.f, PowerOversteerNone = 22.f;
// Seconds after the wheels come off lock for which the tail is let hang out, and by which the rear has its grip back:
// with the wheels straight the car eases out of the slide rather than spinning on.
constexpr float PowerOversteerHang = 0.35f, PowerOversteerLetGo = 0.5f;

struct DriftManners {
    float held, free, swing, gain, response;
};

DriftManners MannersOf(const VCT_CarControllerV3& car) {
    using enum VCT_CarControllerV3::WheelType;
    const float rearShare = car._wheelTypeChoise == RWD      ? 1.f
                            : car._wheelTypeChoise == AWD    ? 0.5f
                            : car._wheelTypeChoise == BIASED ? car.biasedWheelTorque / 100.f
                                                             : 0.f;
    const float mass = std::max(car.rigid->Mass(), 1.f);
    // Each layout gives its driven wheels twice the engine's torque between them.
    const float push = rearShare * 2.f * car.engineTorque / mass;
    const auto peak = [](const VCT_WheelCollider& wheel) {
        return wheel.wheelCollider->sidewaysFriction.extremumValue;
    };
    const float balance = peak(*car.FrontLeftWheelCollider) / std::max(peak(*car.RearLeftWheelCollider), 1e-3f);
    const float held = HeldDriftPerBalance * balance + HeldDriftPerPush * push;
    const float lightness = DriftMass / mass;
    return {held, held + FreeDriftMargin, DriftSwing + DriftSwingPerPush * push, DriftGain * lightness,
            DriftResponse * lightness};
}

float SlideDegrees(const Vec3& localVelocity) {
    return localVelocity.z > 0.f ? std::atan2(localVelocity.x, localVelocity.z) * RadToDeg : 0.f;
}

/// 0 when the suspension is fully pressed together, 1 when it hangs free.
float SuspensionTravel(const WheelCollider& wheel) {
    if (!wheel.IsGrounded())
        return 1.f;
    const float depth = -wheel.GetTransform().InverseTransformPoint(wheel.GroundHit().point).y;
    return (depth - wheel.radius) / wheel.suspensionDistance;
}

float SidewaysSlip(const VCT_WheelCollider& wheel) {
    return wheel.wheelCollider->GroundHit().sidewaysSlip;
}

// Counter-steer is the wheels turned towards the side that the tail slides to.
bool CounterSteering(float steer, float slide) {
    return steer * slide > 0.f && std::abs(slide) > LeastDriftAngle;
}

}  // namespace

void VCT_CarControllerV3::AntiRollBars() {
    AntiRollBar(*FrontLeftWheelCollider, *FrontRightWheelCollider, antiRollFrontHorizontal);
    AntiRollBar(*RearLeftWheelCollider, *RearRightWheelCollider, antiRollRearHorizontal);
    AntiRollBar(*FrontLeftWheelCollider, *RearLeftWheelCollider, antiRollVertical);
    AntiRollBar(*FrontRightWheelCollider, *RearRightWheelCollider, antiRollVertical);
}

void VCT_CarControllerV3::AntiRollBar(const VCT_WheelCollider& first, const VCT_WheelCollider& second,
                                      float strength) const {
    const auto push = [this](const WheelCollider& wheel, float force) {
        if (wheel.IsGrounded())
            rigid->AddForceAtPosition(wheel.GetTransform().Up() * force, wheel.GetTransform().Position());
    };
    const float force = (SuspensionTravel(*first.wheelCollider) - SuspensionTravel(*second.wheelCollider)) * strength;
    push(*first.wheelCollider, -force);
    push(*second.wheelCollider, force);
}

void VCT_CarControllerV3::DriftVariables() {
    const float slip = SidewaysSlip(*RearRightWheelCollider);
    driftAngle = speed > 1.f && driftingNow ? slip * 0.75f : 0.f;
    driftingNow = std::abs(slip) > 0.25f;
}

// The handbrake swings the tail out; while the player keeps the throttle down and steers into the slide, even in
// taps and with the handbrake still pulled, the rear keeps the looseness that the handbrake gave it and the nose
// follows the travel at the slide that the steering and the car ask for. Letting go of the steering ends it, and the
// car straightens; a handbrake held without counter-steer is left to spin the car.
void VCT_CarControllerV3::HoldDrift() {
    const float slide = SlideDegrees(rigid->LocalVelocity());
    const Vec3 velocity = rigid->Velocity();
    const float heading = std::atan2(velocity.x, velocity.z);
    const double now = Time::GameTime();
    const auto elapsed = static_cast<float>(now - std::exchange(m_driftClock, now));
    const float headingBefore = std::exchange(m_driftHeading, heading);
    // A larger turn of the travel from one step to the next is a car put somewhere else.
    const float turned = std::remainder(heading - headingBefore, 2.f * Pi);
    const bool followed = elapsed > 0.f && elapsed < 0.2f && std::abs(turned) < MostTravelTurn;
    const float travelTurn = followed ? turned / elapsed : 0.f;
    m_travelTurn = travelTurn;
    m_helpedAgo = followed ? elapsed : 0.f;
    m_holdingDrift = false;

    const bool sliding = speed > LeastDriftKmh && std::abs(slide) > LeastDriftAngle;
    const bool pulled = handbrakeInput > 0.1f;
    const float counterSteer = _steerInput * slide > 0.f ? std::abs(_steerInput) : 0.f;
    if (sliding && pulled) {
        driftHold = std::max(driftHold, handbrakeInput);
        if (counterSteer <= 0.f || gasInput < 0.5f) {
            m_sinceCounterSteer = 0.f;
            m_caughtAt = 0.f;
            return;
        }
    }
    // The pedal, not the drive: a gear change under way does not end the drift.
    if (!sliding || gasInput < 0.5f) {
        driftHold = MoveTowards(driftHold, 0.f, elapsed * DriftEnd);
        return;
    }
    m_sinceCounterSteer = counterSteer > 0.f ? 0.f : m_sinceCounterSteer + elapsed;
    if (counterSteer > 0.f)
        m_caughtAt = std::abs(slide);
    // Let go, the nose comes back to the travel while the rear gets its grip back.
    const bool letGo = m_sinceCounterSteer > DriftPause;
    if (letGo)
        driftHold = MoveTowards(driftHold, 0.f, elapsed * DriftFade);
    if (driftHold <= 0.f)
        return;
    const DriftManners manners = MannersOf(*this);
    // Between taps the tail swings out again, but only a little wider than where the last one caught it.
    const float free = m_caughtAt > 0.f ? std::min(manners.free, m_caughtAt + manners.swing) : manners.free;
    const float wanted = letGo ? 0.f : Lerp(free, manners.held, counterSteer);
    const float yaw = travelTurn - glm::sign(slide) * manners.gain * (wanted - std::abs(slide)) * DegToRad;
    const float turn = (yaw - rigid->AngularVelocity().y) * Clamp01(elapsed * manners.response) * driftHold;
    rigid->AddTorque(Axis::Up * turn, ForceMode::VelocityChange);
    m_holdingDrift = true;
}

void VCT_CarControllerV3::SteerHelper() {
    if (CreateDirectionMarkers())
        return;
    HoldDrift();
    if (carTypeForAssistances == CarTypeForAsistance::RearWheelDrive)
        QOr_SteerHelper_RearWheelDrive();
    else if (carTypeForAssistances == CarTypeForAsistance::AllWheelDrive)
        QOr_SteerHelper_AllWheelDrive();
    else
        QOr_SteerHelper_Generic();
    DampTurnIn();
}

void VCT_CarControllerV3::DampTurnIn() {
    if (turnInDamping <= 0.f || handbrakeInput > 0.1f || driftHold > 0.f || PowerOversteerNow() > 0.f ||
        groundedWheels < std::ssize(m_allWheels))
        return;
    const float slide = SlideDegrees(rigid->LocalVelocity());
    if (std::abs(slide) > TurnInSlideMost || CounterSteering(steerInput, slide) || CounterSteering(_steerInput, slide))
        return;
    // Radians a second by which the nose turns faster than the travel: with the nose inside it, the slide grows.
    const float swing = rigid->AngularVelocity().y - m_travelTurn;
    // Only the swing that the steering starts: a blow, or the tail let go, is left alone.
    if (swing * slide >= 0.f || swing * _steerInput <= 0.f)
        return;
    const float atSpeed = InverseLerp(TurnInDampingFromKmh, TurnInDampingFullKmh, speed);
    rigid->AddTorque(Axis::Up * (-swing * Clamp01(m_helpedAgo * turnInDamping) * atSpeed), ForceMode::VelocityChange);
}

bool VCT_CarControllerV3::CreateDirectionMarkers() {
    if (steeringDirection && velocityDirection)
        return false;
    const auto create = [this](Node& marker, const char* name) {
        if (!marker) {
            marker = SceneObject::Create(name, &GetTransform()).GetTransform();
            marker->SetLocalScale({0.1f, 0.1f, 3.f});
        }
    };
    create(steeringDirection, "Steering Direction");
    create(velocityDirection, "Velocity Direction");
    return true;
}

// Nudges the yaw rate towards three degrees a second for each degree of steering. False when no help is due.
bool VCT_CarControllerV3::HelpYaw(float leftTurnBoost) {
    // The sum starts from the last average, so the value lags, and it piles up in the air: help returns gradually.
    for (const Wheel& wheel : m_allWheels) {
        averageSlip += wheel->totalSlip;
        if (!wheel->wheelCollider->IsGrounded())
            return false;
    }
    averageSlip /= static_cast<float>(m_allWheels.size());
    if (averageSlip > maxSlipForSteerHelp)
        return false;
    const float relativeSlip = InverseLerp(0.f, maxSlipForSteerHelp, averageSlip);
    float strength = steerHelperAngularVelStrength * (1.f - limitSteerHelperBySlip.Evaluate(relativeSlip));

    const Vec3 velocity = rigid->LocalVelocity();
    const float wheelAngle = FrontLeftWheelCollider->wheelCollider->steerAngle;
    const float velocityAngle =
        rigid->AngularVelocity().y * Clamp((velocity.z + velocity.x) * 0.5f, -1.f, 1.f) * RadToDeg;
    const Quat turning = Slerp(velocityDirection->LocalRotation(),
                               AngleAxis(Clamp(velocityAngle / 3.f, -45.f, 45.f), Axis::Up), Step * 20.f);
    const Quat steering = AngleAxis(wheelAngle, Axis::Up);
    velocityDirection->SetLocalRotation(turning);
    steeringDirection->SetLocalRotation(steering);

    if (wheelAngle < 0.f)
        strength *= 1.f + leftTurnBoost;
    // A drift held on the throttle has its own help, which this one would fight.
    if (handbrakeInput <= 0.1f || m_holdingDrift)
        strength *= 1.f - driftHold;
    strength *= 1.f - PowerOversteerNow();
    const float shortfall = (steering.y > turning.y ? 1.f : -1.f) * Angle(steering, turning);
    rigid->AddRelativeTorque(Axis::Up * (strength * shortfall * Clamp(velocity.z, -10.f, 10.f) / 500.f),
                             ForceMode::VelocityChange);
    return true;
}

void VCT_CarControllerV3::QOr_SteerHelper_Generic() {
    if (!HelpYaw(0.f))
        return;
    const Vec3 velocity = rigid->Velocity();
    rigid->SetVelocity(Lerp(Normalized(velocity), GetTransform().Forward(), Step * steerHelperLinearVelStrength) *
                       glm::length(velocity));
}

void VCT_CarControllerV3::QOr_SteerHelper_RearWheelDrive() {
    if (!HelpYaw(rearWheelDriveSteerFixer))
        return;
    // A larger change is the wrap at north, or a teleport.
    const float yaw = GetTransform().EulerAngles().y;
    if (const float turned = yaw - std::exchange(oldRotation, yaw); std::abs(turned) < 10.f)
        rigid->SetVelocity(
            AngleAxis(turned * steerHelperLinearVelStrength * 0.5f * (1.f - PowerOversteerNow()), Axis::Up) *
            rigid->Velocity());
}

void VCT_CarControllerV3::QOr_SteerHelper_AllWheelDrive() {
    if (!FrontLeftWheelCollider->wheelCollider->IsGrounded() || !FrontRightWheelCollider->wheelCollider->IsGrounded())
        return;
    const float currentSteerAngle = FrontLeftWheelCollider->wheelCollider->steerAngle;
    const float wheelSteerAngle = Lerp(std::exchange(_previousSteerAngle, currentSteerAngle), currentSteerAngle, Step);
    if (speed < 1.f)
        return;
    if (wheelSteerAngle == 0.f && groundedWheels * 2 > std::ssize(m_allWheels))
        rigid->SetAngularVelocity(Lerp(rigid->AngularVelocity(), Vec3{}, Step * steeringStraighterConstant));
    allWheelDrive_CounterSteerginPercentage = InverseLerp(maxspeed, 0.f, speed);

    const Vec3 local = rigid->LocalVelocity();
    const Vec2 travel{local.x, local.z};
    const float slideAngle = Angle(travel, Vec2{0.f, 1.f});
    if (slideAngle <= 5.f || slideAngle >= maxDriftAngle)
        return;

    // Turn in while the wheels point away from the travel, but less the more the tail slides and the faster it goes.
    const Vec2 wheelDirection{std::sin(wheelSteerAngle * DegToRad), std::cos(wheelSteerAngle * DegToRad)};
    const float tailSlip =
        0.5f * (RearLeftWheelCollider->wheelSlipAmountSideways + RearRightWheelCollider->wheelSlipAmountSideways);
    float urge = InverseLerp(0.f, maxDifAngle, Angle(travel, wheelDirection)) -
                 InverseLerp(0.f, maxSlipForSteerHelp, tailSlip) - InverseLerp(0.f, maxspeed * 10.f, speed);
    // Wheels steered into the slide are a player holding it: the help may straighten the car, never spin it further.
    if (wheelSteerAngle * travel.x > 0.f)
        urge = std::max(urge, 0.f);
    const float strength = Lerp(minSteerHelperAngularVelStrength, maxSteerHelperAngularVelStrength, speed / maxspeed);
    rigid->AddRelativeTorque(Axis::Up * (glm::sign(wheelSteerAngle) * strength * urge), ForceMode::VelocityChange);

    // Bend the travel towards the nose, at a cost in speed that is higher under power.
    const Vec3 heading = Normalized(rigid->Velocity());
    const Vec3 wanted = Normalized(heading + GetTransform().Forward()) * (slideAngle > 90.f ? -1.f : 1.f);
    const float loss = (_gasInput() < 0.3f ? 0.1f : 1.f) * InverseLerp(0.f, maxDriftAngle, slideAngle) / 100.f;
    rigid->SetVelocity(SmoothDamp(heading, wanted, velocityThing, Step * (1.f - steerHelperLinearVelStrength), Step) *
                       (glm::length(travel) * (1.f - loss)));
}

// Front tyres that bite fully while they are steered into a slide would snap the car the other way.
void VCT_CarControllerV3::TractionHelper() {
    const Transform& car = GetTransform();
    const Vec3 travel = Normalized(ProjectOnPlane(rigid->Velocity(), car.Up()));
    const float angle = -std::asin(Clamp(glm::dot(glm::cross(car.Forward(), travel), car.Up()), -1.f, 1.f));
    const float relief = Clamp01(tractionHelperStrength * std::abs(rigid->AngularVelocity().y));
    for (const Wheel& wheel : {FrontLeftWheelCollider, FrontRightWheelCollider})
        wheel->tractionHelpedSidewaysStiffness = angle * wheel->wheelCollider->steerAngle < 0.f ? 1.f - relief : 1.f;
}

float VCT_CarControllerV3::FrontSlideCut() const {
    // How far an axle's tyres slide, in units of the slip where their sideways grip peaks.
    const auto slide = [](const VCT_WheelCollider& left, const VCT_WheelCollider& right) {
        const auto past = [](const VCT_WheelCollider& wheel) {
            return std::abs(SidewaysSlip(wheel)) / std::max(wheel.wheelCollider->sidewaysFriction.extremumSlip, 1e-3f);
        };
        return 0.5f * (past(left) + past(right));
    };
    const float front = slide(*FrontLeftWheelCollider, *FrontRightWheelCollider);
    const float rear = slide(*RearLeftWheelCollider, *RearRightWheelCollider);
    // Where a rear-driven car is let step out under power, it keeps the drive that pushes its tail out.
    const float share = powerOversteer > 0.f ? PowerOversteerNow() / powerOversteer : 0.f;
    // A car that loses speed anyway is not being pushed wide by its drive: the lock alone is more than the tyres use.
    // One with less power is let lose more first, as it has less to spare for the scrub of the turn.
    const float spare = Clamp01(PowerToWeight() / PowerThatHoldsTheSpeed);
    const float allowed = LossShortOfPower * (1.f - spare) * (1.f - share);
    const float losing = Clamp01((-speedGain - allowed) / SpeedLossThatKeepsTheDrive);
    const float pushedWide = Clamp01(TCSFrontSlideStrength * (front - std::max(rear, FrontSlideCutFrom)));
    // Where that does not cut it, while the front turns in towards its limit or the tail is out as well, the drive
    // is cut as the car would gain speed.
    const float gaining = (1.f - pushedWide) * InverseLerp(FrontAtItsLimitFrom, FrontSlideCutFrom, front) *
                          Clamp01(speedGain / GainThatCutsTheDrive + 1.f) * (1.f - share);
    const float atSpeed = InverseLerp(TCSFrontSlideFromKmh, TCSFrontSlideFullKmh, speed);
    return std::max(pushedWide * (1.f - losing), gaining) * atSpeed;
}

float VCT_CarControllerV3::DrivePull(int gear, float kmh) const {
    if (gear < 0 || gear >= std::ssize(engineTorqueCurve))
        return 0.f;
    float force = 0.f;
    for (const Wheel& wheel : m_allWheels)
        if (const auto share = wheel->ShareOfEngineTorque())
            force += engineTorque * *share / std::max(wheel->wheelCollider->radius, 0.1f);
    return force * engineTorqueCurve[gear].Evaluate(kmh) / std::max(rigid->Mass(), 1.f) * 3.6f;
}

void VCT_CarControllerV3::FollowTheLock() {
    const double now = Time::GameTime();
    const float elapsed = m_lockTakenAt >= 0. && now > m_lockTakenAt ? static_cast<float>(now - m_lockTakenAt) : 0.f;
    m_lockTakenAt = now;
    const float slide = SlideDegrees(rigid->LocalVelocity());
    // A counter-steer, even one the wheels have not yet followed, catches the tail for good: it is not let out again
    // until the wheels are back on lock.
    if (CounterSteering(steerInput, slide) || CounterSteering(_steerInput, slide))
        m_offLockFor = std::numeric_limits<float>::infinity();
    else
        m_offLockFor = std::abs(_steerInput) >= 0.9f ? 0.f : m_offLockFor + elapsed;
}

float VCT_CarControllerV3::PowerOversteerNow() const {
    if (powerOversteer <= 0.f || gasInput < 0.5f || handbrakeInput > 0.1f || direction != 1)
        return 0.f;
    const float slide = SlideDegrees(rigid->LocalVelocity());
    if (CounterSteering(steerInput, slide) || CounterSteering(_steerInput, slide))
        return 0.f;
    // Lock starts it; once the tail is out, letting go of the steering leaves it out a moment, then takes it back.
    const float lock = InverseLerp(0.5f, 0.9f, std::abs(_steerInput));
    const float hanging =
        std::abs(slide) > PowerOversteerOut ? InverseLerp(PowerOversteerLetGo, PowerOversteerHang, m_offLockFor) : 0.f;
    const float started =
        std::max(lock, hanging) * InverseLerp(PowerOversteerNone, PowerOversteerMost, std::abs(slide));
    // Only a slow bend, taken in a low gear, has the torque to push the tail out: a faster one stays on its line.
    return powerOversteer * started * InverseLerp(PowerOversteerTillKmh, PowerOversteerFullKmh, speed);
}

void VCT_CarControllerV3::MeasureSpeedGain() {
    const double now = Time::GameTime();
    const float kmh = glm::length(rigid->Velocity()) * 3.6f;
    if (m_speedTakenAt >= 0. && now > m_speedTakenAt) {
        const auto elapsed = static_cast<float>(now - m_speedTakenAt);
        speedGain = Lerp(speedGain, (kmh - speed) / elapsed, elapsed / SpeedGainSmoothing);
    }
    m_speedTakenAt = now;
}

void VCT_CarControllerV3::ESPCheck() {
    frontSlip = SidewaysSlip(*FrontLeftWheelCollider) + SidewaysSlip(*FrontRightWheelCollider);
    rearSlip = SidewaysSlip(*RearLeftWheelCollider) + SidewaysSlip(*RearRightWheelCollider);
    overSteering = std::abs(frontSlip) >= ESPThreshold;
    underSteering = std::abs(rearSlip) >= ESPThreshold;
    ESPAct = overSteering || underSteering;
}

}  // namespace QOR::ZEPHON
