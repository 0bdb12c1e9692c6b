#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// A binary glTF file. Each of its named meshes is an asset of its own: "cars/pipit/model#Body".
///
/// The file is standard glTF, and is mirrored in x on the way in. Its materials count by their names: "paint" draws
/// with the asset "materials/paint", a name with a slash with the asset of that path, and an unknown one as matte.
/// Their base colours go into the vertex colours.
class Model : public Asset {
public:
    /// A mesh where the file's scene puts it.
    struct Placement {
        std::shared_ptr<Mesh> mesh;
        Mat4 matrix{1.f};
    };

    /// Throws when the file is damaged.
    explicit Model(std::span<const std::uint8_t> file);

    /// Null when there is none of that name.
    std::shared_ptr<Mesh> FindMesh(std::string_view name) const;
    const std::vector<Placement>& Placements() const { return m_placements; }
    const Bounds& GetBounds() const { return m_bounds; }

    std::shared_ptr<Asset> FindPart(std::string_view name) override { return FindMesh(name); }
    void ResolveNames(Content& content) override;

    ENGINE_CLASS(Model, Asset)

private:
    std::vector<std::shared_ptr<Mesh>> m_meshes;
    std::vector<Placement> m_placements;
    Bounds m_bounds;
};

}  // namespace Engine
