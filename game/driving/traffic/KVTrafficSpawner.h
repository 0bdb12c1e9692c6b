#pragma once

#include "engine/content/Template.h"
#include "game/driving/traffic/KVMainManager.h"

#include <deque>
#include <optional>

namespace QOR::ZEPHON {

class KVEventTrigger;
class KVTrafficSpawner;
class SpawnPointScan;
struct SpawnRing;

struct KVSpawnVehicles {
    std::shared_ptr<Engine::Template> cars;
    int frequency = 1;  ///< How many of them the pool holds at least.

    ENGINE_RECORD(KVSpawnVehicles, cars, frequency)
};

/// No car appears near this transform.
struct KVTransformSpawningCheck {
    Engine::Ref<Engine::Transform> transform;
    float initialNotSpawningRadius = 10.f;

    ENGINE_RECORD(KVTransformSpawningCheck, transform, initialNotSpawningRadius)
};

/// Limits how many cars are placed within the trigger volume on its object.
///
/// No scene has one. The spawner places no car within 90 m of the camera, so none appears where the player is, and
/// every lane of the generated streets has the same `trafficDensity`, so that no stretch fills up before another; a
/// volume would only say again what the density says.
class KVTrafficVolume : public Engine::Component {
public:
    int maxAllowedCars = 10;
    std::vector<Engine::Ref<KVTrafficAI>> carsOnThisSection;

    bool Contains(const Engine::Vec3& point) const;
    void HandleTriggerExit(Engine::Collider& other) override;

    ENGINE_CLASS(KVTrafficVolume, Engine::Component, maxAllowedCars)
};

/// Lets others find a scene's spawner and its pivot.
class TrafficSpawnerSpeedBehaviour : public Engine::Component {
public:
    Engine::Ref<KVTrafficSpawner> trafficSpawner;
    Engine::Ref<Engine::Transform> trafficSpawnerPivot;

    ENGINE_CLASS(TrafficSpawnerSpeedBehaviour, Engine::Component, trafficSpawner, trafficSpawnerPivot)
};

/// What the traffic of a running game shares; reach it through `Engine::Service`.
struct TrafficComunicationEvents {
    static void LaunchOnTrafficContainerCreated(Engine::SceneObject& container);

    Engine::Event<Engine::SceneObject&> OnTrafficContainerCreated;
    Engine::Ref<KVTrafficSpawner> mainInstance;  ///< The spawner that was initialised last.
};

/// Keeps the streets around the player busy with a fixed pool of cars: those that fall behind are parked, and
/// parked ones are put back on free road in a ring around the pivot. It rides along with the player's camera.
class KVTrafficSpawner : public Engine::Component {
public:
    bool initializeOnStart = true;
    std::vector<KVSpawnVehicles> cars;
    int totalAmountOfCars = 50;  ///< The size of the pool, which is made once.
    int amount = 50;             ///< The most cars on the road.
    Engine::Ref<KVMainManager> manager;
    Engine::Vec3 globalPointOffset;

    Engine::Ref<Engine::Transform> myPositionSpawnerPivot;  ///< The centre of the ring; else the spawner is.
    float maxDistance = 150.f;                              ///< The ring's middle radius.
    float offset = 140.f;                                   ///< Half the ring's width.
    float despawnDistance = 200.f;
    float closerRange = 25.f;  ///< Within it, cars run on their wheels.
    float initialNotSpawningRadius = 10.f;
    std::vector<KVTransformSpawningCheck> transformSpawningCheck;
    float respawnAltitude = 0.3f;
    Engine::Vec3 unusedCarsPosition{50000.f};

    bool respawnIfUpSideDown = false;
    float respawnUpSideDownTime = 2.f;
    float refreshTime = 0.02f;  ///< The least seconds between two refreshes.
    int carsCheckedPerFrame = 50;
    bool disableMultiThreading = false;

    KVTrafficSpawner();
    ~KVTrafficSpawner() override;

    static float RespawnUpSideDownTime();

    /// Makes the pool, once. Without a road network or a template there is none.
    void InitializeMe();

    const std::vector<Engine::Ref<KVTrafficAI>>& TrafficCars() const { return trafficCars; }
    int totalFarCars() const { return static_cast<int>(std::ranges::count(trafficCarsFarIndexes, true)); }
    int ActiveCars() const { return static_cast<int>(trafficCars.size()) - totalFarCars(); }
    bool ScansOnThread() const;

    void HandleEnabled() override;
    void HandleUpdate() override;
    void HandleDisabled() override;

    ENGINE_CLASS(KVTrafficSpawner, Engine::Component, initializeOnStart, cars, totalAmountOfCars, amount, manager,
                 globalPointOffset, myPositionSpawnerPivot, maxDistance, offset, despawnDistance, closerRange,
                 initialNotSpawningRadius, transformSpawningCheck, respawnAltitude, unusedCarsPosition,
                 respawnIfUpSideDown, respawnUpSideDownTime, refreshTime, carsCheckedPerFrame, disableMultiThreading,
                 InitializeMe)

private:
    std::vector<std::shared_ptr<Engine::Template>> ChooseTemplates() const;
    void AddToPool(Engine::Template& source, Engine::Transform& container);
    void PlaceInitially(std::size_t car);
    void StartScan();
    void DropScan();

    void Refresh();
    void CheckFarCars();
    bool ShouldPark(const KVTrafficAI& car) const;
    void Park(std::size_t car);
    void AddCar();
    bool TryPlace(std::size_t car, const KVPointReference& first);
    std::optional<int> FreeStretch(const KVPointReference& first, float length) const;
    void UpdateRange(KVTrafficAI& car) const;

    SpawnRing Ring() const;
    bool InAnotherRing(const Engine::Vec3& position) const;

    std::vector<Engine::Ref<KVTrafficAI>> trafficCars;
    std::vector<bool> trafficCarsFarIndexes;  ///< Which of them are parked.
    std::vector<Engine::Ref<KVTrafficVolume>> trafficVolumes;
    std::vector<Engine::Ref<KVTrafficSpawner>> otherSpawners;
    std::deque<Engine::Ref<KVEventTrigger>> eventTriggers;  ///< Those that still want a car.
    std::unique_ptr<SpawnPointScan> m_scan;
    bool m_initialized = false;
    std::size_t currentFarCar = 0;
    double m_nextRefresh = 0.;
};

}  // namespace QOR::ZEPHON
