#pragma once

#include "game/driving/traffic/KVMainManager.h"

#include <deque>
#include <optional>

namespace QOR::ZEPHON {

/// A traffic car's hold on the road: an unbroken stretch of points from behind its tail to as far ahead as it could
/// get. The car drives along that stretch and nowhere else, and can always stop before its end, which is what keeps
/// cars apart. Distances "ahead" are metres from the car's nose.
class KVNavigation : public Engine::Component {
public:
    /// What keeps the stretch from growing.
    struct Obstacle {
        enum class Kind { None, Car, RoadBlock, Junction, EndOfRoad };

        Kind kind = Kind::None;
        Engine::Ref<KVTrafficAI> car;
    };

    /// How much road the car wants.
    struct Reach {
        float points;     ///< Metres ahead.
        float junctions;  ///< A junction that is farther ahead is not asked for yet.
        bool standing;    ///< Which is what a forced stop waits for.
    };

    float currentMaxSpeed = 50.f;  ///< km/h.
    Engine::Vec3 pointOffset;      ///< Added to every point of the road.
    /// The lanes to turn into, one for each junction to come. When it runs out the car chooses for itself.
    std::deque<int> predefinedPath;

    /// Takes `count` points of a lane from `first` on, and puts the car in their middle.
    void Place(KVMainManager& manager, const KVPointReference& first, int count, float altitude);
    /// Gives back every point, connector and share of a lane.
    void UnreserveAll();
    bool IsPlaced() const { return m_manager && reservedPoints.size() >= 2; }

    /// Finds the car on its stretch and frees what it has passed. Tells how far it is off its line.
    float Advance(const Engine::Vec3& position);
    Obstacle ReservePoints(const Reach& reach);
    /// Gives back the road from a point that has been closed, if there are `stoppingDistance` metres before it.
    void YieldToClosedPoints(float stoppingDistance);
    void ReleaseBeyond(float ahead);

    float HeldAhead() const { return reservedPoints.back().along - Nose(); }
    /// The place on the stretch that far from the car's centre, or its end.
    Engine::Vec3 PointAhead(float distance) const;
    /// The highest speed, in m/s, from which `deceleration` is enough for every bend on the stretch.
    float CorneringSpeed(float deceleration) const;
    /// The point that the car has last passed.
    const KVPointReference& CurrentPoint() const { return reservedPoints[m_passed].point; }
    /// The turn that the car is in or is about to make.
    KVLaneConnector::Direction NextTurn() const;
    bool IsChangingLane() const;

    /// Moves over to a lane that runs the same way, or else passes by the oncoming one, starting now and clearing
    /// the own lane within `gap` metres. It either gets all the points that this takes or does nothing.
    bool Sidestep(float gap, float obstacleLength, bool mayOvertake);

    /// The connector that the car would choose at the end of that lane, or -1 when the lane leads nowhere.
    int GetNextConnector(int lane);
    /// Draws the speed at which the driver likes to go on this lane.
    void GetLaneMaxSpeed();

    void HandleCreated() override;
    void HandleDisabled() override { UnreserveAll(); }

    ENGINE_CLASS(KVNavigation, Engine::Component)

private:
    struct Waypoint {
        KVPointReference point;
        KVPointReference beside;  ///< Held as well while the car straddles two lanes.
        Engine::Vec3 position;
        float along = 0.f;       ///< Metres from the start of the trip.
        float speedLimit = 0.f;  ///< m/s.
    };

    struct OccupiedLane {
        int lane;
        int share;  ///< Percent.
    };

    float Nose() const;
    Waypoint WaypointAt(const KVPointReference& point) const;
    bool CanTake(const KVPointReference& point) const;
    Obstacle ObstacleAt(const KVPointReference& point) const;
    void Append(Waypoint waypoint);
    void Release(const Waypoint& waypoint);
    void ReleaseFrom(std::size_t index);
    void SettleAccounts();
    void AddOcupiedLane(int lane);

    std::optional<KVPointReference> NextPoint();
    void AddNextTrackToPath();
    bool TryEnterJunction(const KVPointReference& entry, const Reach& reach);
    bool CheckConnectorsPriority(const KVLaneConnector& connector) const;
    void WithdrawRequest();
    bool Accepts(const KVLaneConnector& connector) const;

    struct Side {
        int lane;
        int KVPoints::* index;
    };
    bool RunsTheSameWay(const Side& side) const;
    std::vector<Waypoint> PlanSidestep(const Side& side, float gap, float obstacleLength) const;

    Engine::Ref<KVMainManager> m_manager;
    Engine::Ref<KVTrafficAI> m_car;
    int myID = 0;
    std::deque<Waypoint> reservedPoints;
    std::size_t m_passed = 0;  ///< The last waypoint behind the car's centre.
    float m_along = 0.f;       ///< Of the car's centre.
    std::vector<KVPointReference> reservedConnectors;
    std::vector<OccupiedLane> occupiedLanes;
    /// The way on from the lane on which the stretch ends. The path is never planned further than that.
    KVPointReference selectedConnector;
    bool m_requesting = false;
};

}  // namespace QOR::ZEPHON
