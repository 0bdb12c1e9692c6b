// A traffic car's life and senses. Its decisions are in KVTrafficAIDriving.cpp.
#include "game/driving/traffic/KVTrafficAI.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/traffic/QORInputGetTrafficAILow.h"
#include "game/driving/traffic/TrafficRandom.h"

namespace QOR::ZEPHON {

using namespace Engine;

// Prepares a car, switches it on and off between trips, and gathers what it senses. Trigger events
// keep `m_players` up to date, and `WatchForPlayer` turns that list into a distance and, if the
// player is in the way, a complaint. Collisions set `crashed` and `rammed`, which stay set until
// `Enable` clears them. In simple physics the sensor is off and no player is reported.
void KVTrafficAI::HandleCreated() {
    m_navigation = GetComponent<KVNavigation>();
    m_bodies = GetComponentsInChildren<Rigidbody>();
    m_body = GetComponent<Rigidbody>();
    if (!simplePhysicsBehaviour)
        simplePhysicsBehaviour = GetComponent<QORInputGetTrafficAILow>();
    m_laneOffset = TrafficRandom().Range(myLaneOffsetMin, myLaneOffsetMax);
    lengthMargin = TrafficRandom().Range(lengthMarginMin, lengthMarginMax);
    // Must come before the sensor is made, which is placed and sized by the car's measures.
    MeasureSize();
    CreatePlayerSensor();
}

// World bounds follow the axes of the world, so the car is put at the origin unturned while they
// are read, then set back. Triggers are left out, as they are not part of the body. Bounds from -2
// to 2.5 along z give a depth of 5.
void KVTrafficAI::MeasureSize() {
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    transform.SetPositionAndRotation({}, {});
    Bounds bounds;
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>())
        if (!collider->IsTrigger())
            bounds.Encapsulate(collider->WorldBounds());
    transform.SetPositionAndRotation(position, rotation);

    carWidth = bounds.Size().x;
    carHeight = bounds.Size().y;
    // Overhangs differ, and the longer one decides what the car needs on either side of its origin.
    carDepth = bounds.IsEmpty() ? 0.f : 2.f * std::max(bounds.max.z, -bounds.min.z);
}

void KVTrafficAI::CreatePlayerSensor() {
    SceneObject& sensor = SceneObject::Create("PlayerSensor", &GetTransform());
    // Falls back on layer 0 when the lookup gives a negative number.
    sensor.SetLayer(std::max(0, LayerNamed("Triggers")));
    // The pivot is at the nose, 1 m up, and the box starts there and reaches forward, so turning
    // the sensor swings it about the nose.
    sensor.GetTransform().SetLocalPosition({0.f, 1.f, carDepth * 0.5f});
    playerSensor = sensor.AddComponent<BoxCollider>([this](BoxCollider& box) {
        box.SetTrigger(true);
        box.SetSize({carWidth * playerSensorWidthMultiplier, 2.f, minPlayerSensorLenght});
        box.SetCenter({0.f, 0.f, minPlayerSensorLenght * 0.5f});
        box.SetEnabled(!simplePhysics);
    });
}

void KVTrafficAI::Enable(bool enable) {
    // Everything left from the last trip is wiped, whether the car is being switched on or off.
    crashed = rammed = forcedRespawn = isUpSideDown = playerDetected = false;
    steering = throttle = brake = m_speed = 0.f;
    m_velocityBeforeStep = {};
    m_overturnedFor = m_stalledFor = m_releasedFor = 0.f;
    m_decidedAt = Time::GameTime();
    m_players.clear();
    Indicate(KVLaneConnector::Direction::Straight);
    // Sent before the object is deactivated, so that listeners on it get the zeroed controls while
    // still active.
    if (!enable)
        OnUpdateAI.Raise(0.f, 0.f, 0.f, 0.f, false, Vec3{}, false);

    GetSceneObject().SetActive(enable);
    for (const Ref<Rigidbody>& body : m_bodies) {
        body->SetConstraints(enable ? RigidbodyConstraints::None() : RigidbodyConstraints::FreezeAll());
        if (enable && !body->IsKinematic()) {
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
    }
}

void KVTrafficAI::UseSimplePhysics(bool simple) {
    // Without a change nothing may happen, or the throttle below would be worked out again.
    if (std::exchange(simplePhysics, simple) == simple)
        return;
    playerSensor->SetEnabled(!simple);
    // Players noticed before the switch must not linger in the list while the sensor is off.
    m_players.clear();
    if (!simplePhysicsBehaviour)
        return;
    simplePhysicsBehaviour->ChangeToBasicPhysics(simple, MAXSPEED == 0.f);
    // With a speed of 10 and a linear speed of 20 the throttle becomes 0.5, so the car carries on
    // at the pace it had.
    if (simple) {
        // A gliding car's throttle is its speed.
        throttle = Clamp01(m_speed / simplePhysicsBehaviour->basicPhysicsLinearSpeed);
        brake = 0.f;
        m_releasedFor = waitBeforeMovingAgain;
    }
}

// Replaces the end of any earlier stop, even with a sooner one.
void KVTrafficAI::StopFor(float seconds) {
    m_stoppedUntil = Time::GameTime() + seconds;
}

// The sensor goes on listing players meanwhile; `WatchForPlayer` just does not report them.
void KVTrafficAI::IgnorePlayerFor(float seconds) {
    m_blindUntil = Time::GameTime() + seconds;
}

void KVTrafficAI::HandleTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    // The tag may be on the collider's own object or on that of its body, so parts of a player's
    // car count too. Each collider is listed once.
    const bool isPlayer =
        other.GetSceneObject().Tag() == playerTag || (body && body->GetSceneObject().Tag() == playerTag);
    if (isPlayer && std::ranges::find(m_players, Ref{&other}) == m_players.end())
        m_players.emplace_back(other);
}

void KVTrafficAI::HandleTriggerExit(Collider& other) {
    std::erase(m_players, Ref{&other});
}

void KVTrafficAI::HandleCollisionEnter(const Collision& collision) {
    constexpr float CrashSpeed = 5.f;
    constexpr float LightestVehicle = 300.f;
    // Walls and other things without a body, light bodies, and impacts of up to 5 m/s do not count
    // as a crash.
    if (!collision.rigidbody || collision.rigidbody->Mass() < LightestVehicle ||
        glm::length(collision.relativeVelocity) <= CrashSpeed)
        return;
    crashed = true;
    // The normal points out of the other car towards this one: a car that drives into this one closes along it with
    // its own speed. A lorry that drives into a standing car closes on it as fast, but is not rammed by it: its wheels
    // are sound, and it carries its speed on into the car it struck.
    const Vec3 otherVelocity = collision.relativeVelocity + m_velocityBeforeStep;
    // Adding the car's velocity from before the step leaves the other one's. Struck by a car at 8
    // m/s along the normal, this car is rammed. Driving at 10 into a standing one leaves 0, which
    // is a crash but no ramming.
    for (const ContactPoint& contact : collision.contacts)
        rammed = rammed || glm::dot(otherVelocity, contact.normal) > CrashSpeed;
}

/// The metres between the car's nose and the nearest player in the sensor.
std::optional<float> KVTrafficAI::WatchForPlayer() {
    playerDetected = false;
    if (simplePhysics)
        return std::nullopt;

    // The sensor looks into the bend: a steering of 0.5 turns it by 22.5 degrees.
    playerSensor->GetTransform().SetLocalEulerAngles({0.f, steering * 45.f, 0.f});
    if (!staticPlayerSensorLenght) {
        // In steps, since every new size is a new shape to the physics.
        constexpr float Step = 3.f;
        // Stopping in 10 m with a margin of 1 and half a depth of 2 gives 13, which with a
        // multiplier of 1 is rounded up to 15.
        const float wanted = (StoppingDistance() + lengthMargin + carDepth * 0.5f) * playerSensorLengthMultiplier;
        const float length = std::max(minPlayerSensorLenght, std::ceil(wanted / Step) * Step);
        playerSensor->SetSize({playerSensor->Size().x, playerSensor->Size().y, length});
        playerSensor->SetCenter({0.f, 0.f, length * 0.5f});
    }

    // A player that was destroyed or switched off is dropped here, without relying on an exit
    // event.
    std::erase_if(m_players, [](const Ref<Collider>& player) { return !player || !player->IsActiveAndEnabled(); });
    if (m_players.empty() || Time::GameTime() < m_blindUntil)
        return std::nullopt;
    const Vec3 nose = playerSensor->GetTransform().Position();
    const auto gapTo = [&nose](const Ref<Collider>& player) {
        return glm::distance(nose, player->WorldBounds().ClosestPoint(nose));
    };
    const Ref<Collider>& nearest = *std::ranges::min_element(m_players, {}, gapTo);

    const Vec3 centre = GetTransform().Position() + Axis::Up;
    // Sweeps a body about as wide as the car towards its target point, level with the ground. The
    // result decides only about the complaint; the gap is returned either way.
    const bool inTheWay =
        Physics::CapsuleCast(centre, centre + Axis::Up * 0.1f, std::max(0.7f, carWidth * 0.5f),
                             ProjectOnPlane(targetPoint - centre, Axis::Up), playerSensor->Size().z + carDepth,
                             LayerMask::Of(nearest->GetSceneObject().GetLayer()))
            .has_value();
    // Below 0.5 the two headings differ by more than 60 degrees, so a player going the same way
    // draws no complaint.
    if (inTheWay && glm::dot(GetTransform().Forward(), nearest->GetTransform().Forward()) < 0.5f)
        ComplainAboutPlayer();
    return gapTo(nearest);
}

void KVTrafficAI::ComplainAboutPlayer() {
    // Set before the pause is tested, so the flag holds even when the driver keeps quiet.
    playerDetected = true;
    if (Time::GameTime() < m_nextComplaint)
        return;
    m_nextComplaint = Time::GameTime() + Random().Range(0.2f, 0.5f);
    if (const auto source = GetComponent<AudioSource>();
        source && !source->IsPlaying() && !playerDetectedSounds.empty()) {
        source->clip = Random().Pick(playerDetectedSounds);
        source->Play();
    }
    if (const auto animator = GetComponentInChildren<Animator>(); animator && !playerDetectedAnimatorStates.empty())
        animator->Play(Random().Pick(playerDetectedAnimatorStates));
}

void KVTrafficAI::Indicate(KVLaneConnector::Direction turn) {
    if (std::exchange(m_indicated, turn) == turn)
        return;
    // Both events are raised on every change, so going from left to right also switches the left
    // one off.
    OnTurnLeft.Raise(turn == KVLaneConnector::Direction::Left);
    OnTurnRight.Raise(turn == KVLaneConnector::Direction::Right);
}

}  // namespace QOR::ZEPHON
