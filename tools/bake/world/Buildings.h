#pragma once

#include "tools/bake/world/Site.h"

namespace Bake::World {

/// Divides a plot into lots and builds on those that front a street, each building drawn at random from `style`.
void BuildOnPlot(Site& site, const Rect& plot, const Node& style);

}  // namespace Bake::World
