/*
 * Builds the document nodes for courses, rewards, streamed props, tunnel crossings and traffic
 * lights. The site and the plans are only read; each function returns a tree of its own for the
 * caller to put in place. Poses come from `Posed`, and `FromPart` adds a template and its
 * settings. Objects refer to each other by relative names such as "./Red", so a name and the
 * references to it must change together. `TrafficLights` uses one index for both the plan's
 * carriageways and the lanes' entries, so the two must number them alike.
 */
#include "tools/bake/world/Markers.h"

#include "tools/bake/world/Streets.h"

#include <fmt/format.h>

#include <set>

namespace Bake::World {

using Engine::ToNode;

namespace {

Node Posed(Vec3 position, float yaw) {
    return Node::Map({{"position", ToNode(position)}, {"rotation", ToNode(Vec3{0.f, yaw, 0.f})}});
}

// `lightObject` names a child of the light, which `TrafficLights` creates under the same colour
// name.
Node Phase(const std::string& colour, float seconds) {
    return Node::Map({{"lightType", colour}, {"lightTime", seconds}, {"lightObject", "./" + colour}});
}

/// The second of a junction's two lights waits through the first one's turn.
Node Phases(const Node& timing, bool goesFirst) {
    // With green 10, yellow 3 and clearance 2, a turn is 15. The first light runs red 0, green 10,
    // yellow 3, red 17; the second runs red 15, green 10, yellow 3, red 2. Both add up to 30, so
    // they stay in step, and both are red for the 2 of clearance after each yellow.
    const auto green = timing.At("green").As<float>();
    const auto yellow = timing.At("yellow").As<float>();
    const auto clearance = timing.At("clearance").As<float>();
    const float turn = green + yellow + clearance;
    return Node::List({Phase("Red", goesFirst ? 0.f : turn), Phase("Green", green), Phase("Yellow", yellow),
                       Phase("Red", clearance + (goesFirst ? turn : 0.f))});
}

}  // namespace

// Takes the higher of the site's height and the terrain's own, less `Terrain::Plain`, so that
// neither of them covers the marker.
Node Marker(const Site& site, Vec2 at, float yaw) {
    return Posed(Raised(at, std::max(site.HeightAt(at), site.terrain.HeightAt(at) - Terrain::Plain)), yaw);
}

Node Marker(const Site& site, const Node& pose) {
    return Marker(site, pose.At("at").As<Vec2>(), pose.At("yaw").As<float>());
}

Node FromPart(std::string_view part, Node object, Node with) {
    object["from"] = fmt::format("world/parts/{}", part);
    if (!with.IsNull())
        object["with"] = std::move(with);
    return object;
}

// The start and the goal are added around the checkpoints, so a route has two points even when
// there are no checkpoints.
Outline RouteOf(const Node& course) {
    Outline route = course.At("checkpoints").As<Outline>();
    route.insert(route.begin(), course.At("start").At("at").As<Vec2>());
    route.push_back(course.At("goal").As<Vec2>());
    return route;
}

Node CourseMarkers(const Site& site, const Node& course) {
    const Outline route = RouteOf(course);
    Node markers;
    Node checkpoints = Node::List();
    markers["children"]["Start"] = Marker(site, course.At("start"));
    for (std::size_t i = 1; i < route.size(); ++i) {
        const bool isGoal = i + 1 == route.size();
        // The sum of the unit steps in and out points halfway through the bend: arriving along (1,
        // 0) and leaving along (0, 1) gives (1, 1). The goal has no way on and faces as one
        // arrives. Neighbouring points must differ, because a step of no length has no direction.
        const Vec2 onwards = isGoal ? Vec2{} : glm::normalize(route[i + 1] - route[i]);
        const std::string name = isGoal ? "Goal" : fmt::format("Checkpoint{}", i);
        markers["children"][name] = Marker(site, route[i], YawOf(glm::normalize(route[i] - route[i - 1]) + onwards));
        if (!isGoal)
            checkpoints.Append("./" + name);
    }
    return FromPart("course", markers, Node::Map({{"checkpoints", checkpoints}}));
}

Node RewardMarkers(const Site& site, const Node& rewards) {
    Node points;
    // Ids count up in the order of the list, so a point put in the middle renumbers those after
    // it.
    int id = rewards.At("firstId").As<int>();
    for (const Vec2& at : rewards.At("at").As<Outline>())
        points.Append(Node::Map({{"Id", id++}, {"Position", Marker(site, at).At("position")}}));
    return FromPart("rewards", {}, Node::Map({{"points", points}}));
}

Node PropMarkers(std::span<const Prop> props) {
    constexpr float AreaSize = 128.f;
    const auto poolOf = [](const std::string& kind) { return Node{"world/props/pools#" + kind}; };
    Node areas;
    std::set<std::string> kinds;
    for (const Prop& prop : props) {
        // `floor` keeps the cells equal in size on both sides of zero: x = -10 falls in cell -1,
        // whose centre is -64, and the prop is stored at 54 from there. The centre's height is 0,
        // so a prop keeps its own.
        const Vec2 cell = glm::floor(OnPlan(prop.position) / AreaSize);
        const Vec3 centre = Raised((cell + 0.5f) * AreaSize, 0.f);
        Node& area = areas["children"][fmt::format("Area {} {}", cell.x, cell.y)];
        if (area.IsNull())
            area =
                Node::Map({{"position", ToNode(centre)},
                           {"components", Node::Map({{"AreaStreamer", Node::Map({{"Radius", AreaSize * 0.75f}})}})}});
        Node item = Posed(prop.position - centre, prop.yaw);
        item["components"]["ItemStreamer"]["StreamedObject"] = poolOf(prop.kind);
        // The number of children before this one is added makes its name unique within the area,
        // even among props of one kind.
        const std::size_t number = area["children"].Entries().size();
        area["children"][fmt::format("{} {}", prop.kind, number)] = item;
        kinds.insert(prop.kind);
    }
    for (const std::string& kind : kinds)
        areas["components"]["WorldStreamer"]["AvailableObjects"].Append(poolOf(kind));
    return areas;
}

// Someone driving from `from` to `to` meets the volume at 0.4 first and the one at 0.6 last, so
// the last one passed names `toZone`. The other way round, the last one names `fromZone`.
Node TunnelMarkers(const Tunnel& tunnel) {
    const auto at = [&tunnel](float share) {
        return Posed(Raised(glm::mix(tunnel.from, tunnel.to, share), 0.f), YawOf(tunnel.Direction()));
    };
    const auto crossing = [&](float share, const std::string& into, const std::string& outOf) {
        return FromPart("zone-crossing", at(share), Node::Map({{"into", into}, {"outOf", outOf}}));
    };
    Node markers;
    markers["children"]["Blockade"] = at(0.02f);
    markers["children"]["Inbound"] = crossing(0.4f, tunnel.fromZone, tunnel.toZone);
    markers["children"]["Outbound"] = crossing(0.6f, tunnel.toZone, tunnel.fromZone);
    return markers;
}

Node TrafficLights(const Site& site, const StreetPlan& plan, const TrafficLanes& lanes) {
    Node lights;
    bool northGoesFirst = false;
    for (const Junction& junction : plan.junctions) {
        if (!junction.hasLights)
            continue;
        // Flips at lit junctions only, so that successive ones in the plan start with different
        // directions.
        northGoesFirst = !northGoesFirst;
        for (const std::size_t index : junction.arriving) {
            const Carriageway& way = plan.carriageways[index];
            // An exact test, which relies on streets that run along the axes: a direction with any
            // part in x counts as east-west.
            const bool northSouth = way.direction.x == 0.f;
            // Carriageways on the same axis share this node. The phases are set again to the same
            // value, while lane points and posts add up.
            Node& light = lights["children"][fmt::format("{} {} {}", junction.at.x, junction.at.y,
                                                         northSouth ? "north-south" : "east-west")];
            light["components"]["KVTrafficLight"]["lights"] =
                Phases(plan.roads.At("lights"), northSouth == northGoesFirst);
            for (const auto& entry : lanes.EntriesOf(index))
                light["components"]["KVTrafficLight"]["pointsNormalLight"].Append(
                    Node::Map({{"lane", entry.lane}, {"connector", entry.connector}, {"point", entry.point}}));

            const Placement post = SignalPost(way);
            // The index of the carriageway keeps the posts of opposite approaches apart under one
            // colour.
            for (const char* colour : {"Red", "Yellow", "Green"})
                light["children"][colour]["children"][fmt::format("Post {}", index)] =
                    FromPart("signal", Posed(Raised(post.at, site.HeightAt(post.at)), post.yaw),
                             Node::Map({{"lenses", fmt::format("world/baked/models#signal-{}", colour)}}));
        }
    }
    return lights;
}

}  // namespace Bake::World
