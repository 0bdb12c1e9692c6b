/*
 * Gathers named meshes for one model file and builds the nodes that refer to them. Drawing and
 * colliding both go through `Add`, which stores a mesh and returns its path, and `Write` encodes
 * what has been stored. Large meshes are first divided into squares, by a fixed grid or, for the
 * ground, by repeated quartering. `Write` has to come last, because a mesh added after it would be
 * referred to but absent from the file.
 */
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

// The name is what tells meshes apart in the path, so it must be unique within one `Scenery`.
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
            // Triangles go whole to the square that holds their centroid, so a chunk may stick out
            // of its square. Squares are counted from the area's south-western corner: at size
            // 100, an offset of 250 falls in square 2.
            const glm::ivec2 chunk{glm::floor((OnPlan(Centroid(triangle)) - m_site.terrain.Area().Min()) / size)};
            chunks[{chunk.x, chunk.y}].parts[material].push_back(triangle);
        }
    }
    return chunks;
}

Node Scenery::DrawInChunks(const std::string& name, const Mesh& mesh, const Node& layer, const Mesh& distant) {
    const float size = layer.At("chunk").As<float>();
    // Split with the same size and origin as the mesh, so equal places match. A distant chunk
    // where the mesh itself has none is not drawn.
    Chunks simpler = Split(distant, size);
    Node group;
    for (auto& [place, chunk] : Split(mesh, size)) {
        const std::string chunkName = fmt::format("{} {} {}", name, place.first, place.second);
        // The assignment yields the node inside `group`, so what is set on `renderer` below ends
        // up there.
        Node& renderer = RendererOf(group["children"][chunkName] = Draw(chunkName, std::move(chunk)));
        renderer["cullDistance"] = layer.At("reach");
        if (const auto found = simpler.find(place); found != simpler.end())
            renderer["lods"].Append(Node::Map(
                {{"distance", layer.At("simplerFrom")}, {"mesh", Add(chunkName + " far", std::move(found->second))}}));
    }
    return group;
}

Mesh Scenery::GroundOf(const Rect& square, int step) const {
    Mesh ground =
        Select(m_site.paving, [&square](const Triangle& face) { return square.Contains(OnPlan(Centroid(face))); });
    ground.Add(m_site.terrain.Land(square, step)).Add(m_site.terrain.Skirt(square, step));
    // Water in the ground's material would be a flat patch of its colour, with none of the sea's ripples.
    Mesh water;
    // Taken out before the merge, which would otherwise give the pond the ground's material. The
    // handle is empty where there is no pond.
    if (auto pond = ground.parts.extract("water"))
        water.parts[SeaMaterial] = std::move(pond.mapped());
    return InMaterial(ground, "world/materials/ground").Add(water);
}

void Scenery::DrawGround(Node& group, const Rect& square, const Node& layer) {
    const auto [smallest, largest] = layer.At("chunk").As<std::array<float, 2>>();
    // A square above the largest size is divided in any case, so its mesh is not worked out.
    Mesh finest = square.width <= largest ? GroundOf(square, 1) : Mesh{};
    // If `chunk` were 64 and 256, a square of 512 would be divided at once, those of 256 and 128
    // only when they exceed `triangles`, and one of 64 not at all.
    if (square.width > largest ||
        (square.width > smallest && finest.TriangleCount() > layer.At("triangles").As<std::size_t>())) {
        const Vec2 half = square.Size() * 0.5f;
        // The corners of the south-western quarter are also the south-western corners of the four
        // quarters.
        for (const Vec2& corner : Rectangle(square.Min(), square.Min() + half))
            DrawGround(group, Rect::Between(corner, corner + half), layer);
        return;
    }

    const std::string name = fmt::format("Ground {} {}", square.x, square.y);
    Node& renderer = RendererOf(group["children"][name] = Draw(name, std::move(finest)));
    renderer["cullDistance"] = layer.At("reach");
    // Coarser land would bury a portal.
    if (m_site.terrain.HasPortalIn(square))
        return;
    int step = 1;
    // The step doubles with each listed distance: two distances give meshes of steps 2 and 4
    // beside the finest of step 1. Only the terrain gets coarser; `GroundOf` takes the paving
    // unchanged.
    for (const Node& distance : layer.At("coarserFrom").Items()) {
        step *= 2;
        const std::string mesh = Add(fmt::format("{} by {}", name, step), GroundOf(square, step));
        renderer["lods"].Append(Node::Map({{"distance", distance}, {"mesh", mesh}}));
    }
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
