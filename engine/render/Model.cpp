/*
 * Turns the bytes of a binary glTF file into meshes, the places where its nodes put them, and
 * their common bounds. The constructor parses the file, lets one MeshReader per mesh gather the
 * primitives into shared vertex and index arrays, then works out a matrix for each node. The
 * buffers' bytes are read through Column alone, which checks the bounds. Vertices are mirrored in
 * x as they are read and NodeMatrices allows for that, so the two must change together. Materials
 * are only names until ResolveNames runs.
 */
#include "engine/render/Model.h"

#include "engine/content/Content.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>

namespace Engine {
namespace {

const Vec3 Mirror{-1.f, 1.f, 1.f};

[[noreturn]] void ThrowDamaged(std::string_view reason) {
    throw std::runtime_error("the model is damaged: " + std::string{reason.substr(0, reason.find('\n'))});
}

template <class T>
const T& Item(const std::vector<T>& items, int index) {
    // The library uses -1 for a reference that is absent, so a negative index is turned away
    // before the cast would make it huge.
    if (index < 0 || std::size_t(index) >= items.size())
        ThrowDamaged("it refers to something that it does not hold");
    return items[std::size_t(index)];
}

tinygltf::Model Parse(std::span<const std::uint8_t> file) {
    tinygltf::TinyGLTF parser;
    // A model may not name other files, and its own pictures are not used.
    parser.SetFsCallbacks({});
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model gltf;
    std::string error, warning;
    if (!parser.LoadBinaryFromMemory(&gltf, &error, &warning, file.data(), unsigned(file.size())))
        ThrowDamaged(error);
    return gltf;
}

/// A run of numbers or vectors in one of the file's buffers, checked to lie inside it.
class Column {
public:
    Column(const tinygltf::Model& gltf, int index) : m_accessor(Item(gltf.accessors, index)) {
        const tinygltf::BufferView& view = Item(gltf.bufferViews, m_accessor.bufferView);
        const std::vector<unsigned char>& buffer = Item(gltf.buffers, view.buffer).data;
        m_width = tinygltf::GetNumComponentsInType(std::uint32_t(m_accessor.type));
        m_numberSize = tinygltf::GetComponentSizeInBytes(std::uint32_t(m_accessor.componentType));
        m_stride = m_accessor.ByteStride(view);
        // Whole copies a number into 32 bits and Vector holds 4 components, so wider kinds are
        // refused. So is an empty column, because Count() - 1 below would wrap.
        if (m_width < 1 || m_width > 4 || m_numberSize < 1 || m_numberSize > 4 || m_stride < 1 || Count() == 0)
            ThrowDamaged("a column of numbers is of no usable kind");
        const std::size_t size = buffer.size();
        // Limiting the offsets and the count one by one keeps the sum from wrapping. The last row
        // needs its own bytes but not a full stride: 3 rows of 3 floats at a stride of 32 need 2 *
        // 32 + 12 = 76 bytes, so interleaved columns may end with the buffer.
        if (view.byteOffset > size || m_accessor.byteOffset > size || Count() > size ||
            view.byteOffset + m_accessor.byteOffset + (Count() - 1) * m_stride + m_width * m_numberSize > size)
            ThrowDamaged("a column of numbers runs past the end");
        m_first = &buffer[view.byteOffset + m_accessor.byteOffset];
    }

    std::size_t Count() const { return m_accessor.count; }

    std::uint32_t Whole(std::size_t row, int component = 0) const {
        // Checked on each read, because callers count rows by another column: normals that are
        // fewer than their positions end here.
        if (row >= Count())
            ThrowDamaged("its columns differ in length");
        std::uint32_t bits = 0;
        std::memcpy(&bits, m_first + row * m_stride + component * m_numberSize, m_numberSize);
        return bits;
    }

    /// Whole numbers are read as fractions of their range. Missing components are 1.
    Vec4 Vector(std::size_t row) const {
        const bool isFloat = m_accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
        // The largest value of that many bytes: 255 for one, so a byte of 51 reads as 0.2. The
        // shift is done in 64 bits because four bytes would overflow 32.
        const float range = float((1ull << (8 * m_numberSize)) - 1);
        Vec4 vector{1.f};
        for (int i = 0; i < m_width; ++i)
            vector[i] = isFloat ? std::bit_cast<float>(Whole(row, i)) : float(Whole(row, i)) / range;
        if (!IsFinite(vector))
            ThrowDamaged("it holds a number that is not finite");
        return vector;
    }

private:
    const tinygltf::Accessor& m_accessor;
    const unsigned char* m_first = nullptr;
    int m_width = 0, m_numberSize = 0, m_stride = 0;
};

std::optional<Column> Attribute(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, const char* name) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::nullopt : std::optional{Column{gltf, found->second}};
}

class MeshReader {
public:
    explicit MeshReader(const tinygltf::Model& gltf) : m_gltf(gltf) {}

    void Add(const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            return;
        Mesh::Section section{std::uint32_t(m_indices.size())};
        Vec4 baseColor{1.f};
        if (primitive.material >= 0) {
            const tinygltf::Material& described = Item(m_gltf.materials, primitive.material);
            section.name = described.name;
            const std::vector<double>& factor = described.pbrMetallicRoughness.baseColorFactor;
            if (factor.size() == 4)
                baseColor = glm::make_vec4(factor.data());
        }

        // Taken before the vertices are added, because the file counts each primitive's indices
        // from 0 while all primitives share one array here. With 100 vertices already read, index
        // 5 becomes 105.
        const auto firstVertex = std::uint32_t(m_vertices.size());
        AddVertices(primitive, baseColor);
        AddTriangles(primitive, firstVertex);
        section.indexCount = std::uint32_t(m_indices.size()) - section.firstIndex;
        m_sections.push_back(std::move(section));
    }

    // Moves the arrays out, so it is called once, after the last Add.
    std::shared_ptr<Mesh> Finish() {
        // The mesh keeps these as long as it lives; what they grew by while they were read would go with them.
        m_vertices.shrink_to_fit();
        m_indices.shrink_to_fit();
        auto mesh = std::make_shared<Mesh>(std::move(m_vertices), std::move(m_indices), std::move(m_sections));
        if (m_lacksNormals)
            mesh->RecalculateNormals();
        return mesh;
    }

private:
    void AddVertices(const tinygltf::Primitive& primitive, const Vec4& baseColor) {
        const auto positions = Attribute(m_gltf, primitive, "POSITION");
        const auto normals = Attribute(m_gltf, primitive, "NORMAL");
        const auto uvs = Attribute(m_gltf, primitive, "TEXCOORD_0");
        const auto colors = Attribute(m_gltf, primitive, "COLOR_0");
        if (!positions)
            ThrowDamaged("a mesh has no positions");
        // One primitive without normals is enough to make Finish recalculate them on the mesh.
        m_lacksNormals |= !normals;
        for (std::size_t i = 0; i < positions->Count(); ++i) {
            Vertex& vertex = m_vertices.emplace_back(Vec3{positions->Vector(i)} * Mirror);
            if (normals)
                vertex.normal = Vec3{normals->Vector(i)} * Mirror;
            if (uvs)
                vertex.uv = uvs->Vector(i);
            // The file's colours are linear, and glm leaves alpha off the curve. The added half
            // makes cutting off the fraction round to the nearest: linear 0.5 becomes about 0.735,
            // then 187.5, then 188.
            const Vec4 linear = glm::clamp(colors ? colors->Vector(i) * baseColor : baseColor, 0.f, 1.f);
            vertex.color = glm::convertLinearToSRGB(linear) * 255.f + 0.5f;
        }
    }

    void AddTriangles(const tinygltf::Primitive& primitive, std::uint32_t firstVertex) {
        const auto indices = primitive.indices >= 0 ? std::optional{Column{m_gltf, primitive.indices}} : std::nullopt;
        // Without indices the vertices just added are taken in order, three to a triangle. Corners
        // left over at the end are dropped: 8 of them give two triangles.
        const std::size_t count = indices ? indices->Count() : m_vertices.size() - firstVertex;
        // The file's fronts are anticlockwise to the eye, and mirroring the space with the model leaves them so.
        for (std::size_t first = 0; first + 3 <= count; first += 3) {
            // Swapping the last two corners turns the winding round: 0, 1, 2 is stored as 0, 2, 1.
            for (const std::size_t corner : {first, first + 2, first + 1}) {
                const std::size_t vertex = firstVertex + (indices ? std::size_t{indices->Whole(corner)} : corner);
                if (vertex >= m_vertices.size())
                    ThrowDamaged("a triangle has a corner that is no vertex");
                m_indices.push_back(std::uint32_t(vertex));
            }
        }
    }

    const tinygltf::Model& m_gltf;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Mesh::Section> m_sections;
    bool m_lacksNormals = false;
};

Mat4 LocalMatrix(const tinygltf::Node& node) {
    // A full matrix wins over the separate parts. Those multiply as translation * rotation *
    // scale, so a point is scaled first and moved last, and a missing part changes nothing.
    if (node.matrix.size() == 16)
        return glm::make_mat4(node.matrix.data());
    Mat4 matrix{1.f};
    if (node.translation.size() == 3)
        matrix = glm::translate(matrix, Vec3{glm::make_vec3(node.translation.data())});
    // glTF stores x, y, z, w, while this constructor takes w first.
    if (const auto& q = node.rotation; q.size() == 4)
        matrix *= glm::mat4_cast(Quat{float(q[3]), float(q[0]), float(q[1]), float(q[2])});
    if (node.scale.size() == 3)
        matrix = glm::scale(matrix, Vec3{glm::make_vec3(node.scale.data())});
    return matrix;
}

/// Each node's matrix from its mesh to the model, in the engine's space.
std::vector<Mat4> NodeMatrices(const std::vector<tinygltf::Node>& nodes) {
    std::vector<int> parents(nodes.size(), -1);
    for (std::size_t node = 0; node < nodes.size(); ++node)
        for (const int child : nodes[node].children)
            parents[std::size_t(&Item(nodes, child) - nodes.data())] = int(node);

    const Mat4 mirror = glm::scale(Mat4{1.f}, Mirror);
    std::vector<Mat4> matrices;
    for (std::size_t node = 0; node < nodes.size(); ++node) {
        // The walk goes from the node up to its root, each parent multiplying from the left. The
        // mirror on the right undoes the one in the vertices, and the one on the left mirrors the
        // placed result: a file x of 1 is stored as -1, turns back to 1, is moved by 3 to 4, and
        // ends at -4.
        Mat4 matrix = mirror;
        std::size_t depth = 0;
        for (int at = int(node); at >= 0; at = parents[std::size_t(at)]) {
            // A path without repeats is no longer than the list of nodes, so a longer one is a
            // cycle that would never end.
            if (++depth > nodes.size())
                ThrowDamaged("a node is its own ancestor");
            matrix = LocalMatrix(nodes[std::size_t(at)]) * matrix;
        }
        matrices.push_back(mirror * matrix);
    }
    return matrices;
}

}  // namespace

Model::Model(std::span<const std::uint8_t> file) {
    const tinygltf::Model gltf = Parse(file);
    for (const tinygltf::Mesh& mesh : gltf.meshes) {
        MeshReader reader{gltf};
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            reader.Add(primitive);
        // No mesh is left out, even one without triangles, so that a node's mesh index also fits
        // m_meshes.
        m_meshes.emplace_back(reader.Finish())->SetAssetName(mesh.name);
    }

    const std::vector<Mat4> matrices = NodeMatrices(gltf.nodes);
    for (std::size_t node = 0; node < gltf.nodes.size(); ++node) {
        if (gltf.nodes[node].mesh < 0)
            continue;
        const std::shared_ptr<Mesh>& mesh = Item(m_meshes, gltf.nodes[node].mesh);
        m_placements.push_back({mesh, matrices[node]});
        m_bounds.Encapsulate(mesh->GetBounds().Transformed(matrices[node]));
    }
}

// When names repeat, the first in the file's order is found.
std::shared_ptr<Mesh> Model::FindMesh(std::string_view name) const {
    const auto found = std::ranges::find(m_meshes, name, &Mesh::AssetName);
    return found == m_meshes.end() ? nullptr : *found;
}

void Model::ResolveNames(Content& content) {
    for (const std::shared_ptr<Mesh>& mesh : m_meshes) {
        for (std::size_t section = 0; section < mesh->Sections().size(); ++section) {
            const std::string& name = mesh->Sections()[section].name;
            const bool isPath = name.find('/') != std::string::npos;
            const auto material = isPath ? content.Load<Material>(name) : content.Find<Material>("materials/" + name);
            mesh->SetMaterial(section, material ? material : content.Find<Material>("materials/matte"));
        }
    }
}

}  // namespace Engine
