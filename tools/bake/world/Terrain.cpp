// The shape of the land. TerrainMesh.cpp turns it into triangles.
#include "tools/bake/world/Terrain.h"

#include "engine/math/Noise.h"

namespace Bake::World {
namespace {

// Corner radii, in metres, of the rectangles that bound the shore and a zone's basin.
constexpr float ShoreRadius = 64.f;
constexpr float BasinRadius = 50.f;

/// Between -1 and 1.
float Noise(Vec2 point, float wavelength) {
    // The offsets keep the world's origin off a lattice point, where Perlin noise has the same
    // value at every wavelength.
    return Engine::PerlinNoise(point.x / wavelength + 17.3f, point.y / wavelength + 41.7f) * 2.f - 1.f;
}

/// The floor of one zone.
class Basin {
public:
    // Without a relief the height is 0 and the floor flat; the wavelength of 1 only gives Noise
    // something to divide by.
    explicit Basin(const Node& zone)
        : m_area(ReadArea(zone.At("basin"))), m_relief(Optional(zone, "relief").Get("height", 0.f)),
          m_wavelength(Optional(zone, "relief").Get("wavelength", 1.f)), m_hills(ReadSpots(Optional(zone, "hills"))),
          m_plateaus(ReadSpots(Optional(zone, "plateaus"))) {}

    // Negative inside the basin.
    float DistanceTo(Vec2 point) const { return DistanceOutside(m_area, BasinRadius, point); }

    // Relief comes first, hills add to it and plateaus override both. With noise at 0 the relief
    // stands at 0.55 of its height, and the cut at 0 turns the deepest hollows into level ground.
    float HeightAt(Vec2 point) const {
        float height = m_relief * std::max(0.f, 0.55f + 0.8f * Noise(point, m_wavelength) +
                                                    0.2f * Noise(point, m_wavelength * 0.37f));
        for (const Spot& hill : m_hills)
            height += hill.height * (1.f - glm::smoothstep(0.f, hill.radius, glm::distance(point, hill.at)));
        // Within its radius a plateau sets the height outright, and the former height returns over
        // the blend. Where two overlap, the later one in the list wins.
        for (const Spot& level : m_plateaus)
            height =
                glm::mix(level.height, height,
                         glm::smoothstep(level.radius, level.radius + level.blend, glm::distance(point, level.at)));
        return height + Terrain::Plain;
    }

private:
    struct Spot {
        Vec2 at;
        float radius;
        float blend;
        float height;
    };

    // The blend defaults to 1 because smoothstep needs two different edges.
    static std::vector<Spot> ReadSpots(const Node& list) {
        std::vector<Spot> spots;
        for (const Node& spot : list.Items())
            spots.push_back({spot.At("at").As<Vec2>(), spot.At("radius").As<float>(), spot.Get("blend", 1.f),
                             spot.At("height").As<float>()});
        return spots;
    }

    Rect m_area;
    float m_relief;
    float m_wavelength;
    std::vector<Spot> m_hills;
    std::vector<Spot> m_plateaus;
};

}  // namespace

// The steps build on one another: tracks are graded into the raised land, and tunnels come last so
// that no track digs into their cover. The palette and the tunnels are only referred to and must
// outlive the terrain. The cell count is needed to size the heights, so the order of the members
// matters.
Terrain::Terrain(const Node& island, std::span<const Node> zones, std::span<const Tunnel> tunnels,
                 const Palette& palette)
    : m_palette(palette), m_tunnels(tunnels), m_area(ReadArea(island.At("area"))),
      m_shore(ReadArea(island.At("shore"))), m_beach(island.At("beach").As<float>()),
      m_seaLevel(island.At("seaLevel").As<float>()), m_cells(Engine::RoundToInt(m_area.width / Cell)),
      m_heights(std::size_t((m_cells + 1) * (m_cells + 1))) {
    RaiseLand(island.At("mountains"), zones);
    for (const Node& zone : zones)
        for (const Node& track : Optional(zone, "tracks").Items())
            GradeTrack(m_tracks.emplace_back(Spline(track.As<Outline>(), Cell)));
    for (const Tunnel& tunnel : tunnels)
        BuryTunnel(tunnel);
}

// Interpolates on the triangle that holds the point. With heights 0 at the south-west corner, 4 at
// the south-east and 6 at the north-east, the point (0.75, 0.25) of the cell gives 0 + 4 * 0.75 +
// 2 * 0.25 = 3.5.
float Terrain::HeightAt(Vec2 point) const {
    const Vec2 grid = (point - m_area.Min()) / Cell;
    const Index corner{glm::floor(grid)};
    const Vec2 within = grid - Vec2{corner};
    // Each cell is two triangles, split from south-west to north-east.
    const float side = Height(corner + (within.x > within.y ? Index{1, 0} : Index{0, 1}));
    return Height(corner) + (side - Height(corner)) * std::max(within.x, within.y) +
           (Height(corner + 1) - side) * std::min(within.x, within.y);
}

bool Terrain::HasPortalIn(const Rect& area) const {
    return std::ranges::any_of(m_tunnels,
                               [&area](const Tunnel& t) { return area.Contains(t.from) || area.Contains(t.to); });
}

// Holds a single area, so a second call replaces the first. Heights stay as they are; only the
// drawn land changes.
void Terrain::Cover(const Rect& area, float cornerRadius) {
    m_covered = area;
    m_coveredRadius = cornerRadius;
}

// Clamping lets callers ask for neighbours beyond the border, which repeat the border's height.
// With 4 cells a side, corner (5, 2) becomes (4, 2) and lands in slot 2 * 5 + 4 = 14.
std::size_t Terrain::Slot(Index corner) const {
    corner = glm::clamp(corner, 0, m_cells);
    return std::size_t(corner.y) * std::size_t(m_cells + 1) + std::size_t(corner.x);
}

// Positive on land, negative out at sea.
float Terrain::Inland(Vec2 point) const {
    return -DistanceOutside(m_shore, ShoreRadius, point);
}

// Bounds are rounded to the nearest corner and clipped to the grid, so an edit may also be given a
// point up to half a cell outside the area.
void Terrain::EditHeights(const Rect& area, const std::function<void(Vec2, float&)>& edit) {
    const Index first = glm::max(CornerNear(area.Min()), 0);
    const Index last = glm::min(CornerNear(area.Max()), m_cells);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            edit(PointOf({column, row}), m_heights[Slot({column, row})]);
}

// Needs at least one zone, since every corner looks up its nearest basin.
void Terrain::RaiseLand(const Node& mountains, std::span<const Node> zones) {
    constexpr float CliffSlope = 1.1f;
    constexpr float SeabedSlope = 0.07f;
    const auto heights = mountains.At("height").As<Vec2>();
    const auto wavelength = mountains.At("wavelength").As<float>();
    const auto flank = mountains.At("flank").As<float>();
    std::vector<Basin> basins;
    for (const Node& zone : zones)
        basins.emplace_back(zone);

    EditHeights(m_area, [&](Vec2 point, float& height) {
        const Basin& nearest =
            *std::ranges::min_element(basins, {}, [point](const Basin& b) { return b.DistanceTo(point); });
        // Ridges run where the noise passes through 0, and squaring narrows them. Noise of 0.25
        // gives 0.55, squared about 0.3, so heights from 40 to 160 yield some 76 m before the
        // finer noise.
        const float ridge = 1.f - std::min(1.f, 1.8f * std::abs(Noise(point, wavelength)));
        const float peak =
            glm::mix(heights.x, heights.y, ridge * ridge) + 26.f * Noise(point, 75.f) + 7.f * Noise(point, 23.f);
        // Inside a basin the blend is 0, so mountains leave its floor untouched.
        height = glm::mix(nearest.HeightAt(point), peak, glm::smoothstep(0.f, flank, nearest.DistanceTo(point)));

        // Caps the land by its distance from the shore and never raises it. With noise at 0, 20 m
        // inland allows about 22 m of height, and 100 m offshore about -7. Both slopes meet at
        // Plain on the shoreline.
        const float inland = Inland(point);
        height =
            std::min(height, Plain + inland * (inland > 0.f ? CliffSlope + 0.4f * Noise(point, 40.f) : SeabedSlope));
    });
}

/// Levels the land across the track, and irons out the bumps along it.
void Terrain::GradeTrack(const Outline& track) {
    constexpr float Verge = 24.f;
    Engine::Bounds bounds;
    Path bed;
    for (const Vec2& point : track)
        bounds.Encapsulate(bed.emplace_back(Raised(point, HeightAt(point))));
    // The two ends stay fixed, so the track still starts and finishes on the land it was laid on.
    for (int pass = 0; pass < 6; ++pass)
        for (std::size_t i = 1; i + 1 < bed.size(); ++i)
            bed[i].y = (bed[i - 1].y + bed[i].y + bed[i + 1].y) / 3.f;

    EditHeights(Inset(Rect::Between(OnPlan(bounds.min), OnPlan(bounds.max)), -Verge), [&](Vec2 point, float& height) {
        float nearest = Verge;
        float level = height;
        for (std::size_t i = 1; i < bed.size(); ++i) {
            const Vec2 piece = track[i] - track[i - 1];
            // Clamped to the piece's ends. Neighbouring points of the track must differ, or this
            // divides by zero.
            const float t = Engine::Clamp01(glm::dot(point - track[i - 1], piece) / glm::dot(piece, piece));
            if (const float distance = glm::distance(point, track[i - 1] + piece * t); distance < nearest) {
                nearest = distance;
                level = glm::mix(bed[i - 1].y, bed[i].y, t);
            }
        }
        // Fully level up to 8.8 m from the centre line, more than the drawn track's half width,
        // then fading out until the verge ends at 24 m.
        height = glm::mix(level, height, glm::smoothstep(TrackWidth * 0.8f, Verge, nearest));
    });
}

void Terrain::BuryTunnel(const Tunnel& tunnel) {
    constexpr float Reach = 48.f;
    constexpr float Roof = Tunnel::PortalHeight - 0.1f;
    const Rect span = Rect::Between(glm::min(tunnel.from, tunnel.to), glm::max(tunnel.from, tunnel.to));
    EditHeights(Inset(span, -Reach), [&](Vec2 point, float& height) {
        // Sideways from the tunnel's axis in x, and along it from one end in y.
        const Vec2 local = tunnel.Locate(point);
        const float beside = std::max(0.f, std::abs(local.x) - Tunnel::PortalHalfWidth);
        // Distance to the nearer mouth, negative in front of it.
        const float within = std::min(local.y, tunnel.Length() - local.y);
        // Over the tunnel and beside its portals, land is only ever raised, falling away by 0.45 m
        // per metre sideways; a mountain that is already higher stays. The portal itself gets
        // exactly the roof's height, and the ground before it is levelled for the road.
        if (within > Tunnel::PortalDepth || (within > 0.f && beside > 0.f))
            height = std::max(height, Roof - beside * 0.45f);
        else if (beside == 0.f)
            height = within > 0.f ? Roof : Plain;
    });
}

}  // namespace Bake::World
