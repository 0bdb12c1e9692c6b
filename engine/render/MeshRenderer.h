#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh, or all of a model, at its object. Renderers with the same mesh and material share one draw call.
class MeshRenderer : public Renderer {
public:
    /// A simpler mesh for far away. Its sections take the renderer's materials by their names.
    struct DetailLevel {
        float distance = 0.f;  ///< Metres from which it is used.
        std::shared_ptr<Mesh> mesh;
        ENGINE_RECORD(DetailLevel, distance, mesh)
    };

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Model> model;  ///< Drawn when there is no `mesh`.
    /// Replacements for the materials that the mesh brings, by their names in the model.
    std::map<std::string, std::shared_ptr<Material>> materials;
    std::vector<DetailLevel> lods;  ///< From the nearest.
    float minDistance = 0.f;        ///< Metres within which it is not drawn, because something finer is.
    float cullDistance = 0.f;       ///< Metres beyond which it is not drawn; 0 for no limit.
    bool castShadows = true;

    /// The mesh, first replaced by a copy that only this renderer uses, to dent. Throws when there is none.
    Mesh& OwnMesh();

    std::shared_ptr<Material> GetMaterial() const override;
    Bounds WorldBounds() const override;
    void Collect(DrawList& list, float distance) override;

    ENGINE_CLASS(MeshRenderer, Renderer, mesh, model, materials, lods, minDistance, cullDistance, castShadows)

private:
    const Mesh::Section* MainSection() const;
    const std::shared_ptr<Material>& MaterialOf(const Mesh::Section& section) const;
    void Add(DrawList& list, Mesh& shown, const Mat4& matrix, float distance) const;

    std::weak_ptr<Mesh> m_ownMesh;

    // Most of a world never moves, and its bounds are asked for by every camera in every frame.
    mutable Bounds m_localBounds, m_worldBounds;
    mutable std::uint32_t m_poseVersion = 0;
};

}  // namespace Engine
