/*
 * Reads the island's document and those it names, builds the zones into one shared site, and
 * writes models, pictures and documents from it. The first pass lets each zone add its tunnels,
 * streets and furnishings to the site; a zone with roads also writes its traffic network there and
 * then. The second pass turns the gathered meshes into the island's files and each zone's own, so
 * every zone must be built before it starts.
 */
#include "tools/bake/world/WorldGenerator.h"

#include "game/driving/traffic/LaneFormat.h"
#include "tools/bake/world/Buildings.h"
#include "tools/bake/world/Furnishing.h"
#include "tools/bake/world/Markers.h"
#include "tools/bake/world/Pictures.h"
#include "tools/bake/world/Scenery.h"
#include "tools/bake/world/Streets.h"

namespace Bake::World {
namespace {

std::string Baked(const std::string& name) {
    return BakedFolder + name;
}

// The keys matter beyond this map: tunnels name their zones by them, the site files its dressings
// under them, and output files are named after them.
Node ReadZones(Job& job, const Node& paths) {
    Node zones;
    for (const Node& path : paths.Entries())
        zones[path.Key()] = job.ReadDocument(path.Text());
    return zones;
}

// The range constructor makes each Tunnel straight from its node, so a bad description is refused
// here, before any zone is built.
std::vector<Tunnel> ReadTunnels(const Node& list) {
    return {list.Items().begin(), list.Items().end()};
}

// Taken from the Sun of the daylight document, so that the painted light falls the same way as
// that sun's.
Vec3 ReadSunlight(const Node& daylight) {
    return daylight.At("children").At("Sun").At("rotation").As<Engine::Quat>() * Engine::Axis::Forward;
}

class WorldBuilder {
public:
    explicit WorldBuilder(Job& job)
        : m_job(job), m_island(job.Parameters()), m_zones(ReadZones(job, m_island.At("zones"))),
          m_shapes(job.ReadDocument(m_island.At("models").Text())),
          m_palette(job.ReadDocument(m_island.At("palette").Text())), m_models(m_shapes, m_palette),
          m_tunnels(ReadTunnels(m_island.At("tunnels"))),
          m_terrain(m_island.At("land"), m_zones.Entries(), m_tunnels, m_palette),
          m_site(m_terrain, m_palette, m_models, ReadSunlight(job.ReadDocument(m_island.At("daylight").Text()))) {}

    void Run() {
        for (const Node& zone : m_zones.Entries())
            BuildZone(zone);
        const Mesh land = m_terrain.Land(m_terrain.Area(), 1);
        WriteIsland(land);
        for (const Node& zone : m_zones.Entries())
            WriteZone(zone);
        WriteLooseModels();
        m_job.Write(Baked("sunlight.png"), PaintSunlight(m_site).EncodePng());
        m_job.Write(Baked("minimap.png"),
                    PaintMinimap(m_site, land, m_island.At("minimap")).EncodePng(Engine::Bitmap::Rgb565));
        for (const Node& zone : m_zones.Entries())
            for (const Node& picture : Optional(zone, "pictures").Entries())
                m_job.Write(Baked("zone-" + zone.Key() + "-" + picture.Key() + ".png"),
                            PaintZone(m_site, land, zone.Key(), picture).EncodePng());
    }

private:
    void BuildZone(const Node& zone) {
        m_site.BeginZone(zone.Key());
        KeepClear(zone);
        // A tunnel joins two zones but is bored once, with the zone it starts from.
        for (const Tunnel& tunnel : m_tunnels)
            if (tunnel.fromZone == zone.Key())
                Bore(m_site, tunnel);
        Enclose(m_site, zone, m_tunnels);
        if (zone.Has("roads"))
            BuildCity(zone);
        Furnish(m_site, zone.At("things"));
    }

    /// No tree or rock may stand where the player has to go.
    void KeepClear(const Node& zone) {
        // Both the step along a route and the size of each claimed spot, so that neighbouring
        // spots overlap and leave no gap on the way.
        constexpr float Radius = 9.f;
        Outline spots = zone.At("rewards").At("at").As<Outline>();
        for (const Node& course : zone.At("courses").Entries()) {
            spots.push_back(course.At("sign").As<Vec2>());
            std::ranges::copy(Resampled(RouteOf(course), Radius), std::back_inserter(spots));
        }
        for (const Vec2& spot : spots)
            m_site.Claim(Ellipse(spot, Vec2{Radius}, 8));
    }

    // The files written here carry no zone key in their names, so this counts on a single zone
    // having roads.
    void BuildCity(const Node& zone) {
        const StreetPlan plan{zone};
        BuildStreets(m_site, plan);
        for (const Block& block : plan.blocks) {
            if (block.kind->Has("buildings"))
                BuildOnPlot(m_site, Inset(block.kerb, plan.pavement + 0.5f), block.kind->At("buildings"));
            Furnish(m_site, Optional(*block.kind, "things"), block.kerb.Center());
        }

        // Holds a reference to the plan, which must outlive it. The lights and lanes.bin both come
        // from this one object, so the points that a red light closes belong to the network that
        // is written.
        const TrafficLanes lanes{plan};
        const std::string bytes = QOR::ZEPHON::EncodeLanes(lanes.Lanes());
        m_job.Write(Baked("lanes.bin"), {bytes.begin(), bytes.end()});
        Node roads = TrafficLights(m_site, plan, lanes);
        roads["components"]["KVMainManager"]["network"] = Baked("lanes");
        m_job.WriteDocument(Baked("roads"), roads);
    }

    void WriteIsland(const Mesh& land) {
        const Node& layers = m_island.At("drawing");
        Scenery scenery{"scenery", m_site};
        Node parts;
        scenery.DrawGround(parts["Ground"], m_terrain.Area(), layers.At("ground"));
        parts["Sea"] = scenery.Draw("Sea", m_terrain.Sea({SeaMaterial, m_palette["water"]}));
        parts["Markings"] =
            scenery.DrawInChunks("Markings", InMaterial(m_site.markings, "world/materials/marking"),
                                 layers.At("markings"), InMaterial(m_site.distantMarkings, "world/materials/marking"));
        parts["Structures"] = scenery.DrawInChunks("Structures", m_site.structures, layers.At("structures"));
        parts["Minimap"] = FromPart("minimap", scenery.Draw("Minimap", MinimapSheet()));
        parts["Colliders"] = FromPart("colliders", Colliders(scenery, land));
        for (const Node& zone : m_zones.Entries())
            parts["Spawns"]["children"][zone.Key()] = Marker(m_site, zone.At("spawn"));
        // Keyed by destination, so each tunnel needs a `toZone` of its own to keep its markers.
        for (const Tunnel& tunnel : m_tunnels)
            parts["Tunnels"]["children"][tunnel.toZone] = TunnelMarkers(tunnel);
        scenery.Write(m_job);
        m_job.WriteDocument(Baked("island"), Node::Map({{"abstract", true}, {"children", parts}}));
    }

    // Sorts the ground by grip. Each kind of surface is moved out of the ground mesh into the
    // collider of the grip that lists it, so whatever is left at the end is a kind that the
    // island's document does not cover.
    Node Colliders(Scenery& scenery, const Mesh& land) const {
        // The negative inset below grows each zone's bounds by this much: a bound at x = 100 keeps
        // triangles whose centre lies up to x = 116. Land farther out gets no collider.
        constexpr float Margin = 16.f;
        std::vector<Rect> reachable;
        for (const Node& zone : m_zones.Entries())
            reachable.push_back(Inset(ReadArea(zone.At("bounds")), -Margin));
        Mesh ground = Select(land, [&reachable](const Triangle& triangle) {
            return std::ranges::any_of(
                reachable, [&triangle](const Rect& area) { return area.Contains(OnPlan(Centroid(triangle))); });
        });
        // Added after the selection, so that all paving is kept, and before the flooding, so that
        // paving under water counts as water too.
        ground.Add(m_site.paving);
        Flood(ground);

        Node colliders;
        for (const Node& grip : m_island.At("grip").Entries()) {
            Mesh mesh;
            // A kind that the ground lacks yields an empty node, whose insertion does nothing. One
            // listed under two grips goes to the first.
            for (const Node& kind : grip.Items())
                mesh.parts.insert(ground.parts.extract(kind.Text()));
            colliders["children"][grip.Key()] = scenery.Collide(grip.Key(), mesh, "physics/" + grip.Key());
        }
        if (!ground.Empty())
            m_island.At("grip").Fail("nothing says how '" + ground.parts.begin()->first + "' grips");
        colliders["children"]["Solids"] = scenery.Collide("Solids", m_site.solids, "physics/asphalt");
        colliders["children"]["Limits"] = scenery.Collide("Limits", m_site.limits, "physics/asphalt");
        return colliders;
    }

    /// A wheel under the sea's level, on the lake's bed or a track through it, is in water whatever the ground below.
    void Flood(Mesh& ground) const {
        constexpr float Shallowest = 0.05f;
        const float surface = m_terrain.SeaLevel() - Shallowest;
        std::vector<Triangle> flooded;
        for (auto& [kind, triangles] : ground.parts) {
            if (kind == "water")
                continue;
            // The partition returns the tail that failed the test, so `dry` spans the flooded
            // triangles. With the sea at 2 m the limit is 1.95 m: a centre at 1.97 m keeps its
            // kind, and one at 1.9 m turns to water.
            const auto dry = std::ranges::partition(
                triangles, [surface](const Triangle& triangle) { return Centroid(triangle).y >= surface; });
            flooded.insert(flooded.end(), dry.begin(), dry.end());
            triangles.erase(dry.begin(), dry.end());
        }
        // Joined in after the loop, so that the water part neither appears nor grows while the
        // parts are being walked.
        auto& water = ground.parts["water"];
        water.insert(water.end(), flooded.begin(), flooded.end());
    }

    Mesh MinimapSheet() const {
        const Rect& area = m_terrain.Area();
        // v runs against z. On an area 1000 m wide that starts at x = -500, x = 0 gives u = 0.5,
        // while the greatest z gives v = 0.
        return Floor(Rectangle(area.Min(), area.Max()), 0.f, {"world/materials/minimap"}).Edit([&area](Vertex& vertex) {
            vertex.uv = Vec2{vertex.position.x - area.x, area.Max().y - vertex.position.z} / area.Size();
        });
    }

    void WriteZone(const Node& zone) {
        const Dressing& dressing = m_site.dressings.at(zone.Key());
        Scenery scenery{zone.Key() + "-details", m_site};
        Node parts;
        parts["Details"] = scenery.DrawInChunks("Details", dressing.details, zone.At("details"));
        parts["Props"] = PropMarkers(dressing.props);
        // Markers and courses share their keys with Details, Props and Rewards, and a later part
        // of the same name replaces an earlier one.
        for (const auto& [name, placement] : dressing.markers)
            parts[name] = Marker(m_site, placement.at, placement.yaw);
        parts["Rewards"] = RewardMarkers(m_site, zone.At("rewards"));
        for (const Node& course : zone.At("courses").Entries()) {
            parts[course.Key()] = Marker(m_site, course.At("sign").As<Vec2>());
            m_job.WriteDocument(Baked("courses/" + course.Key()), CourseMarkers(m_site, course));
        }
        scenery.Write(m_job);
        m_job.WriteDocument(Baked(zone.Key()), Node::Map({{"abstract", true}, {"children", parts}}));
    }

    // Adds each model under the name it is read by, without placing it on the site.
    void WriteLooseModels() {
        Scenery scenery{"models", m_site};
        for (const Node& name : m_island.At("looseModels").Items())
            scenery.Add(name.Text(), m_models.Read(name).Visible());
        scenery.Write(m_job);
    }

    Job& m_job;
    // Members are built in the order declared here, and later ones read earlier ones: the models
    // take the shapes and palette, the terrain takes the zones, tunnels and palette, and the site
    // takes the terrain, palette and models. Reordering them would hand over objects that are not
    // built yet.
    const Node m_island;
    const Node m_zones;
    const Node m_shapes;
    const Palette m_palette;
    ModelLibrary m_models;
    const std::vector<Tunnel> m_tunnels;
    Terrain m_terrain;
    Site m_site;
};

}  // namespace
}  // namespace Bake::World

void Bake::GenerateWorld(Job& job) {
    World::WorldBuilder{job}.Run();
}
