// Changing lane and overtaking. Either is planned and reserved whole, so a car is never caught half way.
#include "game/driving/traffic/KVNavigation.h"
#include "game/driving/traffic/KVTrafficAI.h"

namespace QOR::ZEPHON {

bool KVNavigation::IsChangingLane() const {
    return std::ranges::any_of(reservedPoints, [](const Waypoint& waypoint) { return waypoint.beside.IsSet(); });
}

bool KVNavigation::Sidestep(float gap, float obstacleLength, bool mayOvertake) {
    if (reservedPoints.front().point.OnConnector() || CurrentPoint().OnConnector() ||
        reservedPoints.front().point.lane != CurrentPoint().lane || IsChangingLane())
        return false;

    const KVLaneInfo& lane = m_manager->Lane(CurrentPoint().lane);
    const std::array sides{Side{lane.laneLinkLeft, &KVPoints::leftParalelLaneIndex},
                           Side{lane.laneLinkRight, &KVPoints::rightParalelLaneIndex}};
    for (const bool sameWay : {true, false}) {
        for (const Side& side : sides) {
            if (!m_manager->Has({side.lane, -1, 0}) || RunsTheSameWay(side) != sameWay || (!sameWay && !mayOvertake) ||
                (m_manager->Lane(side.lane).vehicleType & MaskOf(m_car->myVehicleType)) == 0)
                continue;
            const std::vector<Waypoint> plan = PlanSidestep(side, gap, obstacleLength);
            if (plan.empty())
                continue;
            ReleaseFrom(m_passed + 1);
            for (const Waypoint& waypoint : plan)
                Append(waypoint);
            if (sameWay) {
                AddOcupiedLane(side.lane);
                GetLaneMaxSpeed();
            }
            return true;
        }
    }
    return false;
}

bool KVNavigation::RunsTheSameWay(const Side& side) const {
    const std::vector<KVPoints>& own = m_manager->Track(CurrentPoint());
    return own.front().*side.index < own.back().*side.index;
}

/// Empty when the lane is too short for it, or when any of the points is somebody else's.
std::vector<KVNavigation::Waypoint> KVNavigation::PlanSidestep(const Side& side, float gap,
                                                               float obstacleLength) const {
    constexpr float LongestSwerve = 28.f;
    const bool returns = !RunsTheSameWay(side);
    const float length = m_car->carDepth;
    const float swerve = std::min(gap - length * 0.5f, LongestSwerve);
    // These and `travelled` are metres from where the car's centre is now.
    const float pastObstacle = gap + obstacleLength + length;
    std::optional<float> turnsBack;

    std::vector<Waypoint> plan;
    KVPointReference own = CurrentPoint();
    const std::vector<KVPoints>& points = m_manager->Track(own);
    float travelled = reservedPoints[m_passed].along - m_along;
    while (own.point + 1 < std::ssize(points)) {
        travelled += m_manager->Point(own).distanceToNextPoint;
        ++own.point;
        const KVPointReference other{side.lane, -1, m_manager->Point(own).*side.index};
        // Where the lane beside has no point next to this one, there is no way over.
        if (!m_manager->Has(other))
            return {};
        if (returns && !turnsBack && travelled > pastObstacle && CanTake(own))
            turnsBack = travelled + length * 0.5f;

        const bool leaving = travelled < swerve + length * 0.5f;
        const bool backInLane = turnsBack && travelled > *turnsBack + swerve + length * 0.5f;
        const bool needsOwn = leaving || turnsBack;
        if ((needsOwn && !CanTake(own)) || (!backInLane && !CanTake(other)))
            return {};

        // An overtaking car's route stays on its own lane's books, so that it goes on from there.
        Waypoint waypoint = WaypointAt(turnsBack ? own : other);
        if (needsOwn && !backInLane)
            waypoint.beside = turnsBack ? other : own;
        const float out = glm::smoothstep(0.f, swerve, travelled) -
                          (turnsBack ? glm::smoothstep(0.f, swerve, travelled - *turnsBack) : 0.f);
        waypoint.position = Engine::Lerp(m_manager->Point(own).point, m_manager->Point(other).point, out);
        plan.push_back(waypoint);

        const float done = returns ? turnsBack.value_or(travelled) + swerve : swerve;
        if (travelled > done + length + m_car->lengthMargin)
            return plan;
    }
    return {};
}

}  // namespace QOR::ZEPHON
