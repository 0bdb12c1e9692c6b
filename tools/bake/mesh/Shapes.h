#pragma once

#include "tools/bake/mesh/Mesh.h"

/// The solids that models are put together from. All are flat-shaded unless they say otherwise.
namespace Bake {

using Outline = std::vector<glm::vec2>;  ///< A polygon or a line in a plane.
using Path = std::vector<glm::vec3>;     ///< A line or a ring in space.

/// Positive when `b` points to the left of `a`.
inline float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Outline Rectangle(glm::vec2 min, glm::vec2 max);
Outline Ellipse(glm::vec2 centre, glm::vec2 radii, int sides);
/// Replaces each corner by a curve of `steps` edges that starts `radius` before it; one step is a chamfer.
Outline Bevel(const Outline& polygon, float radius, int steps = 1);
/// Moves every edge outwards by `distance`, or inwards when it is negative.
Outline Grow(const Outline& polygon, float distance);
/// Positive when the polygon runs anticlockwise with its first axis to the right and its second up.
float SignedArea(const Outline& polygon);

/// Centred on the origin. A bevel chamfers all twelve edges.
Mesh Box(glm::vec3 size, const Surface& surface, float bevel = 0.f);
Mesh BoxBetween(glm::vec3 min, glm::vec3 max, const Surface& surface, float bevel = 0.f);
/// Stands on the origin, along y, capped, with smooth sides. A top radius of 0 makes a cone.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides, const Surface& surface);
/// Centred on the origin, smooth.
Mesh Sphere(float radius, int sides, const Surface& surface);

/// Raises a ground plan of (x, z) points, in either order and possibly concave, from y = `bottom` to y = `top`.
/// A bevel chamfers both rims.
Mesh Extrude(const Outline& plan, float bottom, float top, const Surface& surface, float bevel = 0.f);
/// The same for a side view of (z, y) points, from x = `left` to x = `right`: ramps, wings, fins.
Mesh ExtrudeAcross(const Outline& side, float left, float right, const Surface& surface, float bevel = 0.f);

/// Turns a profile of (radius, y) points about the y axis. A profile that climbs faces outwards.
Mesh Lathe(const Outline& profile, int sides, const Surface& surface);

struct LoftOptions {
    bool closed = false;  ///< Each section is a ring: its last point joins its first.
    bool capped = false;  ///< The first and last sections are filled.
};

/// Chooses the surface of the quad that follows a section and a point.
using SurfaceAt = std::function<Surface(std::size_t section, std::size_t point)>;

/// Skins sections of equal point count. With the sections advancing along +z and their points running along +x,
/// the skin faces up: a ring runs clockwise when seen from behind, looking the way the sections advance.
Mesh Loft(const std::vector<Path>& sections, const Surface& surface, LoftOptions options = {});
Mesh Loft(const std::vector<Path>& sections, const SurfaceAt& surfaceAt, LoftOptions options = {});

/// A capped, smooth pipe along a path: poles, rails, roll bars.
Mesh Tube(const Path& path, float radius, int sides, const Surface& surface);

}  // namespace Bake
