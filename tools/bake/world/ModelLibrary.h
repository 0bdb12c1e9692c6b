#pragma once

#include "tools/bake/world/Plan.h"

namespace Bake::World {

/// The material of everything built. It draws windows where `Glaze` asks for them.
inline constexpr const char* BuildingMaterial = "world/materials/building";

/// The world's named colours.
class Palette {
public:
    explicit Palette(const Node& colours);

    Colour operator[](const std::string& name) const;
    /// Reads a name or "#rrggbb".
    Colour Read(const Node& colour) const;
    /// Reads one colour or a list of them.
    std::vector<Colour> ReadAll(const Node& colours) const;
    Surface Built(const std::string& name) const { return {BuildingMaterial, (*this)[name]}; }
    /// Ground keeps its kind as its material until the world is written.
    Surface Ground(const std::string& kind) const { return {kind, (*this)[kind]}; }

private:
    std::map<std::string, Colour> m_colours;
};

/// A thing that can be put into the world.
struct Model {
    Mesh shell;   ///< Seen from afar.
    Mesh detail;  ///< Seen from nearby only.
    Mesh solid;   ///< What cars collide with.

    Model& Add(const Model& other);
    /// Does the same to all three meshes.
    Model& Edit(const std::function<void(Mesh&)>& edit);
    Mesh Visible() const { return Mesh{shell}.Add(detail); }
};

struct Windows {
    float bay = 3.f;       ///< Metres from one window to the next.
    float storey = 3.4f;   ///< Metres from one row to the next.
    float glazing = 0.3f;  ///< From small windows near 0 to a wall of glass at 1.
};

/// Fits whole windows to every upright face.
Mesh Glaze(Mesh mesh, const Windows& windows);

/// The items of a list, or the node itself when it is no list.
std::vector<const Node*> OneOrMany(const Node& node);

/// The models that content/world/models.yaml puts together from simple shapes. Each is built when first asked for.
class ModelLibrary {
public:
    ModelLibrary(const Node& models, const Palette& palette) : m_models(models), m_palette(palette) {}

    const Model& Get(const std::string& name);
    /// Reports an unknown name at its place in the description.
    const Model& Read(const Node& name);

private:
    Model BuildPart(const Node& part);
    Model BuildCopy(const Node& part, std::span<const Colour> colours);

    const Node& m_models;
    const Palette& m_palette;
    std::map<std::string, Model> m_built;
};

}  // namespace Bake::World
