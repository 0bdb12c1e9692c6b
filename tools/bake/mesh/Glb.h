#pragma once

#include "tools/bake/mesh/Mesh.h"

namespace Bake {

struct NamedMesh {
    std::string name;
    Mesh mesh;
};

/// The bytes of a binary glTF file with one mesh and one node for each entry that has any triangle, and one primitive
/// for each material, "paint" first and "matte" next. glTF is right-handed with linear colours, so x is negated, the
/// winding reversed and the colours converted; the engine's loader undoes the first two.
std::vector<std::uint8_t> EncodeGlb(std::span<const NamedMesh> meshes);

}  // namespace Bake
