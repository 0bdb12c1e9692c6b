#pragma once

#include "tools/bake/world/Site.h"
#include "tools/bake/world/TrafficLanes.h"

/// The unseen objects of the world, as pieces of documents. Most start from a template in content/world/parts,
/// which gives them their behaviour.
namespace Bake::World {

/// An empty object on the ground.
Node Marker(const Site& site, Vec2 at, float yaw = 0.f);
/// The same from `{at, yaw}`.
Node Marker(const Site& site, const Node& pose);
/// Makes an object start from one of the templates in content/world/parts.
Node FromPart(std::string_view part, Node object, Node with = {});

/// A course from its start to its goal.
Outline RouteOf(const Node& course);
/// A challenge's start, checkpoints and goal, each facing the way on.
Node CourseMarkers(const Site& site, const Node& course);
Node RewardMarkers(const Site& site, const Node& rewards);
/// Props in groups, as the world streamer wants them.
Node PropMarkers(std::span<const Prop> props);
/// The two volumes in a tunnel that tell which zone the player is heading for, and the place where it can be closed.
Node TunnelMarkers(const Tunnel& tunnel);
/// For each junction with lights, one light for north and south and one for east and west.
Node TrafficLights(const Site& site, const StreetPlan& plan, const TrafficLanes& lanes);

}  // namespace Bake::World
