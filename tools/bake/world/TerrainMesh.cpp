/*
 * Draws the height grid as land, skirts and sea. Land divides a square into quarters until a piece
 * is level or as small as the step, and each piece becomes two triangles whose surface depends on
 * slope, height and sand. Tracks are cut out of the same kind of triangles, so that they follow
 * the land beneath them. Everything here only reads the heights, but the covered area has to be
 * set before Land is called if paved ground is to be left out.
 */
#include "engine/math/Noise.h"
#include "tools/bake/mesh/Projection.h"
#include "tools/bake/world/Terrain.h"

namespace Bake::World {
namespace {

/// Level land is drawn in squares of up to this many cells; larger ones would lose the meadows' colours.
constexpr int LargestLevelSquare = 4;
// Patches lift this by up to about 30 m, so the edge of the snow is ragged.
constexpr float SnowLine = 135.f;

// Roughly between 0 and 1. The offsets differ from those of the relief's noise, so that colours do
// not trace the hills.
float Patches(Vec2 point, float wavelength) {
    return Engine::PerlinNoise(point.x / wavelength + 5.5f, point.y / wavelength + 9.2f);
}

}  // namespace

Mesh Terrain::Land(const Rect& square, int step) const {
    Mesh land;
    AddSquare(land, CornerNear(square.Min()), Engine::RoundToInt(square.width / Cell), step);
    for (const Outline& track : m_tracks) {
        // From the centre line to the right edge, 4.6 to 6.4 m. It depends on the point alone and
        // takes its direction from both neighbours, so consecutive pieces share an edge without a
        // gap.
        const auto side = [&track](std::size_t i) {
            const Vec2 direction = track[std::min(i + 1, track.size() - 1)] - track[i > 0 ? i - 1 : 0];
            return RightOf(glm::normalize(direction)) * TrackWidth * (0.42f + 0.16f * Patches(track[i], 19.f));
        };
        // A piece goes with the square that holds its later point and is not cut at the square's
        // border.
        for (std::size_t i = 1; i < track.size(); ++i)
            if (square.Contains(track[i]))
                land.Add(Drape(
                    {track[i - 1] + side(i - 1), track[i] + side(i), track[i] - side(i), track[i - 1] - side(i - 1)},
                    step));
    }
    return land;
}

Mesh Terrain::Skirt(const Rect& square, int step) const {
    // Deeper at the finest step, it would hang into the tunnels.
    const Vec3 drop{0.f, step == 1 ? 4.f : 14.f, 0.f};
    const int cells = Engine::RoundToInt(square.width / Cell);
    Mesh skirt;
    // Walks once round the square, each side starting where the last one ended. This needs a step
    // that divides the number of cells.
    Index corner = CornerNear(square.Min());
    for (const Index& direction : {Index{1, 0}, Index{0, 1}, Index{-1, 0}, Index{0, -1}}) {
        for (int done = 0; done < cells; done += step, corner += direction * step) {
            const Vertex a = VertexAt(corner);
            const Vertex b = VertexAt(corner + direction * step);
            if (std::max(a.position.y, b.position.y) <= Plain)
                continue;
            // Normal and colour stay those of the edge above, so the curtain blends in with the
            // land.
            const auto lowered = [drop](Vertex vertex) {
                return Vertex{vertex.position - drop, vertex.normal, vertex.colour};
            };
            skirt.Add("rock", {a, b, lowered(b)}).Add("rock", {a, lowered(b), lowered(a)});
        }
    }
    return skirt;
}

Mesh Terrain::Sea(const Surface& surface) const {
    constexpr int Square = 16;
    constexpr float Horizon = 2500.f;
    Mesh sea = Loft(
        {Raised(Rounded(Inset(m_area, -Horizon), 0.f, 1), m_seaLevel), Raised(Rounded(m_area, 0.f, 1), m_seaLevel)},
        surface, {.closed = true});
    // Inside the area, water is laid in squares of 16 cells, or 128 m, and only where some corner
    // dips below the sea.
    for (int row = 0; row < m_cells; row += Square)
        for (int column = 0; column < m_cells; column += Square)
            if (const Index corner{column, row}; HeightRange(corner, Square).first < m_seaLevel)
                sea.Add(Floor(Rectangle(PointOf(corner), PointOf(corner + Square)), m_seaLevel, surface));
    return sea;
}

// Includes the far edges, so 4 cells a side means 25 corners.
std::pair<float, float> Terrain::HeightRange(Index corner, int cells) const {
    std::pair range{Height(corner), Height(corner)};
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float height = Height(corner + Index{column, row});
            range = {std::min(range.first, height), std::max(range.second, height)};
        }
    }
    return range;
}

// Sand lies on the beach and in hollows. The beach fades over its last 8 m inland and between
// heights of 1 and 5 m: with a width of 30, a low point 26 m inland gets 0.5. Hollows turn sandy
// from 0.1 m below the roads, which leaves land at Plain green.
float Terrain::Sandiness(Vec3 point) const {
    const float beach =
        glm::smoothstep(0.f, 8.f, m_beach - Inland(OnPlan(point))) * (1.f - glm::smoothstep(1.f, 5.f, point.y));
    return std::max(beach, glm::smoothstep(0.1f, 0.6f, -point.y));
}

Vertex Terrain::VertexAt(Index corner) const {
    const Vec2 point = PointOf(corner);
    const Vec3 position = Raised(point, Height(corner));
    // Taken from the adjacent corners whatever the step, so that neighbours drawn at different
    // steps are shaded alike where they meet.
    const Vec3 normal{Height(corner - Index{1, 0}) - Height(corner + Index{1, 0}), 2.f * Cell,
                      Height(corner - Index{0, 1}) - Height(corner + Index{0, 1})};

    Colour colour =
        glm::mix(m_palette["grass"], m_palette["meadow"], glm::smoothstep(0.4f, 0.75f, Patches(point, 130.f)));
    // Forest thickens with height, its edge shifted by up to about 15 m either way. Sand is mixed
    // in last so that it can cover the rest.
    colour = glm::mix(colour, m_palette["forest"],
                      0.8f * glm::smoothstep(10.f, 70.f, position.y + 30.f * (Patches(point, 60.f) - 0.5f)));
    colour = glm::mix(colour, m_palette["sand"], Sandiness(position));
    return {position, glm::normalize(normal), colour};
}

// The area is convex, so four covered corners mean that the whole square is covered.
int Terrain::CoveredCorners(Index corner, int cells) const {
    return int(std::ranges::count_if(Rectangle(PointOf(corner), PointOf(corner + cells)), [this](Vec2 point) {
        return DistanceOutside(m_covered, m_coveredRadius, point) < 0.f;
    }));
}

bool Terrain::IsPortal(Vec2 point) const {
    return std::ranges::any_of(m_tunnels, [point](const Tunnel& tunnel) {
        const Vec2 local = tunnel.Locate(point);
        const float within = std::min(local.y, tunnel.Length() - local.y);
        return std::abs(local.x) < Tunnel::PortalHalfWidth && within > 0.f && within < Tunnel::PortalDepth;
    });
}

// The number of cells has to halve evenly down to the step, hence the power of two. With step 1, a
// square of 32 cells is divided down to 4, where level pieces stay whole and the others go on to
// single cells.
void Terrain::AddSquare(Mesh& mesh, Index corner, int cells, int step) const {
    const auto [lowest, highest] = HeightRange(corner, cells);
    if (highest < m_seaLevel - 0.5f || CoveredCorners(corner, cells) == 4)
        return;
    const auto sandAt = [&](Index offset) { return Sandiness(Raised(PointOf(corner + offset * cells), lowest)); };
    // A level piece can skip the corners between its own without leaving a crack, as all heights
    // along its edges are equal. Differing sand still divides it, or the beach's edge would be
    // smeared across it.
    const bool plain = cells <= LargestLevelSquare && lowest == highest && sandAt({0, 0}) == sandAt({1, 1}) &&
                       sandAt({0, 1}) == sandAt({1, 0});
    if (cells > step && !plain) {
        for (const Index& quarter : {Index{0, 0}, Index{1, 0}, Index{0, 1}, Index{1, 1}})
            AddSquare(mesh, corner + quarter * (cells / 2), cells / 2, step);
    } else if (!IsPortal(PointOf(corner) + Cell * 0.5f)) {
        // Cells in a tunnel's mouth are left out, which opens the hole in the hillside. Only the
        // middle of the piece's first cell is tested.
        AddQuad(mesh, corner, cells);
    }
}

void Terrain::AddQuad(Mesh& mesh, Index corner, int cells) const {
    constexpr float SteepestGrass = 0.76f;  // The upward share of the normal.
    const Vertex southWest = VertexAt(corner);
    const Vertex northEast = VertexAt(corner + cells);
    // Split along the same diagonal as in HeightAt, so at step 1 the height found there lies on
    // the drawn surface.
    for (Triangle triangle : {Triangle{southWest, VertexAt(corner + Index{0, cells}), northEast},
                              Triangle{southWest, northEast, VertexAt(corner + Index{cells, 0})}}) {
        const Vec3 centre = Centroid(triangle);
        const Vec3 normal = FaceNormal(triangle);
        const float patch = Patches(OnPlan(centre), 31.f);
        const bool snowy = centre.y > SnowLine + 30.f * patch;
        // The limit is a slope of about 40 degrees. Gentle ground keeps its smooth normals; steep
        // or snowy triangles take their own face's normal below, which makes them look faceted.
        if (normal.y > SteepestGrass && !snowy) {
            mesh.Add(Sandiness(centre) > 0.5f ? "sand" : "grass", triangle);
            continue;
        }
        for (Vertex& vertex : triangle) {
            vertex.normal = normal;
            vertex.colour =
                snowy ? m_palette["snow"] : glm::mix(m_palette["cliff"], m_palette["rock"], patch * 1.6f - 0.2f);
        }
        mesh.Add("rock", triangle);
    }
}

Mesh Terrain::Drape(const Outline& convex, int step) const {
    // Starts inside out, so that the first point sets both bounds.
    Index first{m_cells};
    Index last{0};
    for (const Vec2& point : convex) {
        // Rounded down to a multiple of the step, to line up with the land's own corners: at step
        // 4, cell 9 becomes 8.
        const Index cell = Index{(point - m_area.Min()) / Cell} / step * step;
        first = glm::min(first, cell);
        last = glm::max(last, cell);
    }
    Mesh land;
    for (int row = first.y; row <= last.y; row += step)
        for (int column = first.x; column <= last.x; column += step)
            AddQuad(land, {column, row}, step);
    return Cut(land, FromAbove, convex).inside.Paint(m_palette.Ground("dirt")).Edit([step](Vertex& vertex) {
        const float shade = 0.88f + 0.24f * Patches(OnPlan(vertex.position), 14.f);
        vertex.colour *= Colour{shade, shade, shade, 1.f};
        // Lifts the track clear of the land so that the two do not flicker. The lift grows with
        // the step: 4 cm at step 1, 16 cm at step 4.
        vertex.position.y += 0.04f * float(step);
    });
}

}  // namespace Bake::World
