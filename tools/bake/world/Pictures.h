#pragma once

#include "engine/render/Bitmap.h"
#include "tools/bake/world/Site.h"

/// Pictures of the whole island, with north at the top.
namespace Bake::World {

/// White where the sun reaches the ground and black in shadow, with soft edges.
Engine::Bitmap PaintSunlight(const Site& site);

/// `colours` has the map's colour for each kind of ground, for water and for buildings.
Engine::Bitmap PaintMinimap(const Site& site, const Mesh& land, const Node& colours);

}  // namespace Bake::World
