#pragma once

#include "tools/bake/mesh/Shapes.h"

#include <optional>

namespace Bake {

/// A side from which flat outlines are thrown onto a solid, to cut holes in it or to lay markings on it.
struct Projection {
    glm::vec3 across;  ///< An outline's first axis.
    glm::vec3 along;   ///< Its second axis.
    glm::vec3 facing;  ///< From the solid towards the viewer.

    glm::vec2 Flatten(glm::vec3 point) const { return {glm::dot(point, across), glm::dot(point, along)}; }
};

inline constexpr Projection FromFront{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  ///< Outlines are (x, y).
inline constexpr Projection FromRear{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}};  ///< Outlines are (x, y).
inline constexpr Projection FromRight{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};  ///< Outlines are (z, y).
inline constexpr Projection FromAbove{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};  ///< Outlines are (x, z).

struct CutMesh {
    Mesh inside;
    Mesh outside;
};

/// Cuts right through a mesh along a convex outline. Normals and colours carry across the cut.
CutMesh Cut(const Mesh& mesh, const Projection& from, const Outline& convex);

/// A copy of the skin within a convex outline, to be laid over it. It takes only faces that are turned to
/// the viewer and lie nearer than `beyond`, measured from the origin towards the viewer.
Mesh Decal(const Mesh& skin, const Projection& from, const Outline& convex, float beyond);

/// The point of the mesh that the viewer sees at a spot, if any.
std::optional<glm::vec3> Probe(const Mesh& mesh, const Projection& from, glm::vec2 spot);

}  // namespace Bake
