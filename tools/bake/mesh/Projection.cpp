/*
 * Cuts meshes and copies pieces of them by clipping triangles against a convex outline seen from
 * one side. Cut and Decal share a Clipper, which trims a triangle by one outline edge after
 * another and returns the inside together with the scraps. Clipping happens in the flattened
 * plane, but the corners it creates are mixed in space, so they stay on the original triangle.
 * Probe works apart from this and finds the surface point nearest the viewer.
 */
#include "tools/bake/mesh/Projection.h"

#include <algorithm>

namespace Bake {
namespace {

using Polygon = std::vector<Vertex>;

/// Leaves in `polygon` what lies to the left of the edge, and returns the rest.
Polygon SplitOff(Polygon& polygon, const Projection& from, glm::vec2 start, glm::vec2 end) {
    // Positive to the left of the edge and proportional to the distance from its line.
    const auto side = [&](const Vertex& vertex) { return Cross(end - start, from.Flatten(vertex.position) - start); };
    Polygon left;
    Polygon right;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        (side(a) >= 0.f ? left : right).push_back(a);
        if ((side(a) >= 0.f) != (side(b) >= 0.f)) {
            // Sides of 3 and -1 place the crossing at 3 / 4 of the way from a to b. The two signs
            // differ here, so the divisor cannot be zero. Both pieces receive the same new corner
            // and meet without a gap.
            left.push_back(Mix(a, b, side(a) / (side(a) - side(b))));
            right.push_back(left.back());
        }
    }
    polygon = std::move(left);
    return right;
}

// A fan suits these polygons because clipping a triangle by straight lines keeps it convex. Fewer
// than three corners add nothing.
void AddFan(Mesh& mesh, const std::string& material, const Polygon& polygon) {
    for (std::size_t i = 2; i < polygon.size(); ++i)
        mesh.Add(material, {polygon[0], polygon[i - 1], polygon[i]});
}

/// Clips triangles to one convex outline.
class Clipper {
public:
    Clipper(const Projection& from, Outline convex) : m_from(from), m_outline(std::move(convex)) {
        // Counterclockwise order puts the inside to the left of every edge, the side that SplitOff
        // keeps. The outline must not be empty.
        if (SignedArea(m_outline) < 0.f)
            std::ranges::reverse(m_outline);
        m_min = m_max = m_outline.front();
        for (const glm::vec2& point : m_outline) {
            m_min = glm::min(m_min, point);
            m_max = glm::max(m_max, point);
        }
    }

    /// The part of the triangle within the outline. What was trimmed off goes to `scraps`.
    Polygon Inside(const Triangle& triangle, std::vector<Polygon>& scraps) const {
        // The caller's list is reused between triangles. If the quick test fails, both results are
        // empty although nothing was cut.
        scraps.clear();
        if (!MayTouch(triangle))
            return {};
        Polygon inside{triangle.begin(), triangle.end()};
        // Each edge trims what the previous ones left, so the scraps and the inside cover the
        // triangle without overlapping.
        for (std::size_t i = 0; i < m_outline.size() && !inside.empty(); ++i)
            scraps.push_back(SplitOff(inside, m_from, m_outline[i], m_outline[(i + 1) % m_outline.size()]));
        return inside;
    }

private:
    // Compares bounding rectangles, so it may pass a triangle that misses the outline, but one
    // that overlaps it is not turned away. Mere contact at a border does not count.
    bool MayTouch(const Triangle& triangle) const {
        const glm::vec2 a = m_from.Flatten(triangle[0].position);
        const glm::vec2 b = m_from.Flatten(triangle[1].position);
        const glm::vec2 c = m_from.Flatten(triangle[2].position);
        return glm::all(glm::lessThan(glm::min(a, glm::min(b, c)), m_max)) &&
               glm::all(glm::greaterThan(glm::max(a, glm::max(b, c)), m_min));
    }

    Projection m_from;
    Outline m_outline;
    glm::vec2 m_min;
    glm::vec2 m_max;
};

}  // namespace

CutMesh Cut(const Mesh& mesh, const Projection& from, const Outline& convex) {
    const Clipper clipper{from, convex};
    CutMesh cut;
    std::vector<Polygon> scraps;
    for (const auto& [material, triangles] : mesh.parts) {
        for (const Triangle& triangle : triangles) {
            const Polygon inside = clipper.Inside(triangle, scraps);
            // A triangle that lies wholly outside goes back in one piece rather than as the scraps
            // it was trimmed into.
            if (inside.empty()) {
                cut.outside.Add(material, triangle);
                continue;
            }
            AddFan(cut.inside, material, inside);
            for (const Polygon& scrap : scraps)
                AddFan(cut.outside, material, scrap);
        }
    }
    return cut;
}

Mesh Decal(const Mesh& skin, const Projection& from, const Outline& convex, float beyond) {
    // A marking thrown onto a face that is nearly edge-on would smear along it.
    constexpr float LeastFacing = 0.12f;
    const Clipper clipper{from, convex};
    Mesh decal;
    std::vector<Polygon> scraps;
    // The first corner alone is measured against the limit, so a face that straddles it is taken
    // or left as a whole. The least facing of 0.12 admits faces turned up to about 83 degrees away
    // from the viewer.
    for (const auto& [material, triangles] : skin.parts)
        for (const Triangle& triangle : triangles)
            if (glm::dot(triangle[0].position, from.facing) > beyond &&
                glm::dot(FaceNormal(triangle), from.facing) > LeastFacing)
                AddFan(decal, material, clipper.Inside(triangle, scraps));
    return decal;
}

std::optional<glm::vec3> Probe(const Mesh& mesh, const Projection& from, glm::vec2 spot) {
    // Slightly negative weights still count as a hit, so a spot on an edge between two triangles
    // does not slip through.
    constexpr float EdgeTolerance = -1e-4f;
    std::optional<glm::vec3> nearest;
    for (const auto& [material, triangles] : mesh.parts) {
        for (const auto& [a, b, c] : triangles) {
            const glm::vec2 toA = from.Flatten(a.position) - spot;
            const glm::vec2 toB = from.Flatten(b.position) - spot;
            const glm::vec2 toC = from.Flatten(c.position) - spot;
            // Each weight is twice the signed area between the spot and the opposite edge.
            // Dividing by their sum makes them add up to 1 and cancels the sign, so either winding
            // works.
            glm::vec3 weights{Cross(toB, toC), Cross(toC, toA), Cross(toA, toB)};
            const float area = weights.x + weights.y + weights.z;
            // A triangle seen edge-on covers no area, and dividing by it would be meaningless.
            if (std::abs(area) < 1e-9f)
                continue;
            weights /= area;
            if (glm::any(glm::lessThan(weights, glm::vec3{EdgeTolerance})))
                continue;
            const glm::vec3 hit = a.position * weights.x + b.position * weights.y + c.position * weights.z;
            if (!nearest || glm::dot(hit - *nearest, from.facing) > 0.f)
                nearest = hit;
        }
    }
    return nearest;
}

}  // namespace Bake
