#pragma once

#include "engine/content/Decode.h"
#include "tools/bake/mesh/Shapes.h"

/// Geometry on the map. A point of the plan is (x, z): east and north.
namespace Bake::World {

using Engine::Node;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

inline Vec2 OnPlan(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 Raised(Vec2 point, float height) {
    return {point.x, height, point.y};
}
inline Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}
inline float YawOf(Vec2 direction) {
    return std::atan2(direction.x, direction.y) * Engine::RadToDeg;
}
inline Vec3 Centroid(const Triangle& t) {
    return (t[0].position + t[1].position + t[2].position) / 3.f;
}
Path Raised(const Outline& outline, float height);

/// A null node where the map has no such key.
const Node& Optional(const Node& map, std::string_view key);
/// Reads two opposite corners.
Rect ReadArea(const Node& corners);
Rect Inset(const Rect& area, float distance);
/// How far a point lies outside an area whose corners are rounded; negative inside it.
float DistanceOutside(const Rect& area, float radius, Vec2 point);

/// South-west, south-east, north-east, north-west.
using CornerRadii = std::array<float, 4>;

/// Runs anticlockwise, and has `steps` + 1 points at each corner even if it is sharp, so that any two can be lofted.
Outline Rounded(const Rect& area, const CornerRadii& radii, int steps);
inline Outline Rounded(const Rect& area, float radius, int steps) {
    return Rounded(area, {radius, radius, radius, radius}, steps);
}
Outline Strip(Vec2 from, Vec2 to, float width);

float LengthOf(const Outline& line);
Vec2 PointAlong(const Outline& line, float distance);
/// The same line with its points evenly spread, about `spacing` apart.
Outline Resampled(const Outline& line, float spacing);
/// A smooth line through all the points.
Outline Spline(const Outline& points, float spacing);
/// The way from one place and direction to another: a circular arc, where one fits.
Outline Turn(Vec2 from, Vec2 fromDirection, Vec2 to, Vec2 toDirection, float spacing);

/// A level polygon that faces up.
Mesh Floor(Outline outline, float height, const Surface& surface);
/// The triangles that pass a test.
Mesh Select(const Mesh& mesh, const std::function<bool(const Triangle&)>& wanted);
/// Cuts long triangles along a grid, since they would be neither culled nor collided with precisely.
Mesh Diced(const Mesh& mesh, float cell);

}  // namespace Bake::World
