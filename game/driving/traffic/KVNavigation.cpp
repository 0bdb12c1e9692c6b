// The stretch of road that a car holds. Junctions and lane changes have files of their own.
#include "game/driving/traffic/KVNavigation.h"

#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/driving/traffic/KVTrafficAI.h"
#include "game/driving/traffic/TrafficRandom.h"

namespace QOR::ZEPHON {

using Engine::Vec3;

// Keeps a queue of road points reserved for one car, from behind its tail to some way ahead.
// `Place` fills it, `ReservePoints` lengthens it at the far end, and `Advance` drops what the tail
// has cleared. `m_passed` and `m_along` tell where in the queue the car's centre is, and the
// distance and speed queries start from them. They need at least two waypoints, so `IsPlaced` must
// hold first. When a track is left, `SettleAccounts` brings connector counts and lane occupation
// back in line.
void KVNavigation::HandleCreated() {
    m_car = GetComponent<KVTrafficAI>();
}

void KVNavigation::Place(KVMainManager& manager, const KVPointReference& first, int count, float altitude) {
    // Comes before the manager is swapped, since the points must go back to the network they were
    // taken from.
    UnreserveAll();
    if (m_manager != &manager) {
        m_manager = manager;
        myID = manager.NewReservationID();
    }
    for (int i = 0; i < count; ++i)
        Append(WaypointAt({first.lane, -1, first.point + i}));
    AddOcupiedLane(first.lane);

    m_passed = 0;
    // The queue was emptied above, so distances start at 0: points at 0, 4 and 8 put the centre at
    // 4. With fewer than two points there is no segment to stand on.
    m_along = reservedPoints.back().along * 0.5f;
    const Vec3 middle = PointAhead(0.f);
    GetTransform().SetPositionAndRotation(middle + Engine::Axis::Up * altitude,
                                          Engine::LookRotation(PointAhead(1.f) - middle));
    Advance(middle);
    GetLaneMaxSpeed();
}

void KVNavigation::UnreserveAll() {
    if (m_manager)
        ReleaseFrom(0);
    predefinedPath.clear();
}

// Goes by the lane at the far end of the stretch, not the one under the car. A limit of 60 gives
// something from 30 to 60.
void KVNavigation::GetLaneMaxSpeed() {
    const float limit = m_manager->Lane(reservedPoints.back().point.lane).maxSpeed;
    currentMaxSpeed = TrafficRandom().Range(limit * 0.5f, limit);
}

float KVNavigation::Nose() const {
    return m_along + m_car->carDepth * 0.5f;
}

float KVNavigation::Advance(const Vec3& position) {
    const Vec3 onRoad = position - pointOffset;
    float offLine = 0.f;
    // Projects the car on one segment after another and stops at the first whose end it has not
    // reached, or at the last. The search never goes back.
    for (;; ++m_passed) {
        const Waypoint& from = reservedPoints[m_passed];
        const Waypoint& to = reservedPoints[m_passed + 1];
        const Vec3 direction = Engine::Normalized(to.position - from.position);
        const float within = glm::dot(onRoad - from.position, direction);
        if (within < to.along - from.along || m_passed + 2 == reservedPoints.size()) {
            m_along = from.along + within;
            const Vec3 nearest = from.position + direction * Engine::Clamp(within, 0.f, to.along - from.along);
            offLine = glm::distance(onRoad, nearest);
            break;
        }
    }

    const float tail = m_along - m_car->carDepth * 0.5f;
    // The first point goes once the second is behind the tail too, so one point behind the car
    // stays held. With points at 0, 4, 8 and 12 and the tail at 8, those at 0 and 4 go, and
    // `m_passed` drops from 2 to 0 to name the same waypoint.
    while (m_passed > 0 && reservedPoints[1].along <= tail) {
        const Waypoint passed = reservedPoints.front();
        reservedPoints.pop_front();
        --m_passed;
        Release(passed);
        if (!passed.point.OnSameTrack(reservedPoints.front().point) || passed.beside.IsSet())
            SettleAccounts();
    }
    return offLine;
}

KVNavigation::Obstacle KVNavigation::ReservePoints(const Reach& reach) {
    while (HeldAhead() < reach.points) {
        const std::optional<KVPointReference> next = NextPoint();
        if (!next)
            return {Obstacle::Kind::EndOfRoad};
        // Tested before the junction is asked, so that no connector is booked whose first point is
        // taken. The request is withdrawn, as it could otherwise hold up crossing cars for
        // nothing.
        if (!CanTake(*next)) {
            WithdrawRequest();
            return ObstacleAt(*next);
        }
        if (next->OnConnector() && next->point == 0 && !TryEnterJunction(*next, reach))
            return {Obstacle::Kind::Junction};
        Append(WaypointAt(*next));
        // Has to follow `Append`, because the new lane is read from the end of the stretch.
        if (!next->OnConnector() && next->point == 0)
            GetLaneMaxSpeed();
    }
    WithdrawRequest();
    return {};
}

void KVNavigation::YieldToClosedPoints(float stoppingDistance) {
    KVMainManager& manager = *m_manager;
    // Starts behind the segment that the car is on, which must stay. With the nose at 20 and the
    // point before the closed one at 30, a stopping distance of 8 gives the road back; with 12 the
    // car keeps it and drives on through.
    for (std::size_t i = m_passed + 2; i < reservedPoints.size(); ++i) {
        const KVPointReference& point = reservedPoints[i].point;
        if (!manager.Point(point).IsClosed() || (m_car->ignoreTrafficLight && point.OnConnector()))
            continue;
        if (reservedPoints[i - 1].along - Nose() >= stoppingDistance)
            return ReleaseFrom(i);
    }
}

// Keeps the first point at or beyond `ahead` as well. With the nose at 10, points at 12, 16 and 20
// and `ahead` 5, it keeps 16 and frees 20.
void KVNavigation::ReleaseBeyond(float ahead) {
    std::size_t keep = m_passed + 2;
    while (keep < reservedPoints.size() && reservedPoints[keep - 1].along - Nose() < ahead)
        ++keep;
    ReleaseFrom(keep);
}

Vec3 KVNavigation::PointAhead(float distance) const {
    const float along = m_along + distance;
    std::size_t next = m_passed + 1;
    while (next + 1 < reservedPoints.size() && reservedPoints[next].along < along)
        ++next;
    const Waypoint& from = reservedPoints[next - 1];
    const Waypoint& to = reservedPoints[next];
    // Two points in one place would make this a division by zero.
    const float share = to.along > from.along ? Engine::InverseLerp(from.along, to.along, along) : 1.f;
    return Engine::Lerp(from.position, to.position, share) + pointOffset;
}

// Takes the lowest of v² = limit² + 2·a·d over the waypoints. A limit of 5 m/s at 15 m with
// deceleration 4 counts 12 m, since 3 m are kept in hand: 25 + 96 = 121, so 11 m/s. The waypoint
// just passed counts with no distance, which holds the car to its limit until the next one.
float KVNavigation::CorneringSpeed(float deceleration) const {
    float squared = std::numeric_limits<float>::max();
    for (std::size_t i = m_passed; i < reservedPoints.size(); ++i) {
        const Waypoint& waypoint = reservedPoints[i];
        squared = std::min(squared, waypoint.speedLimit * waypoint.speedLimit +
                                        2.f * deceleration * std::max(0.f, waypoint.along - m_along - 3.f));
    }
    return std::sqrt(squared);
}

KVNavigation::Waypoint KVNavigation::WaypointAt(const KVPointReference& point) const {
    const KVPoints& road = m_manager->Point(point);
    return {.point = point, .position = road.point, .speedLimit = road.maxSpeedLimit / KmhPerMetrePerSecond};
}

bool KVNavigation::CanTake(const KVPointReference& point) const {
    const KVPoints& road = m_manager->Point(point);
    // A light's hold can be ignored, but not a car's: the point must have no car on it.
    const bool runsTheLight = m_car->ignoreTrafficLight && point.OnConnector() && !road.carwhoReserved &&
                              m_manager->Connector(point).connectorReservedByTrafficLight;
    if (road.reservationID != 0 && road.reservationID != myID && !runsTheLight)
        return false;
    // Points of other connectors that lie close by must be free of other cars as well, though the
    // point itself is free.
    return std::ranges::none_of(road.otherConnectorsPoints, [this](const KVPointReference& near) {
        const Engine::Ref<KVTrafficAI>& other = m_manager->Point(near).carwhoReserved;
        return other && other != m_car;
    });
}

KVNavigation::Obstacle KVNavigation::ObstacleAt(const KVPointReference& point) const {
    if (point.OnConnector())
        return {Obstacle::Kind::Junction};
    const Engine::Ref<KVTrafficAI>& car = m_manager->Point(point).carwhoReserved;
    return {car ? Obstacle::Kind::Car : Obstacle::Kind::RoadBlock, car};
}

// Does not ask whether the points are free. It fills in `along`, which `WaypointAt` leaves at 0,
// from the distance to the previous waypoint.
void KVNavigation::Append(Waypoint waypoint) {
    if (!reservedPoints.empty())
        waypoint.along = reservedPoints.back().along + glm::distance(reservedPoints.back().position, waypoint.position);
    for (const KVPointReference& point : {waypoint.point, waypoint.beside})
        if (point.IsSet())
            m_manager->Point(point).Reserve(myID, m_car.Get());
    reservedPoints.push_back(waypoint);
}

void KVNavigation::Release(const Waypoint& waypoint) {
    for (const KVPointReference& point : {waypoint.point, waypoint.beside})
        if (point.IsSet())
            m_manager->Point(point).Release(myID);
}

void KVNavigation::ReleaseFrom(std::size_t index) {
    // Must come before the next line, because the request is found through `selectedConnector`.
    // That choice belongs to the old end of the stretch and has to be made anew.
    WithdrawRequest();
    selectedConnector = {};
    for (; reservedPoints.size() > index; reservedPoints.pop_back())
        Release(reservedPoints.back());
    SettleAccounts();
}

/// Gives up the connectors and lanes that the stretch no longer touches or leads into.
void KVNavigation::SettleAccounts() {
    const auto touches = [this](const KVPointReference& track) {
        return std::ranges::any_of(reservedPoints, [&track](const Waypoint& w) { return w.point.OnSameTrack(track); });
    };
    std::erase_if(reservedConnectors, [&](const KVPointReference& connector) {
        if (touches(connector))
            return false;
        --m_manager->Connector(connector).reservations;
        return true;
    });
    // Runs after the connectors are settled, as a connector still held keeps the share of the lane
    // it leads to, even before any point there is taken.
    std::erase_if(occupiedLanes, [&](const OccupiedLane& occupied) {
        const auto leadsThere = [&](const KVPointReference& c) {
            return m_manager->Connector(c).nextLane == occupied.lane;
        };
        if (touches({occupied.lane}) || std::ranges::any_of(reservedConnectors, leadsThere))
            return false;
        m_manager->Lane(occupied.lane).totalOcupation -= occupied.share;
        return true;
    });
}

void KVNavigation::AddOcupiedLane(int lane) {
    if (std::ranges::find(occupiedLanes, lane, &OccupiedLane::lane) != occupiedLanes.end())
        return;
    KVLaneInfo& info = m_manager->Lane(lane);
    // A car of 5 m with a margin of 1 m takes 10 percent of a lane of 60 m. A lane shorter than
    // that counts as 100. The share is stored so that exactly the same number is taken off later.
    const float carOcupation = m_car->carDepth + m_car->lengthMargin;
    occupiedLanes.push_back(
        {lane, Engine::RoundToInt(carOcupation / std::max(info.totalDistance, carOcupation) * 100.f)});
    info.totalOcupation += occupiedLanes.back().share;
}

}  // namespace QOR::ZEPHON
