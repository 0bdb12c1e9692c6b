/*
 * Keeps a mesh's geometry in main memory and brings the GPU's copy up to date when it is bound.
 * Each change to the vertices raises a version, and Bind compares that with the version it
 * uploaded last. The indices carry no version and are uploaded once, which is why the geometry as
 * a whole is set only before the first drawing.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine {
namespace {

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Whatever is not float is normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), Gl::BufferOffset(offset));
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Section> sections) {
    SetGeometry(std::move(vertices), std::move(indices), std::move(sections));
}

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                       std::vector<Section> sections) {
    m_vertices = std::move(vertices);
    m_indices = std::move(indices);
    m_sections = std::move(sections);
    if (m_sections.empty())
        m_sections.push_back({0, std::uint32_t(m_indices.size())});
    const auto isVertex = [this](std::uint32_t index) { return index < m_vertices.size(); };
    const auto isWhole = [this](const Section& section) {
        // The sum is taken in size_t, because two large 32-bit numbers could wrap round and pass
        // as in range. With 6 indices a section of 3 from index 3 fits, and one of 3 from index 4
        // does not.
        return section.indexCount % 3 == 0 && std::size_t{section.firstIndex} + section.indexCount <= m_indices.size();
    };
    if (m_indices.size() % 3 != 0 || !std::ranges::all_of(m_indices, isVertex) ||
        !std::ranges::all_of(m_sections, isWhole))
        throw std::invalid_argument("the mesh's triangles do not fit its vertices");
    HandleVerticesChanged();
}

std::shared_ptr<Mesh> Mesh::MakeQuad(Vec2 uvMin, Vec2 uvMax) {
    std::vector<Vertex> corners;
    // Picture coordinates run downwards and y runs up, hence the flip: corner (0, 0) lands at
    // (-0.5, 0.5) and takes uvMin.
    for (const Vec2& at : {Vec2{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}})
        corners.push_back({{at.x - 0.5f, 0.5f - at.y, 0.f}, -Axis::Forward, glm::mix(uvMin, uvMax, at)});
    return std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

std::vector<Vec3> Mesh::Positions() const {
    std::vector<Vec3> positions(m_vertices.size());
    std::ranges::transform(m_vertices, positions.begin(), &Vertex::position);
    return positions;
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    // Works on a copy, so a wrong number of positions makes SetVertices throw with the mesh
    // unchanged.
    std::vector<Vertex> vertices = m_vertices;
    vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices[i].position = positions[i];
    SetVertices(std::move(vertices));
}

void Mesh::SetVertices(std::vector<Vertex> vertices) {
    if (vertices.size() != m_vertices.size())
        throw std::invalid_argument("a mesh cannot change its number of vertices");
    m_vertices = std::move(vertices);
    HandleVerticesChanged();
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(m_vertices.size());
    for (std::size_t first = 0; first < m_indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) { return m_vertices[m_indices[first + i]].position; };
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in the mean.
        const Vec3 areaNormal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (std::size_t i = 0; i < 3; ++i)
            sums[m_indices[first + i]] += areaNormal;
    }
    // A vertex that no triangle uses, or whose normals cancel out, keeps its old normal, as a zero
    // vector cannot be normalised.
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (SqrMagnitude(sums[i]) > 0.f)
            m_vertices[i].normal = glm::normalize(sums[i]);
    // The positions have not moved, so the bounds still hold and only a new upload is needed.
    ++m_version;
}

std::shared_ptr<Mesh> Mesh::Clone() const {
    // The clone has buffers of its own, filled at its first Bind, but shares the sections'
    // materials.
    return std::make_shared<Mesh>(m_vertices, m_indices, m_sections);
}

void Mesh::HandleVerticesChanged() {
    m_bounds = {};
    for (const Vertex& vertex : m_vertices)
        m_bounds.Encapsulate(vertex.position);
    ++m_version;
}

void Mesh::Bind(Gl::Device& device) {
    using Use = Gl::Buffer::Use;
    const bool isNew = !m_indexBuffer;
    if (isNew)
        m_indexBuffer.Upload(device, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span{m_indices}), Use::Static);
    // The exchange stands first so that it also runs for a new mesh; skipped, it would cause a
    // second upload at the next Bind. A mesh that is changed after its first upload goes up as
    // Stream from then on.
    if (std::exchange(m_uploadedVersion, m_version) != m_version || isNew)
        m_vertexBuffer.Upload(device, GL_ARRAY_BUFFER, std::as_bytes(std::span{m_vertices}),
                              isNew ? Use::Static : Use::Stream);

    m_indexBuffer.Bind(GL_ELEMENT_ARRAY_BUFFER);
    // Must come before the attributes are described, since each one remembers the buffer bound at
    // that moment.
    m_vertexBuffer.Bind(GL_ARRAY_BUFFER);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace Engine
