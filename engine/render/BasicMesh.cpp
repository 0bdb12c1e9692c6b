/*
 * Builds the simple shapes from a single primitive, a square cut into cells and turned into place.
 * A cube is six such squares, and a sphere is a finer cube whose vertices are pushed out to a
 * fixed radius. `HandleLoaded` picks the shape and hands the result to `Mesh` as one section.
 */
#include "engine/render/BasicMesh.h"

#include "engine/math/Rotation.h"

namespace Engine {
namespace {

struct Geometry {
    /// A square of side 1 that faces -z from `depth`, cut into cells and then turned.
    void AddFace(const Quat& turn, float depth, std::uint32_t cells) {
        // Faces share the two vectors, so a face's indices start after the vertices already there.
        const auto first = std::uint32_t(vertices.size());
        for (std::uint32_t row = 0; row <= cells; ++row) {
            for (std::uint32_t column = 0; column <= cells; ++column) {
                const Vec2 uv = Vec2{column, row} / float(cells);
                vertices.push_back({turn * Vec3{uv.x - 0.5f, 0.5f - uv.y, depth}, turn * -Axis::Forward, uv});
                // The last row and column only close the cells before them. With one cell the
                // triangles are 0, 1, 3 and 0, 3, 2.
                if (row == cells || column == cells)
                    continue;
                const std::uint32_t corner = first + row * (cells + 1) + column;
                const std::uint32_t below = corner + cells + 1;
                indices.insert(indices.end(), {corner, corner + 1, below + 1, corner, below + 1, below});
            }
        }
    }

    void AddCube(std::uint32_t cells) {
        for (const Vec2& turn : {Vec2{0, 0}, {0, 90}, {0, 180}, {0, 270}, {90, 0}, {270, 0}})
            AddFace(Euler(turn.x, turn.y, 0.f), -0.5f, cells);
    }

    void AddSphere() {
        AddCube(6);
        for (Vertex& vertex : vertices) {
            // The normal comes first, as the new position is made from it.
            vertex.normal = glm::normalize(vertex.position);
            vertex.position = vertex.normal * 0.5f;
        }
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace

void BasicMesh::HandleLoaded() {
    Geometry geometry;
    if (shape == Shape::Sphere)
        geometry.AddSphere();
    else if (shape == Shape::Cube)
        geometry.AddCube(1);
    else
        geometry.AddFace(Euler(shape == Shape::Ground ? 90.f : 0.f, 0.f, 0.f), 0.f, 1);
    // The indices are counted before their vector is moved away.
    const Section whole{0, std::uint32_t(geometry.indices.size()), "", material};
    SetGeometry(std::move(geometry.vertices), std::move(geometry.indices), {whole});
}

}  // namespace Engine
