#pragma once

#include "tools/bake/mesh/Glb.h"
#include "tools/bake/pipeline/Job.h"
#include "tools/bake/world/Site.h"

namespace Bake::World {

inline constexpr const char* BakedFolder = "world/baked/";
/// What the sea, and any water that is paved, is drawn with.
inline constexpr const char* SeaMaterial = "world/materials/sea";

/// One model file of the world, and the objects that draw or collide with its meshes. What is drawn is merged into
/// square chunks, since it is draw calls that cost.
class Scenery {
public:
    Scenery(std::string name, const Site& site) : m_path(BakedFolder + std::move(name)), m_site(site) {}

    /// Adds a mesh to the file, and gives the path by which documents refer to it.
    std::string Add(std::string name, Mesh mesh);
    /// An object that draws the whole mesh.
    Node Draw(std::string name, Mesh mesh);
    /// An object for each chunk; `layer` has their size and the distance up to which they are seen. A chunk of
    /// `distant`, where it has one, takes the place of the mesh's from the layer's `simplerFrom` on.
    Node DrawInChunks(const std::string& name, const Mesh& mesh, const Node& layer, const Mesh& distant = {});
    /// Adds the land and the paving of a square to `group`, in chunks that are the smaller the hillier it is, and with
    /// the levels of detail that `layer` lists. Paved water, a pond, is drawn as the sea is.
    void DrawGround(Node& group, const Rect& square, const Node& layer);
    Node Collide(std::string name, Mesh mesh, const std::string& physicsMaterial);

    void Write(Job& job) const;

private:
    using Chunks = std::map<std::pair<int, int>, Mesh>;

    Chunks Split(const Mesh& mesh, float size) const;
    Mesh GroundOf(const Rect& square, int step) const;

    std::string m_path;
    const Site& m_site;
    std::vector<NamedMesh> m_meshes;
};

/// The same triangles, with their colours, in one material.
Mesh InMaterial(const Mesh& mesh, const std::string& material);

}  // namespace Bake::World
