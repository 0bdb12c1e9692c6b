/*
 * Generates outlines and the solids built from them. Boxes, extrusions, lathed shapes and tubes
 * all end in Loft, which joins matching rings of points with quads and can cap the ends. Faces
 * point outwards when rings run counterclockwise in plan and follow one another upwards, so
 * Extrude and BoxBetween reverse outlines whose signed area is negative. Loft and Tube throw on
 * too few points.
 */
#include "tools/bake/mesh/Shapes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <stdexcept>

namespace Bake {
namespace {

// Step 0 lies on the first axis, and further steps turn towards the second.
glm::vec2 OnCircle(int step, int steps) {
    const float angle = glm::two_pi<float>() * float(step) / float(steps);
    return {std::cos(angle), std::sin(angle)};
}

// The outline's second axis becomes z.
Path AtHeight(const Outline& plan, float y) {
    Path ring;
    for (const glm::vec2& point : plan)
        ring.emplace_back(point.x, y, point.y);
    return ring;
}

/// Calls `visit(before, corner, after)` for each corner of a polygon.
template <class Visit>
void ForEachCorner(const Outline& polygon, Visit visit) {
    // The count is added before subtracting one so that index 0 wraps to the last corner instead
    // of underflowing: (0 + 4 - 1) % 4 = 3.
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i)
        visit(polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]);
}

}  // namespace

Outline Rectangle(glm::vec2 min, glm::vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

Outline Ellipse(glm::vec2 centre, glm::vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i)
        outline.push_back(centre + radii * OnCircle(i, sides));
    return outline;
}

Outline Bevel(const Outline& polygon, float radius, int steps) {
    if (radius <= 0.f)
        return polygon;
    Outline bevelled;
    ForEachCorner(polygon, [&](glm::vec2 before, glm::vec2 corner, glm::vec2 after) {
        // Stopping short of an edge's middle keeps two neighbouring curves apart.
        const auto towards = [&](glm::vec2 other) {
            // On an edge 1 long, a radius of 0.1 goes 0.1 of the way, while 0.8 is held at 0.48.
            // Neighbouring points must differ, or the distance is zero.
            return glm::mix(corner, other, std::min(radius / glm::distance(corner, other), 0.48f));
        };
        // Yields steps + 1 points per corner, so one step gives a straight chamfer with two
        // points. Steps must be at least 1.
        for (int i = 0; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            // Mixing two mixes traces a quadratic curve that leaves along one edge and arrives
            // along the other, with the old corner as its control point.
            bevelled.push_back(glm::mix(glm::mix(towards(before), corner, t), glm::mix(corner, towards(after), t), t));
        }
    });
    return bevelled;
}

Outline Grow(const Outline& polygon, float distance) {
    // The right of an edge is outside on a counterclockwise outline and inside on a clockwise one,
    // so the sign makes positive distances grow either.
    const float outwards = SignedArea(polygon) > 0.f ? distance : -distance;
    const auto rightOf = [](glm::vec2 edge) { return glm::normalize(glm::vec2{edge.y, -edge.x}); };
    Outline grown;
    ForEachCorner(polygon, [&](glm::vec2 before, glm::vec2 corner, glm::vec2 after) {
        // Neighbouring points must differ, since an edge of no length has no direction. The result
        // keeps the number and order of corners, which lets callers loft between the two outlines.
        const glm::vec2 in = rightOf(corner - before);
        const glm::vec2 out = rightOf(after - corner);
        // The lower bound keeps a very sharp corner from growing a spike.
        grown.push_back(corner + (in + out) * outwards / std::max(1.f + glm::dot(in, out), 0.25f));
    });
    return grown;
}

float SignedArea(const Outline& polygon) {
    float twice = 0.f;
    ForEachCorner(polygon, [&twice](glm::vec2 before, glm::vec2 corner, glm::vec2 after) {
        // The shoelace sum is positive for counterclockwise outlines. For the unit square the four
        // terms are 0, 1, 1 and 0, which halve to an area of 1.
        twice += corner.x * (after.y - before.y);
    });
    return twice * 0.5f;
}

Mesh Box(glm::vec3 size, const Surface& surface, float bevel) {
    return BoxBetween(size * -0.5f, size * 0.5f, surface, bevel);
}

Mesh BoxBetween(glm::vec3 min, glm::vec3 max, const Surface& surface, float bevel) {
    const Outline plan = Rectangle({min.x, min.z}, {max.x, max.z});
    // Sorting the heights, like orienting the plan below, lets the two corners be given in any
    // order.
    const auto [bottom, top] = std::minmax(min.y, max.y);
    if (bevel <= 0.f)
        return Extrude(plan, bottom, top, surface);

    // Each corner of the small top and bottom faces stands for both ends of the chamfer beside it.
    const Outline outer = SignedArea(plan) > 0.f ? plan : Outline{plan.rbegin(), plan.rend()};
    Outline inner;
    for (const glm::vec2& corner : Grow(outer, -bevel))
        inner.insert(inner.end(), 2, corner);
    // This must give two points per corner to match the doubled inner ring: a box has eight in
    // every ring, and Loft rejects unequal counts.
    const Outline waist = Bevel(outer, bevel);
    return Loft({AtHeight(inner, bottom), AtHeight(waist, bottom + bevel), AtHeight(waist, top - bevel),
                 AtHeight(inner, top)},
                surface, {.closed = true})
        .AddPolygon(AtHeight(Grow(outer, -bevel), bottom), surface)
        .AddPolygon(AtHeight(Grow({outer.rbegin(), outer.rend()}, -bevel), top), surface);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides, const Surface& surface) {
    const auto rim = [sides](float radius, float y) {
        return AtHeight(Ellipse({0.f, 0.f}, glm::vec2{radius}, sides), y);
    };
    Path top = rim(topRadius, height);
    // The rim as generated faces down, which suits the bottom; the top needs the opposite order.
    std::ranges::reverse(top);
    // Smoothing comes before the caps are added, so the rims stay sharp. On a straight cylinder
    // five sides meet at 72 degrees and are blended, while four meet at 90 and stay flat. A radius
    // of zero makes a cone, whose cap there adds no faces.
    return Lathe({{bottomRadius, 0.f}, {topRadius, height}}, sides, surface)
        .Smooth(80.f)
        .AddPolygon(rim(bottomRadius, 0.f), surface)
        .AddPolygon(top, surface);
}

Mesh Sphere(float radius, int sides, const Surface& surface) {
    const int bands = std::max(sides / 2, 2);
    // The poles are set exactly, because a computed sine of pi is not quite zero and would leave a
    // tiny hole.
    Outline profile{{0.f, -radius}};
    for (int i = 1; i < bands; ++i) {
        // Eight sides give four bands, so the profile climbs in steps of 45 degrees from the lower
        // pole to the upper.
        const glm::vec2 point = OnCircle(i, 2 * bands) * radius;
        profile.emplace_back(point.y, -point.x);
    }
    profile.emplace_back(0.f, radius);
    return Lathe(profile, sides, surface).Smooth(100.f);
}

Mesh Extrude(const Outline& plan, float bottom, float top, const Surface& surface, float bevel) {
    const Outline outer = SignedArea(plan) > 0.f ? plan : Outline{plan.rbegin(), plan.rend()};
    constexpr LoftOptions Solid{.closed = true, .capped = true};
    if (bevel <= 0.f)
        return Loft({AtHeight(outer, bottom), AtHeight(outer, top)}, surface, Solid);
    // The end faces shrink by the bevel and the walls keep the full outline, so the total height
    // and width do not change.
    const Outline inner = Grow(outer, -bevel);
    return Loft(
        {AtHeight(inner, bottom), AtHeight(outer, bottom + bevel), AtHeight(outer, top - bevel), AtHeight(inner, top)},
        surface, Solid);
}

Mesh ExtrudeAcross(const Outline& side, float left, float right, const Surface& surface, float bevel) {
    // The columns send the outline's first axis to z, the extrusion's height to x and the
    // outline's second axis to y. This is a pure rotation, so the winding survives.
    const glm::mat3 planToSide{{0.f, 0.f, 1.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}};
    return Extrude(side, left, right, surface, bevel).Transform(glm::mat4{planToSide});
}

// Profile points are (radius, height) and must climb for the faces to point outwards. A radius of
// zero collapses its ring to a point, where the quads become triangles. The ends are left
// uncapped.
Mesh Lathe(const Outline& profile, int sides, const Surface& surface) {
    std::vector<Path> rings;
    for (const glm::vec2& point : profile)
        rings.push_back(AtHeight(Ellipse({0.f, 0.f}, glm::vec2{point.x}, sides), point.y));
    return Loft(rings, surface, {.closed = true});
}

Mesh Loft(const std::vector<Path>& sections, const Surface& surface, LoftOptions options) {
    return Loft(sections, [&surface](std::size_t, std::size_t) { return surface; }, options);
}

Mesh Loft(const std::vector<Path>& sections, const SurfaceAt& surfaceAt, LoftOptions options) {
    const auto differs = [&sections](const Path& section) { return section.size() != sections.front().size(); };
    // The count is tested first, because the later conditions read the first section.
    if (sections.size() < 2 || sections.front().size() < 2 || std::ranges::any_of(sections, differs))
        throw std::invalid_argument("a loft needs two or more sections, each with the same two or more points");

    Mesh mesh;
    const std::size_t points = sections.front().size();
    for (std::size_t s = 0; s + 1 < sections.size(); ++s) {
        // A closed ring also joins its last point to its first: three sections of eight points
        // give 16 quads, or 14 when open.
        for (std::size_t p = 0; p < (options.closed ? points : points - 1); ++p) {
            const std::size_t next = (p + 1) % points;
            mesh.AddQuad(sections[s][p], sections[s + 1][p], sections[s + 1][next], sections[s][next], surfaceAt(s, p));
        }
    }
    if (options.capped) {
        mesh.AddPolygon(sections.front(), surfaceAt(0, 0));
        // The last section is reversed so that its cap faces away from the first. It takes the
        // surface of the last band, whose index is two below the number of sections.
        mesh.AddPolygon(Path{sections.back().rbegin(), sections.back().rend()}, surfaceAt(sections.size() - 2, 0));
    }
    return mesh;
}

Mesh Tube(const Path& path, float radius, int sides, const Surface& surface) {
    if (path.size() < 2)
        throw std::invalid_argument("a tube needs two or more points");

    std::vector<Path> rings;
    // The starting up must not be parallel to the path, or the cross product below vanishes. Paths
    // that begin within about 26 degrees of vertical therefore use z.
    glm::vec3 up = std::abs(glm::normalize(path[1] - path[0]).y) < 0.9f ? glm::vec3{0, 1, 0} : glm::vec3{0, 0, 1};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const glm::vec3 in = i > 0 ? glm::normalize(path[i] - path[i - 1]) : glm::vec3{0.f};
        const glm::vec3 out = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : glm::vec3{0.f};
        // Inner rings stand halfway between the two directions, and the end rings square to their
        // single segment. Neighbouring points must differ, and the path must not turn straight
        // back, which would make this sum zero.
        const glm::vec3 forward = glm::normalize(in + out);
        // Carrying the previous ring's up along keeps the tube from twisting.
        const glm::vec3 right = glm::normalize(glm::cross(up, forward));
        up = glm::cross(forward, right);
        Path& ring = rings.emplace_back();
        // Up serves as the first axis and right as the second; swapping them would turn the faces
        // inwards.
        for (const glm::vec2& point : Ellipse({0.f, 0.f}, glm::vec2{radius}, sides))
            ring.push_back(path[i] + up * point.x + right * point.y);
    }
    // The caps meet the walls at 90 degrees, beyond the 75 allowed, so the ends stay sharp while
    // six sides, 60 degrees apart, look round.
    return Loft(rings, surface, {.closed = true, .capped = true}).Smooth(75.f);
}

}  // namespace Bake
