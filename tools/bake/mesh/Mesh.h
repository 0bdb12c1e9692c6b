#pragma once

#include "engine/math/Bounds.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace Bake {

/// Red, green, blue and opacity from 0 to 1, as a colour picker shows them (sRGB).
using Colour = glm::vec4;

constexpr Colour Rgb(std::uint32_t hex) {
    return {float(hex >> 16 & 255) / 255.f, float(hex >> 8 & 255) / 255.f, float(hex & 255) / 255.f, 1.f};
}

/// What a face is made of: a material that the renderer knows by name, and the vertex colour that tints it.
struct Surface {
    std::string material = "matte";
    Colour colour{1.f};
};

struct Vertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    Colour colour{1.f};
    glm::vec2 uv{0.f};
};

Vertex Mix(const Vertex& a, const Vertex& b, float t);

/// Corners run clockwise seen from the front, so cross(b - a, c - a) points out of the solid.
using Triangle = std::array<Vertex, 3>;

/// Unit normal of the triangle's plane; zero when it has no area.
glm::vec3 FaceNormal(const Triangle& triangle);

using Engine::Bounds;

/// A model under construction: loose triangles grouped by material, in the engine's space (metres; x right, y up,
/// z forward). Corners are shared only when the mesh is written, so any triangle can be cut or recoloured alone.
/// New faces are flat-shaded. Operations work in place and chain: `Box(size, red).Rotate({0, 45, 0}).Move(spot)`.
class Mesh {
public:
    std::map<std::string, std::vector<Triangle>> parts;  ///< By material name.

    /// Faces take their corners clockwise as seen from the front. One without area is dropped.
    Mesh& AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, const Surface& surface);
    Mesh& AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const Surface& surface);
    /// A roughly flat polygon, which may be concave.
    Mesh& AddPolygon(std::span<const glm::vec3> corners, const Surface& surface);
    Mesh& Add(const std::string& material, const Triangle& triangle);
    Mesh& Add(const Mesh& other);

    /// Keeps faces pointing outwards even when the matrix reflects.
    Mesh& Transform(const glm::mat4& matrix);
    Mesh& Move(glm::vec3 offset);
    /// Euler degrees about the origin, as the engine applies them: roll (z), pitch (x), then yaw (y).
    Mesh& Rotate(glm::vec3 degrees);
    Mesh& Scale(glm::vec3 factors);
    /// Moves every point by a smooth function, and turns the normals with it.
    Mesh& Bend(const std::function<glm::vec3(glm::vec3)>& bend);
    /// Adds the mesh's reflection in the plane x = 0.
    Mesh& Mirror();
    /// Turns the mesh inside out.
    Mesh& Flip();

    /// Blends normals between faces that touch and meet at less than the given angle.
    Mesh& Smooth(float creaseDegrees = 40.f);
    Mesh& Flat();

    /// Gives every face this material and colour.
    Mesh& Paint(const Surface& surface);
    /// Visits every corner: for baked shading or texture coordinates.
    Mesh& Edit(const std::function<void(Vertex&)>& edit);
    /// Darkens colours to `factor` at height `low`, fading to no change at `high`: the shade where things meet the
    /// ground.
    Mesh& ShadeByHeight(float low, float high, float factor);

    /// Moves the faces of one material to another, keeping their colours.
    Mesh& Rename(const std::string& from, const std::string& to);
    /// Removes the faces of one material and returns them.
    Mesh Take(const std::string& material);

    std::size_t TriangleCount() const;
    bool Empty() const { return TriangleCount() == 0; }
    Bounds GetBounds() const;
};

}  // namespace Bake
