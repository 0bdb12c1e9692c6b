/*
 * Builds and edits meshes made of loose triangles. New faces pass through Add, which drops those
 * without area, while later changes visit the stored corners through Edit or ForEachTriangle and
 * mostly return the mesh for chaining. Since a corner is stored once per triangle, neighbouring
 * faces stay joined only as long as an edit moves equal positions equally. Winding and normals are
 * separate data, so operations that turn a face over must change both.
 */
#include "tools/bake/mesh/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <numeric>

namespace Bake {
namespace {

/// Corners closer than this many metres count as one when normals are blended.
constexpr float WeldDistance = 0.0005f;

// Returns zero for a vector too short to have a direction, where dividing would give infinities or
// NaN. Callers use that zero as the sign of a face without area: a cross product of length 1e-9
// means an area of 5e-10 square metres.
glm::vec3 Normalized(glm::vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : glm::vec3{0.f};
}

float CornerAngle(const Triangle& triangle, std::size_t corner) {
    const glm::vec3 at = triangle[corner].position;
    const float cosine = glm::dot(Normalized(triangle[(corner + 1) % 3].position - at),
                                  Normalized(triangle[(corner + 2) % 3].position - at));
    // Rounding can push the cosine of two parallel edges just past 1, where acos gives NaN.
    return std::acos(glm::clamp(cosine, -1.f, 1.f));
}

/// Whether the corner between `before` and `after` can be cut off without leaving the polygon.
bool IsEar(const std::vector<glm::vec3>& polygon, glm::vec3 before, glm::vec3 corner, glm::vec3 after,
           glm::vec3 normal) {
    // Positive when the path a, b, c turns the same way as the whole polygon, and zero when it is
    // straight.
    const auto turn = [normal](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        return glm::dot(glm::cross(b - a, c - a), normal);
    };
    // A point on the candidate's border blocks it too. Points are told apart by position, so a
    // duplicate of one of the three corners does not block.
    const auto blocks = [&](glm::vec3 point) {
        return point != before && point != corner && point != after && turn(before, corner, point) >= 0.f &&
               turn(corner, after, point) >= 0.f && turn(after, before, point) >= 0.f;
    };
    // The strict comparison rejects straight corners as well as inward ones.
    return turn(before, corner, after) > 0.f && std::ranges::none_of(polygon, blocks);
}

void ForEachTriangle(Mesh& mesh, const std::function<void(Triangle&)>& visit) {
    for (auto& [material, triangles] : mesh.parts)
        std::ranges::for_each(triangles, visit);
}

// Swaps whole corners but leaves their normals as they are, so the caller must deal with those.
void ReverseWinding(Triangle& triangle) {
    std::swap(triangle[1], triangle[2]);
}

}  // namespace

// The blended normal is brought back to unit length; two opposite normals mixed halfway give zero.
Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), Normalized(glm::mix(a.normal, b.normal, t)),
            glm::mix(a.colour, b.colour, t), glm::mix(a.uv, b.uv, t)};
}

glm::vec3 FaceNormal(const Triangle& triangle) {
    const glm::vec3 origin = triangle[0].position;
    return Normalized(glm::cross(triangle[1].position - origin, triangle[2].position - origin));
}

Mesh& Mesh::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, const Surface& surface) {
    const glm::vec3 normal = Normalized(glm::cross(b - a, c - a));
    return Add(surface.material,
               {{{a, normal, surface.colour}, {b, normal, surface.colour}, {c, normal, surface.colour}}});
}

// Splits along the diagonal from a to c. If two neighbouring corners coincide, one half has no
// area and is dropped, and the other still closes the surface.
Mesh& Mesh::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const Surface& surface) {
    return AddTriangle(a, b, c, surface).AddTriangle(a, c, d, surface);
}

Mesh& Mesh::AddPolygon(std::span<const glm::vec3> corners, const Surface& surface) {
    std::vector<glm::vec3> left(corners.begin(), corners.end());
    glm::vec3 normal{0.f};
    // Sums the fan's cross products. Triangles of a concave polygon that fall outside it count
    // negatively, so the sum follows the true winding; its length does not matter, since only
    // signs are tested.
    for (std::size_t i = 2; i < left.size(); ++i)
        normal += glm::cross(left[i - 1] - left[0], left[i] - left[0]);

    // Cuts off one ear per round, so a polygon with five corners gives at most three triangles.
    while (left.size() >= 3) {
        const auto at = [&left](std::size_t index) { return left[index % left.size()]; };
        std::size_t first = 0;
        while (first < left.size() && !IsEar(left, at(first), at(first + 1), at(first + 2), normal))
            ++first;
        if (first == left.size())
            break;  // What remains has no area.
        AddTriangle(at(first), at(first + 1), at(first + 2), surface);
        // The ear's tip is the middle corner, and its index may wrap: with five corners and first
        // = 4, corner 0 goes.
        left.erase(left.begin() + std::ptrdiff_t((first + 1) % left.size()));
    }
    return *this;
}

Mesh& Mesh::Add(const std::string& material, const Triangle& triangle) {
    // Testing before touching the map avoids creating an empty part for a dropped triangle.
    if (FaceNormal(triangle) != glm::vec3{0.f})
        parts[material].push_back(triangle);
    return *this;
}

Mesh& Mesh::Add(const Mesh& other) {
    // Inserting a vector's own range into itself would read through iterators that growth
    // invalidates, so the mesh is copied first.
    if (&other == this)
        return Add(Mesh{other});
    for (const auto& [material, triangles] : other.parts) {
        auto& own = parts[material];
        own.insert(own.end(), triangles.begin(), triangles.end());
    }
    return *this;
}

Mesh& Mesh::Transform(const glm::mat4& matrix) {
    const glm::mat3 linear{matrix};
    // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
    // turns the direction (1, 1, 0) into (0.5, 1, 0). The matrix must therefore be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    // A negative determinant means a reflection, which would otherwise turn the front of each face
    // inwards.
    if (glm::determinant(linear) < 0.f)
        ForEachTriangle(*this, ReverseWinding);
    return Edit([&](Vertex& vertex) {
        vertex.position = glm::vec3{matrix * glm::vec4{vertex.position, 1.f}};
        vertex.normal = Normalized(forNormals * vertex.normal);
    });
}

Mesh& Mesh::Move(glm::vec3 offset) {
    return Edit([offset](Vertex& vertex) { vertex.position += offset; });
}

Mesh& Mesh::Rotate(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    // Each further rotation multiplies on the right, so the one added last, roll, reaches the
    // points first.
    const glm::mat4 yaw = glm::rotate(glm::mat4{1.f}, angles.y, {0.f, 1.f, 0.f});
    const glm::mat4 pitched = glm::rotate(yaw, angles.x, {1.f, 0.f, 0.f});
    return Transform(glm::rotate(pitched, angles.z, {0.f, 0.f, 1.f}));
}

Mesh& Mesh::Scale(glm::vec3 factors) {
    return Transform(glm::scale(glm::mat4{1.f}, factors));
}

Mesh& Mesh::Bend(const std::function<glm::vec3(glm::vec3)>& bend) {
    return Edit([&bend](Vertex& vertex) {
        constexpr float Step = 0.01f;
        // Starts as a diagonal matrix whose columns are 1 cm steps along x, y and z. Each column
        // serves as the step for its axis and is then overwritten by the slope measured there.
        glm::mat3 slopes{Step};
        for (int axis = 0; axis < 3; ++axis)
            slopes[axis] = (bend(vertex.position + slopes[axis]) - bend(vertex.position - slopes[axis])) / (2.f * Step);
        // The slopes act as the local linear transform, so they must be invertible. They are
        // measured before the position changes. Winding stays as it is, so the function must not
        // reflect.
        vertex.normal = Normalized(glm::transpose(glm::inverse(slopes)) * vertex.normal);
        vertex.position = bend(vertex.position);
    });
}

Mesh& Mesh::Mirror() {
    return Add(Mesh{*this}.Scale({-1.f, 1.f, 1.f}));
}

Mesh& Mesh::Flip() {
    ForEachTriangle(*this, ReverseWinding);
    return Edit([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Mesh& Mesh::Smooth(float creaseDegrees) {
    struct Corner {
        Vertex* vertex;
        glm::vec3 faceNormal;
        float angle;  // Weighting by angle makes the result independent of how quads were split.
    };
    // Corners that round to the same grid cell share a joint: x = 0.0004 and x = 0.0006 both fall
    // in cell 1. The stored pointers stay valid because no triangle is added or removed here.
    std::map<std::array<long, 3>, std::vector<Corner>> joints;
    ForEachTriangle(*this, [&joints](Triangle& triangle) {
        for (std::size_t i = 0; i < 3; ++i) {
            const glm::vec3 cell = triangle[i].position / WeldDistance;
            joints[{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}].push_back(
                {&triangle[i], FaceNormal(triangle), CornerAngle(triangle, i)});
        }
    });

    // Cosines fall as angles grow, so a dot product at or above the limit means an angle within
    // the crease. At 40 degrees the limit is about 0.77, and a box's faces, with a product of 0,
    // stay sharp.
    const float limit = std::cos(glm::radians(creaseDegrees));
    for (const auto& [cell, corners] : joints) {
        // Each corner sums its own set of faces, so one joint can hold several normals. Sums read
        // face normals, not corner normals, so results written earlier do not affect later ones.
        for (const Corner& corner : corners) {
            glm::vec3 sum{0.f};
            for (const Corner& other : corners)
                if (glm::dot(corner.faceNormal, other.faceNormal) >= limit)
                    sum += other.faceNormal * other.angle;
            if (const glm::vec3 normal = Normalized(sum); normal != glm::vec3{0.f})
                corner.vertex->normal = normal;
        }
    }
    return *this;
}

Mesh& Mesh::Flat() {
    ForEachTriangle(*this, [](Triangle& triangle) {
        const glm::vec3 normal = FaceNormal(triangle);
        for (Vertex& vertex : triangle)
            vertex.normal = normal;
    });
    return *this;
}

Mesh& Mesh::Paint(const Surface& surface) {
    // The triangles are copied out before the parts are cleared, which merges all materials into
    // one.
    std::vector<Triangle> all;
    ForEachTriangle(*this, [&all](Triangle& triangle) { all.push_back(triangle); });
    parts.clear();
    parts[surface.material] = std::move(all);
    return Edit([&surface](Vertex& vertex) { vertex.colour = surface.colour; });
}

// Visits a shared position once for each triangle that touches it, so a result that depends on the
// number of calls would open seams.
Mesh& Mesh::Edit(const std::function<void(Vertex&)>& edit) {
    for (auto& [material, triangles] : parts)
        for (Triangle& triangle : triangles)
            for (Vertex& vertex : triangle)
                edit(vertex);
    return *this;
}

Mesh& Mesh::ShadeByHeight(float low, float high, float factor) {
    return Edit([=](Vertex& vertex) {
        // With low = 0, high = 2 and factor = 0.5, a corner at height 1 is multiplied by 0.75. The
        // two heights must differ.
        const float light = glm::mix(factor, 1.f, glm::clamp((vertex.position.y - low) / (high - low), 0.f, 1.f));
        vertex.colour *= Colour{light, light, light, 1.f};
    });
}

Mesh& Mesh::Rename(const std::string& from, const std::string& to) {
    // Extracting first makes renaming a material to itself harmless, and an unknown name changes
    // nothing.
    if (auto part = parts.extract(from))
        parts[to].insert(parts[to].end(), part.mapped().begin(), part.mapped().end());
    return *this;
}

Mesh Mesh::Take(const std::string& material) {
    Mesh taken;
    // An unknown material extracts an empty node, whose insertion does nothing, so the result is
    // an empty mesh.
    taken.parts.insert(parts.extract(material));
    return taken;
}

std::size_t Mesh::TriangleCount() const {
    return std::accumulate(parts.begin(), parts.end(), std::size_t{0},
                           [](std::size_t sum, const auto& part) { return sum + part.second.size(); });
}

Bounds Mesh::GetBounds() const {
    Bounds bounds;
    for (const auto& [material, triangles] : parts)
        for (const Triangle& triangle : triangles)
            for (const Vertex& vertex : triangle)
                bounds.Encapsulate(vertex.position);
    return bounds;
}

}  // namespace Bake
