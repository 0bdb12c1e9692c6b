#pragma once

#include "tools/bake/world/Tunnel.h"

namespace Bake::World {

/// The island: mountains wherever no zone has its basin, a shore all round, and dirt tracks graded into the hills.
class Terrain {
public:
    static constexpr float Cell = 8.f;
    /// Level land lies this little below the roads, which are at height 0.
    static constexpr float Plain = -0.03f;
    static constexpr float TrackWidth = 11.f;

    Terrain(const Node& island, std::span<const Node> zones, std::span<const Tunnel> tunnels, const Palette& palette);

    const Rect& Area() const { return m_area; }
    float SeaLevel() const { return m_seaLevel; }
    const std::vector<Outline>& Tracks() const { return m_tracks; }
    float HeightAt(Vec2 point) const;
    bool HasPortalIn(const Rect& area) const;

    /// Leaves out the land that paving hides altogether.
    void Cover(const Rect& area, float cornerRadius);

    /// The land and tracks of a square whose side is a power of two of cells, with a corner at every `step`-th.
    Mesh Land(const Rect& square, int step) const;
    /// A curtain below the square's edges, which hides the gap to a neighbour drawn with another step.
    Mesh Skirt(const Rect& square, int step) const;
    /// Water wherever land does not hide it, and out to the horizon.
    Mesh Sea(const Surface& surface) const;

private:
    using Index = glm::ivec2;

    void EditHeights(const Rect& area, const std::function<void(Vec2 point, float& height)>& edit);
    void RaiseLand(const Node& mountains, std::span<const Node> zones);
    void GradeTrack(const Outline& track);
    void BuryTunnel(const Tunnel& tunnel);

    Vec2 PointOf(Index corner) const { return m_area.Min() + Vec2{corner} * Cell; }
    Index CornerNear(Vec2 point) const { return Index{glm::round((point - m_area.Min()) / Cell)}; }
    std::size_t Slot(Index corner) const;
    float Height(Index corner) const { return m_heights[Slot(corner)]; }
    std::pair<float, float> HeightRange(Index corner, int cells) const;
    float Inland(Vec2 point) const;
    float Sandiness(Vec3 point) const;
    Vertex VertexAt(Index corner) const;
    int CoveredCorners(Index corner, int cells) const;
    bool IsPortal(Vec2 point) const;

    void AddSquare(Mesh& mesh, Index corner, int cells, int step) const;
    void AddQuad(Mesh& mesh, Index corner, int cells) const;
    Mesh Drape(const Outline& convex, int step) const;

    const Palette& m_palette;
    std::span<const Tunnel> m_tunnels;
    Rect m_area;
    Rect m_shore;
    float m_beach;  ///< Its width.
    float m_seaLevel;
    int m_cells;  ///< Along one side.
    std::vector<float> m_heights;
    std::vector<Outline> m_tracks;
    Rect m_covered;
    float m_coveredRadius = 0.f;
};

}  // namespace Bake::World
