#pragma once

#include "engine/runtime/Component.h"
#include "game/driving/traffic/KVNavigation.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Animator;
class BoxCollider;
class Rigidbody;
}  // namespace Engine

namespace QOR::ZEPHON {

class QORInputGetTrafficAILow;

inline constexpr float KmhPerMetrePerSecond = 3.6f;

/// The mind of a traffic car. From the road that its navigation holds, the bends on it and the player in its way it
/// decides on steering, throttle and brake, which the driver on the same object turns into motion.
/// The object's origin lies on the ground, midway between the axles.
class KVTrafficAI : public Engine::Component {
public:
    VehicleType myVehicleType = VehicleType::Light;
    bool simplePhysics = false;  ///< The car is far from the player, and glides.
    Engine::Ref<QORInputGetTrafficAILow> simplePhysicsBehaviour;

    float waitBeforeMovingAgain = 0.5f;  ///< Seconds, for a gliding car.
    float throttleTime = 0.6f;           ///< Seconds from none to full.
    float throttleReleasetime = 0.1f;
    float LOOKAHEAD_CONST = 2.f;  ///< Metres to the point that the car steers for, at rest.
    float LOOKAHEAD_FACTOR = 0.33f;
    float myLaneOffsetMin = 0.f;  ///< Metres to the right of the lane's centre.
    float myLaneOffsetMax = 0.f;
    float lengthMarginMin = 1.5f;  ///< Metres that the car leaves in front of itself.
    float lengthMarginMax = 3.f;
    float reservePointDistanceMultiplier = 2.5f;
    float minBrakingDistRoadblock = 10.f;
    float minConnectorRequestDistance = 50.f;
    float minDistanceToOvertake = 15.f;
    float timerForChangeLane = 5.f;  ///< Seconds between two changes of lane.

    std::string playerTag = "Player";
    float playerSensorWidthMultiplier = 1.05f;
    float minPlayerSensorLenght = 5.f;
    float playerSensorLengthMultiplier = 1.f;
    bool staticPlayerSensorLenght = false;
    std::vector<std::shared_ptr<Engine::AudioClip>> playerDetectedSounds;
    std::vector<std::string> playerDetectedAnimatorStates;

    bool reservedForEventTrigger = false;
    bool ignoreTrafficLight = false;
    bool crashed = false;
    bool rammed = false;  ///< Crashed by a blow that drove into it, not one that brushed past.
    bool isUpSideDown = false;
    bool forcedRespawn = false;

    float carDepth = 0.f;
    float carWidth = 0.f;
    float carHeight = 0.f;
    float lengthMargin = 2.f;

    float MAXSPEED = 0.f;  ///< The m/s that the road ahead allows just now.
    float steering = 0.f;  ///< -1..1.
    float throttle = 0.f;
    float brake = 0.f;
    bool playerDetected = false;
    Engine::Vec3 targetPoint;

    /// Steering, brake, throttle, speed, whether the car is overturned, the target point, and `playerDetected`.
    Engine::Event<float, float, float, float, bool, Engine::Vec3, bool> OnUpdateAI;
    Engine::Event<float&> UpdateCarSpeed;
    Engine::Event<bool> OnTurnLeft;
    Engine::Event<bool> OnTurnRight;
    Engine::Event<> OnCloserRange;
    Engine::Event<> OnFarRange;

    /// Puts the car on the road or takes it off. Its navigation has to be placed after the first.
    void Enable(bool enable);
    void OnCloserRangeMethod() { UseSimplePhysics(false); }
    void OnFarRangeMethod() { UseSimplePhysics(true); }

    /// Makes the car brake and stand for that many seconds.
    void StopFor(float seconds);
    /// Makes the car blind to the player for that many seconds.
    void IgnorePlayerFor(float seconds);

    KVNavigation& Navigation() const { return *m_navigation; }
    float Speed() const { return m_speed; }

    void HandleCreated() override;
    void HandleFixedUpdate() override;
    void HandleUpdate() override;
    void HandleTriggerEnter(Engine::Collider& other) override;
    void HandleTriggerExit(Engine::Collider& other) override;
    void HandleCollisionEnter(const Engine::Collision& collision) override;

    ENGINE_CLASS(KVTrafficAI, Engine::Component, myVehicleType, simplePhysics, simplePhysicsBehaviour,
                 waitBeforeMovingAgain, throttleTime, throttleReleasetime, LOOKAHEAD_CONST, LOOKAHEAD_FACTOR,
                 myLaneOffsetMin, myLaneOffsetMax, lengthMarginMin, lengthMarginMax, reservePointDistanceMultiplier,
                 minBrakingDistRoadblock, minConnectorRequestDistance, minDistanceToOvertake, timerForChangeLane,
                 playerTag, playerSensorWidthMultiplier, minPlayerSensorLenght, playerSensorLengthMultiplier,
                 staticPlayerSensorLenght, playerDetectedSounds, playerDetectedAnimatorStates, ignoreTrafficLight,
                 OnCloserRange, OnFarRange)

private:
    void MeasureSize();
    void CreatePlayerSensor();
    void UseSimplePhysics(bool simple);

    void Decide(float elapsed);
    KVNavigation::Obstacle HoldRoad();
    void Steer();
    std::optional<float> WatchForPlayer();
    void ComplainAboutPlayer();
    void ConsiderSidestep(const KVNavigation::Obstacle& obstacle, std::optional<float> playerGap);
    void WorkPedals(float room, float elapsed);
    void WorkGlidingPedals(float elapsed);
    void CheckOverturned(float elapsed);
    void Indicate(KVLaneConnector::Direction turn);
    float StoppingDistance() const;

    Engine::Ref<KVNavigation> m_navigation;
    std::vector<Engine::Ref<Engine::Rigidbody>> m_bodies;
    Engine::Ref<Engine::Rigidbody> m_body;
    Engine::Vec3 m_velocityBeforeStep{};
    Engine::Ref<Engine::BoxCollider> playerSensor;
    std::vector<Engine::Ref<Engine::Collider>> m_players;  ///< Those inside the sensor.
    KVLaneConnector::Direction m_indicated = KVLaneConnector::Direction::Straight;

    float m_laneOffset = 0.f;
    float m_speed = 0.f;
    float m_overturnedFor = 0.f;
    float m_stalledFor = 0.f;
    float m_releasedFor = 0.f;  ///< The brake of a gliding car.
    std::uint64_t m_decidedInFrame = 0;
    double m_decidedAt = 0.;
    double m_nextSidestep = 0.;
    double m_nextComplaint = 0.;
    double m_stoppedUntil = 0.;
    double m_blindUntil = 0.;
};

}  // namespace QOR::ZEPHON
