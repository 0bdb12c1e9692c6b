#pragma once

#include "tools/bake/world/Plan.h"

namespace Bake::World {

/// The cross-section of a road, which is the same in both directions. Traffic keeps to the right.
struct RoadKind {
    RoadKind(const Node& description, float laneWidth);

    /// Metres from the centre line to the inner edge of a lane; lane 0 is the innermost.
    float LaneEdge(int lane) const { return median * 0.5f + laneWidth * float(lane); }
    float LaneCentre(int lane) const { return LaneEdge(lane) + laneWidth * 0.5f; }
    float HalfWidth() const { return LaneEdge(lanes) + shoulder; }

    const Node& description;
    int lanes;  ///< Each way.
    float laneWidth;
    float median;
    float shoulder;
};

struct Junction {
    Vec2 at{};
    bool isBend = false;  ///< A corner of the ring road.
    bool hasLights = false;
    std::vector<std::size_t> arriving;  ///< Carriageways.
    std::vector<std::size_t> leaving;
};

/// One direction of a street between two junctions.
struct Carriageway {
    Vec2 At(Vec2 onCentreLine, float toTheRight) const { return onCentreLine + RightOf(direction) * toTheRight; }

    const RoadKind* kind;
    std::size_t from;  ///< Junctions.
    std::size_t to;
    Vec2 direction;
    Vec2 start;  ///< On the street's centre line, clear of the junction.
    Vec2 end;
    std::size_t opposite;
};

struct Block {
    const Node* kind;
    Rect cell;  ///< Out to the centre lines of its streets.
    CornerRadii cellRadii;
    Rect kerb;
    CornerRadii kerbRadii;
};

/// The city's description worked out into junctions, carriageways and blocks. The paving, the markings and the
/// traffic's lanes are all derived from this, so they cannot disagree.
class StreetPlan {
public:
    /// Metres between the edge of a crossing road and the place where traffic waits for it.
    static constexpr float StopDistance = 7.f;

    explicit StreetPlan(const Node& zone);
    StreetPlan(const StreetPlan&) = delete;

    const Node& roads;
    const float pavement;  ///< Its width.
    const float ringRadius;
    Rect ring;  ///< The ring road's centre line.
    float ringHalfWidth = 0.f;
    std::vector<Junction> junctions;
    std::vector<Carriageway> carriageways;
    std::vector<Block> blocks;

private:
    struct Line {
        float at;
        const RoadKind* kind;
    };
    using Index = glm::ivec2;

    std::vector<Line> ReadLines(const Node& lines) const;
    void LayBlocks(const Node& map, const Node& kinds);
    void AddBlock(const Node& kind, Index first, Index last);
    void LayJunctions();
    void AddStreet(Index from, Index to);

    const Line& LineAt(int axis, Index node) const { return m_lines[std::size_t(axis)][std::size_t(node[axis])]; }
    Vec2 PointOf(Index node) const { return {LineAt(0, node).at, LineAt(1, node).at}; }
    std::size_t JunctionOf(Index node) const {
        return std::size_t(node.y) * std::size_t(m_blocks.x + 1) + std::size_t(node.x);
    }

    std::map<std::string, RoadKind> m_kinds;
    std::array<std::vector<Line>, 2> m_lines;  ///< By their x, and by their z.
    Index m_blocks{};
};

}  // namespace Bake::World
