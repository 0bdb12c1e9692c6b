#pragma once

#include "tools/bake/world/Site.h"
#include "tools/bake/world/StreetPlan.h"

namespace Bake::World {

/// Lays the city's asphalt, kerbs and pavements, paints its markings and lines its streets with lamps and trees.
void BuildStreets(Site& site, const StreetPlan& plan);

/// Where the traffic light of a carriageway stands.
Placement SignalPost(const Carriageway& way);

}  // namespace Bake::World
