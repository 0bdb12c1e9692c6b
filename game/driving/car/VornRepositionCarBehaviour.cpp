#include "game/driving/car/VornRepositionCarBehaviour.h"

#include "engine/physics/Physics.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

struct ReSpawnEnabled : Event<bool> {};

/// Metres above and below the car within which the simple respawn looks for the ground (above its roof when it lies
/// on it, below the trees' crowns), and by which it lifts a car that has none.
constexpr float GroundAbove = 1.5f, GroundBelow = 3.f, SimpleLift = 3.f;
/// Metres within which a car that the simple respawn put down counts as not having got away.
constexpr float StuckRadius = 4.f;

}  // namespace

Event<bool>& VornRepositionCarBehaviour::OnResSpawnEnabled() {
    return Service<ReSpawnEnabled>();
}

void VornRepositionCarBehaviour::ResetPoints(ZoneType zone) {
    reSpawnEnabled = false;
    coolDownComplete = true;
    auxTime = checkTime;
    auxCoolDownTime = coolDownTime;
    respawnPoints = {};
    m_lastSimpleRespawn.reset();
    FindSpawnLocation(zone);
}

void VornRepositionCarBehaviour::HandleUpdate() {
    if (!coolDownComplete) {
        auxCoolDownTime -= Time::DeltaTime();
        if (auxCoolDownTime <= 0.f) {
            coolDownComplete = true;
            auxCoolDownTime = coolDownTime;
        }
    }
    auxTime -= Time::DeltaTime();
    if (auxTime <= 0.f) {
        auxTime = checkTime;
        Sample();
    }
}

void VornRepositionCarBehaviour::Sample() {
    if (carController->speed <= minVelocityToRecordPoints)
        return;
    if (AllWheelsGrounded(*carController) && CarRotationIsValid())
        respawnPoints = {ReSpawnPoint{true, GetTransform().Position(), GetTransform().Rotation()}, respawnPoints[0]};
    SetReSpawnEnabled(false);
}

bool VornRepositionCarBehaviour::CarRotationIsValid() const {
    const auto isTilted = [this](float degrees) {
        const float angle = std::fmod(std::abs(degrees), 180.f);
        return angle > maxAllowedAngle && angle < 180.f - maxAllowedAngle;
    };
    const Vec3 angles = GetTransform().LocalEulerAngles();
    return !isTilted(angles.x) || !isTilted(angles.z);
}

void VornRepositionCarBehaviour::HandleLateUpdate() {
    if (carController->speed >= minVelocityToRespawn)
        SetReSpawnEnabled(false);
    else if (respawnPoints[1].validPoint && coolDownComplete)
        SetReSpawnEnabled(true);
}

void VornRepositionCarBehaviour::SetReSpawnEnabled(bool enabled) {
    reSpawnEnabled = enabled;
    OnResSpawnEnabled().Raise(enabled);
}

void VornRepositionCarBehaviour::MoveTo(const ReSpawnPoint& point) {
    if (!point.validPoint)
        return;
    carController->PlaceOnWheels(point.spawnPoint, point.rotation);
}

void VornRepositionCarBehaviour::ReSpawn() {
    if (!reSpawnEnabled || !respawnPoints[1].validPoint)
        return;
    // The newest pose may be the last instant before the crash, so go back one further.
    MoveTo(respawnPoints[1]);
    coolDownComplete = false;
    SetReSpawnEnabled(false);
}

void VornRepositionCarBehaviour::ZEPH1_ReSpawn() {
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const bool stuck = m_lastSimpleRespawn && Time::GameTime() < m_lastSimpleRespawn->first + cooldownForcedRespawn &&
                       glm::distance(position, m_lastSimpleRespawn->second) < StuckRadius;
    if (stuck) {
        LoadSpawnScene();
        MoveTo(SpawnPoint());
        m_lastSimpleRespawn.reset();
        return;
    }
    // Upright, on the ground under it, sought from a little above, where the car may have sunk into it; lifted
    // clear when there is none.
    const LayerMask others = ~LayerMask::Of(GetSceneObject().GetLayer());
    const auto ground =
        Physics::Raycast(position + Axis::Up * GroundAbove, -Axis::Up, GroundAbove + GroundBelow, others);
    MoveTo(
        {true, ground ? ground->point : position + Axis::Up * SimpleLift, Euler(0.f, transform.EulerAngles().y, 0.f)});
    m_lastSimpleRespawn.emplace(Time::GameTime(), transform.Position());
}

void VornRepositionCarBehaviour::ForceReSpawn() {
    if (!ActualSpawnLocation)
        ResetPoints();
    // Falling again so soon means that the safe pose is not safe.
    if (Time::GameTime() < timeSinceLastForcedRespawn + cooldownForcedRespawn) {
        LoadSpawnScene();
        MoveTo(SpawnPoint());
    } else {
        MoveTo(respawnPoints[1]);
    }
    timeSinceLastForcedRespawn = Time::GameTime();
}

void VornRepositionCarBehaviour::ForceRepositionCar(const Vec3& position, const Quat& rotation, ZoneType zone) {
    ResetPoints(zone);
    LoadSpawnScene();
    MoveTo({true, position - (respawnPivot ? respawnPivot->LocalPosition() : Vec3{}), rotation});
    ResetCamera();
}

void CarSaver::HandleLateUpdate() {
    if (target && CarReposition && target->Position().y <= MinimumY)
        CarReposition->ForceReSpawn();
}

}  // namespace QOR::ZEPHON
