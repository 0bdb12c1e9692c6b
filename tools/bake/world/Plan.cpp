/*
 * Supplies the plane geometry from which roads, kerbs and floors are built: outlines of areas and
 * strips, curves, and ways to sort or cut the meshes made from them. Curves are first sampled
 * finely as Bezier pieces and then walked by length, so that their points end up evenly spaced.
 * Outlines become meshes through `Floor`, which accepts either winding and repeated points.
 */
#include "tools/bake/world/Plan.h"

#include "tools/bake/mesh/Projection.h"

#include <algorithm>

namespace Bake::World {

Path Raised(const Outline& outline, float height) {
    Path path;
    for (const Vec2& point : outline)
        path.push_back(Raised(point, height));
    return path;
}

// The null node is static, so the reference stays valid after the call.
const Node& Optional(const Node& map, std::string_view key) {
    static const Node nothing;
    return map.Has(key) ? map.At(key) : nothing;
}

Rect ReadArea(const Node& corners) {
    const auto points = corners.As<Outline>();
    if (points.size() != 2)
        corners.Fail("an area is two opposite corners");
    // Taking the minimum and maximum by axis lets the corners come in either order: (5, 1) and (2,
    // 8) give the area from (2, 1) to (5, 8).
    return Rect::Between(glm::min(points[0], points[1]), glm::max(points[0], points[1]));
}

Rect Inset(const Rect& area, float distance) {
    return Rect::Between(area.Min() + distance, area.Max() - distance);
}

// Measures to the rectangle shrunk by the radius, then takes the radius off again. For a 10 by 6
// area around the origin with radius 2, the point (8, 0) gives `beyond` = (5, -1) and a result of
// 5 - 2 = 3. At the centre `beyond` is (-3, -1), and the second term makes it -1 - 2 = -3.
float DistanceOutside(const Rect& area, float radius, Vec2 point) {
    const Vec2 beyond = glm::abs(point - area.Center()) - area.Size() * 0.5f + radius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

Outline Rounded(const Rect& area, const CornerRadii& radii, int steps) {
    const std::array<Vec2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    Outline outline;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Vec2 centre = area.Center() + corners[corner] * (area.Size() * 0.5f - radii[corner]);
        for (int step = 0; step <= steps; ++step) {
            // Corner 0 sweeps from pi to 1.5 pi, from its western end to its southern one, and the
            // next corner goes on from that angle. `steps` must be at least 1, since it is a
            // divisor.
            const float angle = Engine::Pi * (1.f + 0.5f * (float(corner) + float(step) / float(steps)));
            outline.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radii[corner]);
        }
    }
    return outline;
}

Outline Strip(Vec2 from, Vec2 to, float width) {
    // The ends must differ, or there is no direction to take a right side from.
    const Vec2 side = RightOf(Engine::Normalized(to - from)) * (width * 0.5f);
    return {from + side, to + side, to - side, from - side};
}

float LengthOf(const Outline& line) {
    float length = 0.f;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += glm::distance(line[i - 1], line[i]);
    return length;
}

// Walks the pieces, using up the distance: on pieces of 3 and 4, a distance of 5 leaves 2 and ends
// halfway along the second. The strict comparison passes over pieces of no length, which would
// divide by zero. Distances past the end give the last point, so the line must not be empty.
Vec2 PointAlong(const Outline& line, float distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float piece = glm::distance(line[i - 1], line[i]);
        if (distance < piece)
            return glm::mix(line[i - 1], line[i], distance / piece);
        distance -= piece;
    }
    return line.back();
}

Outline Resampled(const Outline& line, float spacing) {
    const float length = LengthOf(line);
    // The spacing is stretched to fit a whole number of pieces: a length of 10 at spacing 3 gives
    // 3 pieces of 3.33. Both ends are kept, but a corner between two samples is cut off.
    const int pieces = std::max(1, Engine::RoundToInt(length / spacing));
    Outline even;
    for (int i = 0; i <= pieces; ++i)
        even.push_back(PointAlong(line, length * float(i) / float(pieces)));
    return even;
}

namespace {

void AppendBezier(Outline& line, Vec2 from, Vec2 fromHandle, Vec2 toHandle, Vec2 to) {
    constexpr int Pieces = 24;
    // Both ends are included, so joined curves repeat the point they share; `PointAlong` skips the
    // empty piece.
    for (int i = 0; i <= Pieces; ++i) {
        const float t = float(i) / Pieces;
        const float s = 1.f - t;
        line.push_back(s * s * s * from + 3.f * s * t * (s * fromHandle + t * toHandle) + t * t * t * to);
    }
}

}  // namespace

// Needs at least two points. The direction at a point is that from its predecessor to its
// successor, and at an end that of the only neighbour. Both curves that meet in a point use the
// same direction, so there is no kink: for (0, 0), (3, 0), (3, 3) the middle one is diagonal.
Outline Spline(const Outline& points, float spacing) {
    const auto tangent = [&points](std::size_t i) {
        return Engine::Normalized(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
    };
    Outline line;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float handle = glm::distance(points[i - 1], points[i]) / 3.f;
        AppendBezier(line, points[i - 1], points[i - 1] + tangent(i - 1) * handle, points[i] - tangent(i) * handle,
                     points[i]);
    }
    return Resampled(line, spacing);
}

Outline Turn(Vec2 from, Vec2 fromDirection, Vec2 to, Vec2 toDirection, float spacing) {
    // Handles of this share of the radius make a cubic curve follow a quarter circle.
    constexpr float QuarterCircle = 0.5523f;
    // Nearly parallel directions get handles of a third, which space a straight run evenly. A
    // quarter turn from (0, 0) heading (0, 1) to (10, 10) heading (1, 0) has its handles at (0,
    // 5.523) and (4.477, 10).
    const float share = glm::dot(fromDirection, toDirection) > 0.9f ? 1.f / 3.f : QuarterCircle;
    Outline line;
    AppendBezier(line, from, from + fromDirection * glm::dot(to - from, fromDirection) * share,
                 to - toDirection * glm::dot(to - from, toDirection) * share, to);
    return Resampled(line, spacing);
}

Mesh Floor(Outline outline, float height, const Surface& surface) {
    // Sharp corners from `Rounded` repeat one point `steps` + 1 times; just one of them is kept.
    outline.erase(std::ranges::unique(outline).begin(), outline.end());
    if (SignedArea(outline) > 0.f)
        std::ranges::reverse(outline);
    return Mesh{}.AddPolygon(Raised(outline, height), surface);
}

Mesh Select(const Mesh& mesh, const std::function<bool(const Triangle&)>& wanted) {
    Mesh selected;
    for (const auto& [material, triangles] : mesh.parts)
        for (const Triangle& triangle : triangles)
            if (wanted(triangle))
                selected.parts[material].push_back(triangle);
    return selected;
}

Mesh Diced(const Mesh& mesh, float cell) {
    const auto bounds = mesh.GetBounds();
    if (std::max(bounds.Size().x, bounds.Size().z) <= cell * 2.f)
        return mesh;
    // Cells are counted from the plan's origin rather than from the mesh, so separate meshes are
    // cut along the same lines. With cells of 64, a mesh from x = 10 to 200 spans columns 0 to 3.
    const glm::ivec2 first{glm::floor(OnPlan(bounds.min) / cell)};
    const glm::ivec2 last{glm::floor(OnPlan(bounds.max) / cell)};
    Mesh diced;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 corner = Vec2{column, row} * cell;
            diced.Add(Cut(mesh, FromAbove, Rectangle(corner, corner + cell)).inside);
        }
    }
    return diced;
}

}  // namespace Bake::World
