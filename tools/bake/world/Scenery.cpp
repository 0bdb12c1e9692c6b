#include "tools/bake/world/Scenery.h"

#include <fmt/format.h>

namespace Bake::World {
namespace {

Node& RendererOf(Node& object) {
    return object["components"]["MeshRenderer"];
}

}  // namespace

Mesh InMaterial(const Mesh& mesh, const std::string& material) {
    Mesh merged;
    for (const auto& [kind, triangles] : mesh.parts)
        std::ranges::copy(triangles, std::back_inserter(merged.parts[material]));
    return merged;
}

std::string Scenery::Add(std::string name, Mesh mesh) {
    m_meshes.push_back({std::move(name), std::move(mesh)});
    return m_path + "#" + m_meshes.back().name;
}

Node Scenery::Draw(std::string name, Mesh mesh) {
    Node object;
    // The shadows of what stands still are painted on the ground.
    RendererOf(object) = Node::Map({{"mesh", Add(std::move(name), std::move(mesh))}, {"castShadows", false}});
    return object;
}

Scenery::Chunks Scenery::Split(const Mesh& mesh, float size) const {
    Chunks chunks;
    for (const auto& [material, triangles] : mesh.parts) {
        for (const Triangle& triangle : triangles) {
            const glm::ivec2 chunk{glm::floor((OnPlan(Centroid(triangle)) - m_site.terrain.Area().Min()) / size)};
            chunks[{chunk.x, chunk.y}].parts[material].push_back(triangle);
        }
    }
    return chunks;
}

Node Scenery::DrawInChunks(const std::string& name, const Mesh& mesh, const Node& layer) {
    Node group;
    for (auto& [place, chunk] : Split(mesh, layer.At("chunk").As<float>())) {
        const std::string chunkName = fmt::format("{} {} {}", name, place.first, place.second);
        Node& object = group["children"][chunkName] = Draw(chunkName, std::move(chunk));
        RendererOf(object)["cullDistance"] = layer.At("reach");
    }
    return group;
}

Node Scenery::DrawGround(const Node& layer, std::span<const Tunnel> tunnels) {
    const Terrain& terrain = m_site.terrain;
    const auto size = layer.At("chunk").As<float>();
    const int chunks = Engine::RoundToInt(terrain.Area().width / size);
    Chunks paving = Split(m_site.paving, size);

    Node group;
    for (int index = 0; index < chunks * chunks; ++index) {
        const std::pair place{index % chunks, index / chunks};
        const Vec2 corner = terrain.Area().Min() + Vec2{place.first, place.second} * size;
        const Rect square = Rect::Between(corner, corner + size);
        const auto groundAt = [&](int step) {
            return InMaterial(terrain.Land(square, step).Add(terrain.Skirt(square, step)).Add(paving[place]),
                              "world/materials/ground");
        };
        const std::string name = fmt::format("Ground {} {}", place.first, place.second);
        Node& object = group["children"][name] = Draw(name, groundAt(1));

        // Coarser land would bury a portal.
        if (std::ranges::any_of(
                tunnels, [&square](const Tunnel& t) { return square.Contains(t.from) || square.Contains(t.to); }))
            continue;
        int step = 1;
        for (const Node& distance : layer.At("coarserFrom").Items()) {
            step *= 2;
            RendererOf(object)["lods"].Append(Node::Map(
                {{"distance", distance}, {"mesh", Add(fmt::format("{} by {}", name, step), groundAt(step))}}));
        }
    }
    return group;
}

Node Scenery::Collide(std::string name, Mesh mesh, const std::string& physicsMaterial) {
    // Without normals and colours, faces share their corners.
    mesh = InMaterial(mesh, "matte").Edit([](Vertex& vertex) { vertex = {.position = vertex.position}; });
    Node object;
    object["components"]["MeshCollider"] =
        Node::Map({{"mesh", Add(std::move(name), std::move(mesh))}, {"material", physicsMaterial}});
    return object;
}

void Scenery::Write(Job& job) const {
    job.Write(m_path + ".glb", EncodeGlb(m_meshes));
}

}  // namespace Bake::World
