#pragma once

#include "engine/render/Bitmap.h"
#include "tools/bake/mesh/Mesh.h"

namespace Bake {

struct Viewpoint {
    glm::vec3 position{0.f};
    glm::vec3 target{0.f, 0.f, 1.f};
    float fieldOfView = 30.f;  ///< Degrees from the picture's top to its bottom.
};

/// Draws a mesh in a photographer's studio, antialiased, on a clear background. It needs no graphics driver, so the
/// bake gives the same pixels everywhere. Materials look as their names promise; "paint" takes the given colour.
Engine::Bitmap Photograph(const Mesh& mesh, const Viewpoint& viewpoint, glm::ivec2 size, Colour paint);
/// The same picture's paint alone, in white and clear elsewhere, for a screen to lay over it in another colour.
Engine::Bitmap PhotographPaint(const Mesh& mesh, const Viewpoint& viewpoint, glm::ivec2 size);

/// The nearest view along `direction` that holds the whole mesh but its shadow, centred, with a small margin.
Viewpoint Frame(const Mesh& mesh, glm::vec3 direction, float fieldOfView, float aspect);

}  // namespace Bake
