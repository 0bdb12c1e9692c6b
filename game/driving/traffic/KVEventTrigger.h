#pragma once

#include "game/driving/traffic/KVTrafficAI.h"

namespace QOR::ZEPHON {

/// A scripted moment in the traffic, on an object with a trigger volume. It may ask the spawner for a car of its
/// own, which is then never parked.
class KVEventTrigger : public Engine::Component {
public:
    /// The bake makes the road network, so a scene cannot name its points: unset, the start is the lane's point
    /// nearest to the trigger's object, and the end lies `range` metres on along the same lane.
    KVPointReference startingPoint;
    KVPointReference eventEndingPoint;
    float range = 25.f;
    bool spawnCarOnStartingPoint = false;
    std::vector<int> carPredefinedPath;  ///< The lane to take at each junction.
    Engine::Ref<KVMainManager> manager;
    Engine::Ref<KVTrafficAI> tAI;
    bool isTriggered = false;

    void InitializeMe();
    virtual void SetCar(KVTrafficAI& car);

    void HandleTriggerEnter(Engine::Collider& other) final;

    ENGINE_CLASS(KVEventTrigger, Engine::Component, startingPoint, eventEndingPoint, range, spawnCarOnStartingPoint,
                 carPredefinedPath, manager)

protected:
    /// Called at the first entry only.
    virtual void Trigger() {}
};

/// Sends its car along a given way, through red lights if need be.
class KVEventTriggerFollowPath : public KVEventTrigger {
public:
    bool disableCarUntilTriggeredByPlayer = false;
    bool disableCarPlayerSensor = false;
    float playerSensorTempDisableTime = 5.f;
    bool endEventWithEndingPoint = false;  ///< From there on the car is ordinary traffic.

    void SetCar(KVTrafficAI& car) override;
    void HandleUpdate() override;

    ENGINE_CLASS(KVEventTriggerFollowPath, KVEventTrigger, disableCarUntilTriggeredByPlayer, disableCarPlayerSensor,
                 playerSensorTempDisableTime, endEventWithEndingPoint)

protected:
    void Trigger() override;
};

/// Makes the cars that hold the road from its starting to its ending point stand on their brakes.
///
/// No scene has one yet: it only shows when traffic happens to hold its stretch as the player comes, and the generated
/// streets have no place where a car always waits ahead; the red-light runner downtown is the scripted moment instead.
class KVEventTriggerSuddenBrake : public KVEventTrigger {
public:
    float stopTime = 3.f;

    ENGINE_CLASS(KVEventTriggerSuddenBrake, KVEventTrigger, stopTime)

protected:
    void Trigger() override;
};

}  // namespace QOR::ZEPHON
