#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// A shape one metre across around the origin, for what does not deserve a model: "meshes/cube".
class BasicMesh : public Mesh {
public:
    enum class Shape {
        Quad,    ///< Upright, facing -z.
        Ground,  ///< Flat, facing up, with the top of a picture towards +z.
        Cube,
        Sphere,
    };

    Shape shape = Shape::Cube;
    std::shared_ptr<Material> material;

    void HandleLoaded() override;

    ENGINE_CLASS(BasicMesh, Mesh, shape, material)
};

}  // namespace Engine
