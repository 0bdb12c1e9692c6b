#pragma once

#include "engine/math/RandomSource.h"
#include "tools/bake/world/Raster.h"
#include "tools/bake/world/Terrain.h"

namespace Bake::World {

struct Placement {
    Vec2 at{};
    float yaw = 0.f;
    float scale = 1.f;
    float lift = 0.f;      ///< Metres above the ground.
    bool conform = false;  ///< The model bends to follow the ground.
};

struct Prop {
    std::string kind;
    Vec3 position;
    float yaw;
};

/// What is in a zone's own scene.
struct Dressing {
    Mesh details;
    std::vector<Prop> props;
    std::map<std::string, Placement> markers;  ///< Places to which the scene adds something by hand.
};

/// The world under construction. It collects what the builders put down, sorted by how it will be drawn, and keeps
/// track of the ground's height, of the land that is taken and of the shadows that fall on it.
class Site {
public:
    static constexpr float KerbHeight = 0.1f;

    Site(Terrain& land, const Palette& colours, ModelLibrary& library, Vec3 sunlight);

    /// Details and props go to this zone from now on.
    void BeginZone(const std::string& name) { m_dressing = &dressings[name]; }

    float HeightAt(Vec2 point) const;
    /// The ground of this area lies at the height of a kerb.
    void AddKerbedArea(const Rect& area) { m_kerbed.push_back(area); }

    /// Keeps scattered things off the land.
    void Claim(const Outline& convex) { m_taken.Fill(convex, true); }
    void Claim(const Mesh& mesh);
    bool IsFree(Vec2 point, float radius) const;

    /// Paints a line on level ground: `dash` is the length of a dash and of a gap, or zero for an unbroken line.
    void Mark(const Outline& line, float width, const std::string& colour, Vec2 dash = {});
    void Place(Model model, const Placement& placement);
    void PlaceDetail(const Mesh& mesh) { m_dressing->details.Add(mesh); }
    void PlaceMarker(const std::string& name, const Placement& placement) { m_dressing->markers[name] = placement; }
    void PlaceProp(const std::string& kind, Vec2 at, float yaw);

    const Raster<std::uint8_t>& Shadows() const { return m_shadows; }

    Terrain& terrain;
    const Palette& palette;
    ModelLibrary& models;
    Engine::RandomSource random;

    Mesh paving;  ///< Its materials are kinds of ground.
    Mesh markings;
    /// The same seen from afar: a dashed line becomes an unbroken one, as faint as the dashes' share of its length.
    Mesh distantMarkings;
    Mesh structures;
    Mesh solids;
    Mesh limits;  ///< Unseen walls around the zones.
    std::map<std::string, Dressing> dressings;

private:
    void CastShadow(const Mesh& mesh, float ground);

    Vec2 m_shadowPerMetre;
    std::vector<Rect> m_kerbed;
    Raster<std::uint8_t> m_taken;
    Raster<std::uint8_t> m_shadows;
    Dressing* m_dressing = nullptr;
};

}  // namespace Bake::World
