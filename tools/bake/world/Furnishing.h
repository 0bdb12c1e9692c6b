#pragma once

#include "tools/bake/world/Site.h"

namespace Bake::World {

/// Puts down a description's list of `things`, whose places are measured from `origin`: paving, painted lines, and
/// models or props that stand alone, in a row or scattered over whatever land is still free.
void Furnish(Site& site, const Node& things, Vec2 origin = {});

/// Surrounds a zone with a barrier, and with an unseen wall that no jump clears. Both leave the tunnels open.
void Enclose(Site& site, const Node& zone, std::span<const Tunnel> tunnels);

void Bore(Site& site, const Tunnel& tunnel);

}  // namespace Bake::World
