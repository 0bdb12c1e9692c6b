#pragma once

#include "game/driving/car/VCT_CarControllerV3.h"

namespace QOR::ZEPHON {

class SpawnLocationBehaviour;
namespace Gameplay {
class CarLoader;
}
enum class ZoneType;

struct ReSpawnPoint {
    bool validPoint = false;
    Engine::Vec3 spawnPoint;
    Engine::Quat rotation;
};

/// Puts a stuck, overturned or fallen car back on the road. Lives on the player's car.
class VornRepositionCarBehaviour : public Engine::Component {
public:
    /// Raised with whether `ReSpawn` would do anything, whenever any car works that out.
    static Engine::Event<bool>& OnResSpawnEnabled();

    Engine::Ref<VCT_CarControllerV3> carController;
    Engine::Ref<Engine::Transform> respawnPivot;  ///< Its local position is taken off a forced reposition's target.
    float minVelocityToRecordPoints = 3.f;        ///< km/h.
    float minVelocityToRespawn = 0.5f;            ///< km/h below which the button may respawn.
    float checkTime = 0.5f;                       ///< Game seconds between two samples of a safe pose.
    float coolDownTime = 3.f;                     ///< Between two respawns by the button.
    float cooldownForcedRespawn = 20.f;           ///< A second fall within this time goes back to the spawn point.
    float maxAllowedAngle = 30.f;                 ///< Degrees of tilt beyond which a pose is not safe.

    std::array<ReSpawnPoint, 2> respawnPoints;  ///< The latest safe pose, and the one before it.
    bool reSpawnEnabled = false;

    void SetCarLoader(Engine::Ref<Gameplay::CarLoader> loader) { m_carLoader = std::move(loader); }

    /// The button's respawn, to a safe pose.
    void ReSpawn();
    /// The button's simple respawn: upright and still on the ground where it is. Pressed again before the car has
    /// got away from there, it takes the car to the zone's spawn point, since the place does not free it.
    void ZEPH1_ReSpawn();
    /// For a car that has fallen out of the world.
    void ForceReSpawn();
    /// Stands the car still at a pose in a zone, and has that zone's scene loaded.
    void ForceRepositionCar(const Engine::Vec3& position, const Engine::Quat& rotation, ZoneType zone);
    /// Forgets the safe poses, and picks the spawn point of the zone: the current one when none is given.
    void ResetPoints();
    void ResetPoints(ZoneType zone);

    /// False only when the car is both pitched and rolled.
    bool CarRotationIsValid() const;
    static bool AllWheelsGrounded(const VCT_CarControllerV3& controller) { return controller.groundedWheels > 3; }

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleStarted() override { ResetPoints(); }
    void HandleUpdate() override;
    void HandleLateUpdate() override;

    ENGINE_CLASS(VornRepositionCarBehaviour, Engine::Component, carController, respawnPivot, minVelocityToRecordPoints,
                 minVelocityToRespawn, checkTime, coolDownTime, cooldownForcedRespawn, maxAllowedAngle)

private:
    void Sample();
    void SetReSpawnEnabled(bool enabled);
    void MoveTo(const ReSpawnPoint& point);

    // VornRepositionCarBehaviourWorld.cpp
    void FindSpawnLocation(ZoneType zone);
    ReSpawnPoint SpawnPoint() const;
    void LoadSpawnScene() const;
    void ResetCamera() const;

    Engine::Ref<Gameplay::CarLoader> m_carLoader;
    Engine::Ref<SpawnLocationBehaviour> ActualSpawnLocation;
    double timeSinceLastForcedRespawn = -1.;                             ///< The game time at which it happened.
    std::optional<std::pair<double, Engine::Vec3>> m_lastSimpleRespawn;  ///< When, and where it put the car.
    float auxTime = 0.f, auxCoolDownTime = 0.f;
    bool coolDownComplete = true;
};

/// Brings back a car that has fallen below the world.
class CarSaver : public Engine::Component {
public:
    float MinimumY = -30.f;
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<VornRepositionCarBehaviour> CarReposition;

    void HandleLateUpdate() override;

    ENGINE_CLASS(CarSaver, Engine::Component, MinimumY, target, CarReposition)
};

}  // namespace QOR::ZEPHON
