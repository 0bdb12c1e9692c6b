/*
 * Writes meshes as one binary glTF model held in memory. EncodeGlb passes the meshes that have
 * triangles to a GlbWriter, which turns each into a node and a mesh with one primitive per
 * material, then serialises the model once at the end. Corners are converted to the file's axes
 * and colours first and merged afterwards, when their bytes agree. Vertex and index data share one
 * growing buffer, and records refer to one another by position, so the writer appends and never
 * reorders.
 */
#include "tools/bake/mesh/Glb.h"

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace Bake {
namespace {

/// A corner as the file holds it. It has no padding, so equal bytes mean equal corners.
struct FileVertex {
    // The fields take 12, 12, 8 and 8 bytes: 40 in all, a multiple of the four-byte alignment. A
    // field that brought padding would put undefined bytes into the comparison and the hash.
    std::array<float, 3> position;
    std::array<float, 3> normal;
    std::array<float, 2> uv;
    std::array<std::uint16_t, 4> colour;

    std::string_view Bytes() const { return {reinterpret_cast<const char*>(this), sizeof(FileVertex)}; }
    bool operator==(const FileVertex& other) const { return Bytes() == other.Bytes(); }
};

// Hashes the same bytes that equality compares, as an unordered map requires.
struct FileVertexHash {
    std::size_t operator()(const FileVertex& vertex) const { return std::hash<std::string_view>{}(vertex.Bytes()); }
};

FileVertex ToFile(const Vertex& vertex) {
    constexpr glm::vec3 ToRightHanded{-1.f, 1.f, 1.f};
    // Adding zero turns -0 into 0, and rounding lets the two halves of a flat quad share their corners.
    const glm::vec3 position = vertex.position * ToRightHanded + 0.f;
    // Rounds to steps of 1/4096, so 0.70711 becomes 2896/4096 = 0.70703. The zero is added last
    // because rounding can itself produce -0, which differs from 0 in its bytes.
    const glm::vec3 normal = glm::round(vertex.normal * ToRightHanded * 4096.f) / 4096.f + 0.f;
    // Clamping comes first because a value outside 0 to 1 would not fit 16 bits. An sRGB 0.5
    // becomes about 0.214 and is stored as about 14027; opacity is scaled but not converted.
    const glm::u16vec4 colour{glm::round(glm::convertSRGBToLinear(glm::clamp(vertex.colour, 0.f, 1.f)) * 65535.f)};
    return {{position.x, position.y, position.z},
            {normal.x, normal.y, normal.z},
            {vertex.uv.x, vertex.uv.y},
            {colour.r, colour.g, colour.b, colour.a}};
}

/// A renderer's main material is that of its first primitive, and the paint is what gets swapped.
std::vector<std::string> MaterialsInOrder(const Mesh& mesh) {
    std::vector<std::string> materials;
    for (const auto& [material, triangles] : mesh.parts)
        if (!triangles.empty())
            materials.push_back(material);
    // False sorts before true, so "paint" has the key (false, true), "matte" (true, false) and
    // other names (true, true), which leaves those in alphabetical order.
    std::ranges::sort(materials, {},
                      [](const std::string& name) { return std::tuple{name != "paint", name != "matte", name}; });
    return materials;
}

// Gathers one model: call Add for each mesh, then Bytes.
class GlbWriter {
public:
    GlbWriter() {
        m_model.asset.generator = "zephon-bake";
        m_model.buffers.emplace_back();
        m_model.scenes.emplace_back();
        m_model.defaultScene = 0;
    }

    void Add(const NamedMesh& named) {
        tinygltf::Node node;
        node.name = named.name;
        // The index is taken before the mesh is appended, so it already names the one added below;
        // the node's index works the same way.
        node.mesh = int(m_model.meshes.size());
        m_model.scenes.front().nodes.push_back(int(m_model.nodes.size()));
        m_model.nodes.push_back(node);

        // This reference survives the calls to Primitive because they append accessors, views and
        // materials but no meshes.
        tinygltf::Mesh& mesh = m_model.meshes.emplace_back();
        mesh.name = named.name;
        for (const std::string& material : MaterialsInOrder(named.mesh))
            mesh.primitives.push_back(Primitive(material, named.mesh.parts.at(material)));
    }

    std::vector<std::uint8_t> Bytes() {
        std::ostringstream stream;
        // The last two arguments turn pretty-printing off and choose the binary container over
        // JSON text.
        if (!tinygltf::TinyGLTF{}.WriteGltfSceneToStream(&m_model, stream, false, true))
            throw std::runtime_error("the model could not be encoded");
        const std::string_view bytes = stream.view();
        return {bytes.begin(), bytes.end()};
    }

private:
    tinygltf::Primitive Primitive(const std::string& material, const std::vector<Triangle>& triangles) {
        std::vector<FileVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::unordered_map<FileVertex, std::uint32_t, FileVertexHash> known;
        for (const Triangle& triangle : triangles) {
            // Negating x in ToFile mirrors the triangle, so its last two corners swap to keep the
            // front at the front.
            for (const std::size_t corner : {0u, 2u, 1u}) {
                // A new corner gets the next free index, and a known one returns its old index. A
                // flat quad split into abc and acd is visited as a, c, b, a, d, c and yields the
                // indices 0, 1, 2, 0, 3, 1 with four vertices.
                const auto [entry, isNew] = known.try_emplace(ToFile(triangle[corner]), std::uint32_t(vertices.size()));
                if (isNew)
                    vertices.push_back(entry->first);
                indices.push_back(entry->second);
            }
        }

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = Material(material);
        primitive.attributes["POSITION"] = Attribute(vertices, &FileVertex::position);
        // Must directly follow the position attribute, since it takes the newest accessor. glTF
        // demands the extent for positions.
        RecordExtent(vertices, m_model.accessors.back());
        primitive.attributes["NORMAL"] = Attribute(vertices, &FileVertex::normal);
        primitive.attributes["COLOR_0"] = Attribute(vertices, &FileVertex::colour);
        // Texture coordinates are left out when every corner has (0, 0).
        if (std::ranges::any_of(vertices, [](const FileVertex& vertex) { return vertex.uv != std::array{0.f, 0.f}; }))
            primitive.attributes["TEXCOORD_0"] = Attribute(vertices, &FileVertex::uv);
        primitive.indices = Indices(indices, vertices.size());
        return primitive;
    }

    // Copies one field of every vertex into a packed array of its own and returns the index of its
    // accessor.
    template <class Component, std::size_t Size>
    int Attribute(const std::vector<FileVertex>& vertices, std::array<Component, Size> FileVertex::* field) {
        std::vector<std::array<Component, Size>> values;
        values.reserve(vertices.size());
        for (const FileVertex& vertex : vertices)
            values.push_back(vertex.*field);
        constexpr bool IsFloat = std::is_same_v<Component, float>;
        constexpr std::array Types{TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4};
        const int accessor = Accessor(
            values, IsFloat ? TINYGLTF_COMPONENT_TYPE_FLOAT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, Types[Size - 2]);
        // Marks integer colours as fractions, so that 65535 reads as 1.
        m_model.accessors.back().normalized = !IsFloat;
        return accessor;
    }

    int Indices(const std::vector<std::uint32_t>& indices, std::size_t vertexCount) {
        // With 65534 vertices the highest index is 65533 and fits 16 bits. Larger counts use 32
        // bits, which keeps 0xffff, the value glTF reserves for restarting a primitive, out of the
        // short form.
        if (vertexCount >= 0xffff)
            return Accessor(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR);
        return Accessor(std::vector<std::uint16_t>(indices.begin(), indices.end()),
                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR);
    }

    // The component type and type must describe the layout of Value, since the bytes are copied as
    // they are.
    template <class Value>
    int Accessor(const std::vector<Value>& values, int componentType, int type) {
        std::vector<unsigned char>& data = m_model.buffers.front().data;
        tinygltf::BufferView& view = m_model.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(Value);
        view.target =
            type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
        // Padding starts the next view on a multiple of four: three short indices fill 6 bytes but
        // occupy 8, while the view's length stays 6.
        data.resize(view.byteOffset + (view.byteLength + 3) / 4 * 4);
        std::memcpy(data.data() + view.byteOffset, values.data(), view.byteLength);

        tinygltf::Accessor& accessor = m_model.accessors.emplace_back();
        accessor.bufferView = int(m_model.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = values.size();
        return int(m_model.accessors.size()) - 1;
    }

    // Needs at least one vertex, which holds because MaterialsInOrder leaves out empty parts.
    static void RecordExtent(const std::vector<FileVertex>& vertices, tinygltf::Accessor& positions) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const auto [low, high] =
                std::ranges::minmax(vertices, {}, [axis](const FileVertex& vertex) { return vertex.position[axis]; });
            positions.minValues.push_back(low.position[axis]);
            positions.maxValues.push_back(high.position[axis]);
        }
    }

    // Finds a material by name or appends it, so meshes that use the same name share one entry.
    int Material(const std::string& name) {
        auto& materials = m_model.materials;
        const auto index = std::ranges::find(materials, name, &tinygltf::Material::name) - materials.begin();
        if (index == std::ssize(materials)) {
            materials.emplace_back().name = name;
            // glTF takes a missing factor as 1, fully metallic, so zero has to be set.
            materials.back().pbrMetallicRoughness.metallicFactor = 0.0;
        }
        return int(index);
    }

    tinygltf::Model m_model;
};

}  // namespace

std::vector<std::uint8_t> EncodeGlb(std::span<const NamedMesh> meshes) {
    GlbWriter writer;
    // An empty mesh would have no primitives, which glTF does not allow.
    for (const NamedMesh& named : meshes)
        if (!named.mesh.Empty())
            writer.Add(named);
    return writer.Bytes();
}

}  // namespace Bake
