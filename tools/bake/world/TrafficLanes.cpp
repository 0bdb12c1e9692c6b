/*
 * Derives the traffic's lanes from the street plan, with the connectors that lead across junctions
 * and the places where those get in each other's way. The constructor works in passes that depend
 * on one another. Lanes are numbered first, because a lane may link to one of a later carriageway;
 * all lanes get their points before any connector is drawn between them; and a junction's
 * crossings are sought once all its connectors exist. Lanes, connectors and points refer to each
 * other by index throughout.
 */
#include "tools/bake/world/TrafficLanes.h"

#include "engine/runtime/EnumNames.h"

namespace Bake::World {

using namespace QOR::ZEPHON;
using Direction = KVLaneConnector::Direction;

namespace {

constexpr float LaneSpacing = 4.f;
constexpr float ConnectorSpacing = 2.3f;
/// Metres between two ways on which wide vehicles could touch; a little less than between neighbouring lanes.
constexpr float Clearance = 3.7f;
constexpr float CorneringAcceleration = 2.8f;  ///< m/s², sideways.

/// km/h, from the circle through three points.
float CornerSpeed(Vec2 before, Vec2 at, Vec2 after) {
    // The turn in radians per metre travelled. Points 2.3 m apart that turn by 0.23 rad give 0.1,
    // a radius of 10 m, and so about 19 km/h. The first two points must differ.
    const float curvature = Engine::Angle(at - before, after - at) * Engine::DegToRad / glm::distance(before, at);
    // The lower limit keeps a straight way from dividing by zero; it then allows some 600 km/h,
    // which is no restriction.
    return 3.6f * std::sqrt(CorneringAcceleration / std::max(curvature, 1e-4f));
}

// Starts with every type and strikes out those listed, so an empty list leaves the road open to
// all.
int VehicleMask(const Node& closedTo) {
    int mask = AllVehicleTypes;
    for (const Node& name : closedTo.Items()) {
        const auto type = Engine::EnumFromName<VehicleType>(name.Text());
        // Fail must not return, as the type is used right after it.
        if (!type)
            name.Fail("there is no such type of vehicle");
        mask &= ~MaskOf(*type);
    }
    return mask;
}

bool AreNear(const KVPoints& a, const KVPoints& b) {
    return glm::distance(a.point, b.point) < Clearance;
}

}  // namespace

TrafficLanes::TrafficLanes(const StreetPlan& plan) : m_plan(plan) {
    // Running total of lanes: carriageways with 2, 1 and 3 lanes start at 0, 2 and 3. AddLanes has
    // to be called in the same order, or the numbers would not match the places in m_lanes.
    int count = 0;
    for (const Carriageway& way : plan.carriageways)
        m_firstLanes.push_back(std::exchange(count, count + way.kind->lanes));
    for (std::size_t way = 0; way < plan.carriageways.size(); ++way)
        AddLanes(way);
    for (const Junction& junction : plan.junctions) {
        // Every way out is joined except the one leading straight back, so there are no U-turns.
        for (const std::size_t from : junction.arriving)
            for (const std::size_t to : junction.leaving)
                if (to != plan.carriageways[from].opposite)
                    Connect(from, to);
        FindCrossings(junction);
    }
}

void TrafficLanes::AddLanes(std::size_t carriageway) {
    const Carriageway& way = m_plan.carriageways[carriageway];
    const RoadKind& kind = *way.kind;
    for (int i = 0; i < kind.lanes; ++i) {
        const int index = m_firstLanes[carriageway] + i;
        KVLaneInfo& lane = m_lanes.emplace_back();
        lane.maxSpeed = kind.description.At("speed").As<float>();
        lane.vehicleType = VehicleMask(Optional(kind.description, "closedTo"));
        lane.trafficDensity = m_plan.roads.At("density").As<float>();
        // Only where there is no second lane may a car pass on the oncoming side.
        lane.laneLinkLeft = i > 0 ? index - 1 : kind.lanes == 1 ? m_firstLanes[way.opposite] : -1;
        // -1 stands for no neighbour.
        lane.laneLinkRight = i + 1 < kind.lanes ? index + 1 : -1;
        for (const Vec2& point :
             Resampled({way.At(way.start, kind.LaneCentre(i)), way.At(way.end, kind.LaneCentre(i))}, LaneSpacing))
            lane.points.push_back({.point = Raised(point, 0.f)});
    }
}

void TrafficLanes::Connect(std::size_t from, std::size_t to) {
    const Carriageway& in = m_plan.carriageways[from];
    const Carriageway& out = m_plan.carriageways[to];
    // The sine of the turn, positive to the right, so anything beyond 30 degrees counts as
    // turning. A bend counts as straight, which takes all of its lanes round the corner.
    const float rightwards = m_plan.junctions[in.to].isBend ? 0.f : glm::dot(RightOf(in.direction), out.direction);
    const Direction direction = rightwards > 0.5f    ? Direction::Right
                                : rightwards < -0.5f ? Direction::Left
                                                     : Direction::Straight;

    // Turns are made from and into the lane on their own side.
    const int outermost = in.kind->lanes - 1;
    // With three lanes, a right turn uses only lane 2, a left turn only lane 0, and straight on
    // all of them.
    for (int i = direction == Direction::Right ? outermost : 0; i <= (direction == Direction::Left ? 0 : outermost);
         ++i) {
        const int lastOut = out.kind->lanes - 1;
        KVLaneInfo& lane = m_lanes[std::size_t(m_firstLanes[from]) + std::size_t(i)];
        KVLaneConnector& connector = lane.connectors.emplace_back();
        // Surplus lanes merge into the outermost: going straight from three lanes into two, 0
        // leads to 0, and both 1 and 2 lead to 1.
        connector.nextLane = m_firstLanes[to] + (direction == Direction::Right ? lastOut : std::min(i, lastOut));
        connector.direction = direction;
        // A left turn ranks one below the other ways out of the same road.
        connector.priority = in.kind->description.At("priority").As<int>() - (direction == Direction::Left ? 1 : 0);

        const Vec2 exit = OnPlan(m_lanes[std::size_t(connector.nextLane)].points.front().point);
        const Outline way = Turn(OnPlan(lane.points.back().point), in.direction, exit, out.direction, ConnectorSpacing);
        // The first and last points are left out because the lanes already have them, and because
        // CornerSpeed needs a neighbour on both sides.
        for (std::size_t p = 1; p + 1 < way.size(); ++p)
            connector.points.push_back(
                {.point = Raised(way[p], 0.f), .maxSpeedLimit = CornerSpeed(way[p - 1], way[p], way[p + 1])});
    }
}

// Compares every connector entering the junction with every other. Each pair comes up in both
// orders, so both sides record the conflict.
void TrafficLanes::FindCrossings(const Junction& junction) {
    std::vector<KVPointReference> entries;
    for (const std::size_t way : junction.arriving)
        std::ranges::copy(EntriesOf(way), std::back_inserter(entries));
    const auto connectorOf = [this](const KVPointReference& entry) -> KVLaneConnector& {
        return m_lanes[std::size_t(entry.lane)].connectors[std::size_t(entry.connector)];
    };

    for (const KVPointReference& own : entries) {
        for (const KVPointReference& other : entries) {
            if (own == other)
                continue;
            const std::vector<KVPoints>& otherPoints = connectorOf(other).points;
            bool crosses = false;
            for (KVPoints& point : connectorOf(own).points) {
                for (int i = 0; i < std::ssize(otherPoints); ++i) {
                    if (!AreNear(point, otherPoints[std::size_t(i)]))
                        continue;
                    // Ways that fan out from one lane are noted point by point, for as long as
                    // they run close together. Ways from different lanes are noted once as a
                    // whole, however many points are near. Only distance is tested, so merging
                    // counts as well as crossing.
                    if (own.lane == other.lane)
                        point.otherConnectorsPoints.push_back({other.lane, other.connector, i});
                    else
                        crosses = true;
                }
            }
            if (crosses)
                connectorOf(own).OtherConnectors.push_back(other);
        }
    }
}

// Names each connector by its first point. FindCrossings relies on this to recognise a connector
// when it meets itself.
std::vector<KVPointReference> TrafficLanes::EntriesOf(std::size_t carriageway) const {
    std::vector<KVPointReference> entries;
    for (int i = 0; i < m_plan.carriageways[carriageway].kind->lanes; ++i) {
        const int lane = m_firstLanes[carriageway] + i;
        for (int connector = 0; connector < std::ssize(m_lanes[std::size_t(lane)].connectors); ++connector)
            entries.push_back({lane, connector, 0});
    }
    return entries;
}

}  // namespace Bake::World
