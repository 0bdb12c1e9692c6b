#include "engine/physics/Rigidbody.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/traffic/KVTrafficAI.h"
#include "game/driving/traffic/KVTrafficSpawner.h"
#include "game/driving/traffic/QORInputGetTrafficAILow.h"

namespace QOR::ZEPHON {

using namespace Engine;
using ObstacleKind = KVNavigation::Obstacle::Kind;

namespace {

constexpr float Deceleration = 0.4f * 9.81f;  ///< m/s² that a driver plans with.
constexpr float FirmDeceleration = 5.5f;      ///< m/s² that a driver accepts so as not to run a light.
constexpr float GlideAcceleration = 2.5f;
constexpr float StandingSpeed = 0.3f;
/// A car that is pushed farther off its line than this would drive on road that it does not hold.
constexpr float MostOffLine = 2.5f;
/// Seconds after which a car that is held up by anything but the player gives up its place.
constexpr float LongestStall = 90.f;

float SpeedToStopWithin(float metres) {
    return metres > 0.1f ? std::sqrt(2.f * Deceleration * metres) : 0.f;
}

}  // namespace

void KVTrafficAI::HandleFixedUpdate() {
    // Before the step's contacts, which tell only how fast the two cars closed, not which of them drove into which.
    m_velocityBeforeStep = m_body && !m_body->IsKinematic() ? m_body->Velocity() : Vec3{};
    if (!simplePhysics && std::exchange(m_decidedInFrame, Time::FrameCount()) != Time::FrameCount())
        Decide(float(Time::GameTime() - m_decidedAt));
}

// A gliding car is moved directly, so it has to be moved in every frame to look smooth.
void KVTrafficAI::HandleUpdate() {
    if (simplePhysics && Time::DeltaTime() > 0.f)
        Decide(Time::DeltaTime());
}

void KVTrafficAI::Decide(float elapsed) {
    m_decidedAt = Time::GameTime();
    elapsed = Clamp(elapsed, 0.f, Time::MaxDeltaTime);
    if (!m_navigation || !m_navigation->IsPlaced())
        return;
    UpdateCarSpeed.Raise(m_speed);

    const KVNavigation::Obstacle obstacle = HoldRoad();
    if (obstacle.kind == ObstacleKind::EndOfRoad && m_navigation->HeldAhead() < lengthMargin + 1.f)
        return GetSceneObject().SetActive(false);
    Steer();
    const std::optional<float> playerGap = WatchForPlayer();
    ConsiderSidestep(obstacle, playerGap);

    const float room = std::min(m_navigation->HeldAhead(), playerGap.value_or(m_navigation->HeldAhead()));
    MAXSPEED = std::min({m_navigation->currentMaxSpeed / KmhPerMetrePerSecond,
                         m_navigation->CorneringSpeed(Deceleration * 0.6f), SpeedToStopWithin(room - lengthMargin)});
    if (crashed || Time::GameTime() < m_stoppedUntil)
        MAXSPEED = 0.f;
    if (simplePhysics)
        WorkGlidingPedals(elapsed);
    else
        WorkPedals(room, elapsed);

    m_stalledFor = m_speed < StandingSpeed && !playerGap ? m_stalledFor + elapsed : 0.f;
    CheckOverturned(elapsed);
    Indicate(m_navigation->NextTurn());
    OnUpdateAI.Raise(steering, brake, throttle, m_speed, isUpSideDown, targetPoint, playerDetected);
}

float KVTrafficAI::StoppingDistance() const {
    return m_speed * m_speed / (2.f * Deceleration);
}

KVNavigation::Obstacle KVTrafficAI::HoldRoad() {
    if (m_navigation->Advance(GetTransform().Position()) > MostOffLine)
        crashed = true;
    if (crashed) {
        m_navigation->ReleaseBeyond(StoppingDistance());
        return {};
    }
    m_navigation->YieldToClosedPoints(m_speed * m_speed / (2.f * FirmDeceleration));
    const float lookAhead = StoppingDistance() + lengthMargin + carDepth * 0.5f;
    return m_navigation->ReservePoints({
        .points = minBrakingDistRoadblock + reservePointDistanceMultiplier * std::max(lookAhead, carDepth),
        .junctions = std::max(minConnectorRequestDistance, lookAhead + minBrakingDistRoadblock),
        .standing = m_speed < StandingSpeed,
    });
}

void KVTrafficAI::Steer() {
    const float lookAhead = LOOKAHEAD_CONST + m_speed * LOOKAHEAD_FACTOR * Clamp(m_speed / 150.f, 0.1f, 1.f);
    targetPoint = m_navigation->PointAhead(lookAhead) + GetTransform().Right() * m_laneOffset;
    const Vec3 seen = GetTransform().InverseTransformDirection(targetPoint - GetTransform().Position());
    steering = seen.x / std::hypot(seen.x, std::max(seen.z, 2.f));
}

void KVTrafficAI::ConsiderSidestep(const KVNavigation::Obstacle& obstacle, std::optional<float> playerGap) {
    constexpr float PlayerLength = 6.f;
    constexpr float RetryAfter = 0.25f;
    const float wanted = m_navigation->currentMaxSpeed / KmhPerMetrePerSecond;
    const bool behindSlowCar = obstacle.kind == ObstacleKind::Car && obstacle.car->Speed() < wanted * 0.7f;
    const bool blocked =
        playerGap || obstacle.kind == ObstacleKind::RoadBlock || (obstacle.car && obstacle.car->crashed);
    const float gap = playerGap.value_or(m_navigation->HeldAhead());
    // A manoeuvre that starts too early would not fit into the lane.
    const bool inRange = gap >= minDistanceToOvertake &&
                         gap <= std::max(1.5f * minDistanceToOvertake, StoppingDistance() + minDistanceToOvertake);
    if (crashed || !(blocked || behindSlowCar) || !inRange || Time::GameTime() < m_nextSidestep)
        return;
    const bool done = m_navigation->Sidestep(gap, playerGap ? PlayerLength : 0.f, blocked);
    m_nextSidestep = Time::GameTime() + (done ? timerForChangeLane : RetryAfter);
}

void KVTrafficAI::WorkPedals(float room, float elapsed) {
    const bool mustStop = MAXSPEED == 0.f || m_speed * m_speed > 2.f * FirmDeceleration * (room - 0.5f);
    brake = mustStop ? 1.f : Clamp01((m_speed - MAXSPEED) / 5.f);
    const float wanted = brake > 0.f ? 0.f : Clamp01((MAXSPEED - m_speed) / 2.f);
    throttle = MoveTowards(throttle, wanted, elapsed / (wanted > throttle ? throttleTime : throttleReleasetime));
}

void KVTrafficAI::WorkGlidingPedals(float elapsed) {
    m_releasedFor = MAXSPEED > 0.f ? m_releasedFor + elapsed : 0.f;
    const float change = m_releasedFor >= waitBeforeMovingAgain ? elapsed : -elapsed;
    throttle = Clamp01(throttle + change);
    brake = Clamp01(brake - change);
    // Nothing else slows a gliding car, so the throttle alone keeps it to what a real one could do.
    if (simplePhysicsBehaviour) {
        const float allowed = std::min(MAXSPEED, m_speed + GlideAcceleration * elapsed);
        throttle = std::min(throttle, simplePhysicsBehaviour->ThrottleToGlideAt(allowed, brake));
    }
}

void KVTrafficAI::CheckOverturned(float elapsed) {
    const Vec3 angles = GetTransform().LocalEulerAngles();
    const auto tipped = [](float degrees) { return degrees > 60.f && degrees < 310.f; };
    isUpSideDown = crashed || tipped(angles.x) || tipped(angles.z);
    m_overturnedFor = isUpSideDown ? m_overturnedFor + elapsed : 0.f;
    forcedRespawn =
        m_stalledFor > LongestStall || (isUpSideDown && m_overturnedFor > KVTrafficSpawner::RespawnUpSideDownTime());
}

}  // namespace QOR::ZEPHON
