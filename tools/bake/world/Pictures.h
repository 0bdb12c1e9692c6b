#pragma once

#include "engine/render/Bitmap.h"
#include "tools/bake/world/Site.h"

/// Pictures of the island: of the whole of it, with north at the top, and of its zones.
namespace Bake::World {

/// White where the sun reaches the ground and black in shadow, with soft edges.
Engine::Bitmap PaintSunlight(const Site& site);

/// `colours` has the map's colour for each kind of ground, for water and for buildings. They come out in the 5, 6
/// and 5 bits that the game holds the map in.
Engine::Bitmap PaintMinimap(const Site& site, const Mesh& land, const Node& colours);

/// A zone as the player meets it, for its card: the land, roads, buildings and the zone's details, seen from the
/// `picture`'s `from` towards its `to` under a clear sky, `size` pixels large.
Engine::Bitmap PaintZone(const Site& site, const Mesh& land, const std::string& zone, const Node& picture);

}  // namespace Bake::World
