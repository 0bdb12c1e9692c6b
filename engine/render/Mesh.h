#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/render/gl/Gl.h"

#include <glm/gtc/type_precision.hpp>

#include <span>
#include <string>
#include <vector>

namespace Engine {

class Material;

struct Vertex {
    Vec3 position;
    Vec3 normal{0.f, 1.f, 0.f};
    Vec2 uv;
    glm::u8vec4 color{255};  ///< sRGB.
};

/// Triangles, clockwise from the front, in sections that each have one material. It can be made and changed with no
/// GL context: it goes to the GPU when it is next drawn.
class Mesh : public Asset {
public:
    struct Section {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::string name;  ///< Of its material in the model: "paint".
        std::shared_ptr<Material> material;
    };

    Mesh() = default;
    /// Without sections it gets one of everything. Throws when an index or a section is out of range.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Section> sections = {});

    /// A square of side 1 around the origin that faces -z, with the picture upright on it.
    static std::shared_ptr<Mesh> MakeQuad(Vec2 uvMin = Vec2{0.f}, Vec2 uvMax = Vec2{1.f});

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    const std::vector<Section>& Sections() const { return m_sections; }
    const Bounds& GetBounds() const { return m_bounds; }
    int TriangleCount() const { return static_cast<int>(m_indices.size() / 3); }

    void SetMaterial(std::size_t section, std::shared_ptr<Material> material) {
        m_sections.at(section).material = std::move(material);
    }

    std::vector<Vec3> Positions() const;
    /// These take one for each vertex. The normals stay as they are until they are recalculated.
    void SetPositions(std::span<const Vec3> positions);
    void SetVertices(std::vector<Vertex> vertices);
    /// Each becomes the mean of its triangles' normals, so an edge is as sharp as its vertices are separate.
    void RecalculateNormals();

    std::shared_ptr<Mesh> Clone() const;

    /// Changes whenever the vertices do.
    std::uint32_t Version() const { return m_version; }

    /// Points the bound vertex array at it, with the attributes of `Vertex` at locations 0 to 3.
    void Bind(Gl::Device& device);

    ENGINE_CLASS(Mesh, Asset)

protected:
    /// Only before it is first drawn.
    void SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Section> sections);

private:
    void HandleVerticesChanged();

    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Section> m_sections;
    Bounds m_bounds;
    std::uint32_t m_version = 0;

    Gl::Buffer m_vertexBuffer, m_indexBuffer;
    std::uint32_t m_uploadedVersion = 0;
};

}  // namespace Engine
