#include "game/driving/car/VornRepositionCarBehaviour.h"

#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

struct ReSpawnEnabled : Event<bool> {};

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
    Transform& transform = GetTransform();
    transform.SetEulerAngles({0.f, transform.EulerAngles().y, 0.f});
    transform.Translate({0.f, 3.f, 0.f});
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
