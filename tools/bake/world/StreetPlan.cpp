/*
 * Works out a zone's street grid from its description: road lines along both axes, the blocks
 * between them, the junctions and the carriageways that join them. The constructor's order
 * matters, since lines look up their kinds, blocks need the lines, and streets need both blocks
 * and junctions. Nodes of the grid are counted from the south-west, and blocks lie between
 * neighbouring nodes. Blocks keep pointers into the zone's node, which must outlive them.
 */
#include "tools/bake/world/StreetPlan.h"

#include <algorithm>

namespace Bake::World {

RoadKind::RoadKind(const Node& kind, float width)
    : description(kind), lanes(kind.At("lanes").As<int>()), laneWidth(width), median(kind.At("median").As<float>()),
      shoulder(kind.At("shoulder").As<float>()) {}

StreetPlan::StreetPlan(const Node& zone)
    : roads(zone.At("roads")), pavement(roads.At("pavement").As<float>()),
      ringRadius(roads.At("ringRadius").As<float>()) {
    for (const Node& kind : roads.At("kinds").Entries())
        m_kinds.try_emplace(kind.Key(), kind, roads.At("laneWidth").As<float>());
    m_lines = {ReadLines(roads.At("x")), ReadLines(roads.At("z"))};
    // There is one block fewer than there are lines: 4 and 3 lines give 3 by 2 blocks.
    m_blocks = Index{m_lines[0].size(), m_lines[1].size()} - 1;
    ring = Rect::Between(PointOf({0, 0}), PointOf(m_blocks));
    // The first road along the x list stands for the whole ring, so the outer roads are expected
    // to be equally wide.
    ringHalfWidth = m_lines[0].front().kind->HalfWidth();

    LayBlocks(zone.At("map"), zone.At("blocks"));
    LayJunctions();
    for (int row = 0; row <= m_blocks.y; ++row) {
        for (int column = 0; column <= m_blocks.x; ++column) {
            // Streets run east and north from each node, so no street is laid twice; the last
            // column and row have none to add that way.
            if (column < m_blocks.x)
                AddStreet({column, row}, {column + 1, row});
            if (row < m_blocks.y)
                AddStreet({column, row}, {column, row + 1});
        }
    }
}

std::vector<StreetPlan::Line> StreetPlan::ReadLines(const Node& list) const {
    std::vector<Line> lines;
    for (const Node& line : list.Items()) {
        const auto [at, name] = line.As<std::array<Node, 2>>();
        const auto kind = m_kinds.find(name.Text());
        if (kind == m_kinds.end())
            line.Fail("there is no such kind of road");
        // The line points into `m_kinds`, so the kinds must stay in place as long as the lines are
        // used.
        lines.push_back({at.As<float>(), &kind->second});
    }
    if (lines.size() < 2 || !std::ranges::is_sorted(lines, {}, &Line::at))
        list.Fail("two or more roads are needed, in ascending order");
    return lines;
}

void StreetPlan::LayBlocks(const Node& map, const Node& kinds) {
    auto rows = map.As<std::vector<std::string>>();
    // The map is written with north at the top, whereas row 0 is the southernmost.
    std::ranges::reverse(rows);
    for (std::string& row : rows)
        std::erase(row, ' ');
    if (std::ssize(rows) != m_blocks.y ||
        std::ranges::any_of(rows, [this](const auto& row) { return std::ssize(row) != m_blocks.x; }))
        map.Fail("the map needs one letter for each block between the roads");

    const auto letterAt = [&](Index cell) {
        const bool onMap = cell.x >= 0 && cell.y >= 0 && cell.x < m_blocks.x && cell.y < m_blocks.y;
        // Spaces were erased from the rows, so this one equals no letter and joining stops at the
        // map's edge.
        return onMap ? rows[std::size_t(cell.y)][std::size_t(cell.x)] : ' ';
    };
    for (int row = 0; row < m_blocks.y; ++row) {
        for (int column = 0; column < m_blocks.x; ++column) {
            const char letter = letterAt({column, row});
            const Node& kind = kinds.At(std::string{letter});
            const auto joins = [&](Index cell) { return kind.Get("joins", false) && letterAt(cell) == letter; };
            // A joined cell with a western or southern partner already belongs to that partner's
            // block.
            if (joins({column - 1, row}) || joins({column, row - 1}))
                continue;
            // `last` is the north-eastern node, one past the last cell. For four joined letters in
            // a square at (0, 0) it grows to (2, 2), and the other three cells are skipped. Only
            // the bottom row and left column are measured, so joined letters must form a full
            // rectangle.
            Index last{column + 1, row + 1};
            while (joins({last.x, row}))
                ++last.x;
            while (joins({column, last.y}))
                ++last.y;
            AddBlock(kind, {column, row}, last);
        }
    }
}

void StreetPlan::AddBlock(const Node& kind, Index first, Index last) {
    constexpr float KerbRadius = 7.f;
    const auto halfWidths = [this](Index node) {
        return Vec2{LineAt(0, node).kind->HalfWidth(), LineAt(1, node).kind->HalfWidth()};
    };
    // `cell` reaches to the middle of the surrounding roads, `kerb` only to their edges.
    Block block{.kind = &kind,
                .cell = Rect::Between(PointOf(first), PointOf(last)),
                .kerb = Rect::Between(PointOf(first) + halfWidths(first), PointOf(last) - halfWidths(last))};
    // The same order as `CornerRadii`: south-west, south-east, north-east, north-west.
    const std::array<Index, 4> corners{first, Index{last.x, first.y}, last, Index{first.x, last.y}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder is zero on both axes only at the grid's four outer corners: with 3 by 2
        // blocks, (3, 0) is a bend but (1, 0) leaves a remainder of 1. The kerb's smaller radius
        // there gives it the same centre as the road's bend.
        const bool isBend = corners[i] % m_blocks == Index{0};
        block.cellRadii[i] = isBend ? ringRadius : 0.f;
        block.kerbRadii[i] = isBend ? ringRadius - ringHalfWidth : KerbRadius;
    }
    blocks.push_back(block);
}

void StreetPlan::LayJunctions() {
    // Junctions are stored row by row from the south, an order that the indices from `JunctionOf`
    // have to follow.
    for (int row = 0; row <= m_blocks.y; ++row)
        for (int column = 0; column <= m_blocks.x; ++column)
            junctions.push_back({.at = PointOf({column, row}), .isBend = Index{column, row} % m_blocks == Index{0}});
    for (const Node& place : roads.At("lights").At("at").Items()) {
        // Places are compared exactly, so a light has to be listed at the junction's very
        // coordinates.
        const auto junction = std::ranges::find(junctions, place.As<Vec2>(), &Junction::at);
        if (junction == junctions.end())
            place.Fail("there is no junction here");
        junction->hasLights = true;
    }
}

void StreetPlan::AddStreet(Index from, Index to) {
    const Vec2 middle = (PointOf(from) + PointOf(to)) * 0.5f;
    // A street inside a joined block is dropped. Streets on a block's border have their middle on
    // the edge of its cell, and the inset of 1 keeps them from being taken for inner ones.
    if (std::ranges::any_of(blocks, [middle](const Block& block) { return Inset(block.cell, 1.f).Contains(middle); }))
        return;

    // Axis 0 runs east, axis 1 north. `LineAt(along, node)` is then the road crossed at the node,
    // and `LineAt(1 - along, a)` the one driven along.
    const int along = from.x != to.x ? 0 : 1;
    const auto clearance = [&](Index node) {
        // At a bend the straight part ends where the curve begins; elsewhere it stops short of the
        // crossing road.
        return junctions[JunctionOf(node)].isBend ? ringRadius : LineAt(along, node).kind->HalfWidth() + StopDistance;
    };
    for (const auto& [a, b] : {std::pair{from, to}, std::pair{to, from}}) {
        const Vec2 direction{b - a};
        const std::size_t index = carriageways.size();
        junctions[JunctionOf(a)].leaving.push_back(index);
        junctions[JunctionOf(b)].arriving.push_back(index);
        carriageways.push_back({.kind = LineAt(1 - along, a).kind,
                                .from = JunctionOf(a),
                                .to = JunctionOf(b),
                                .direction = direction,
                                .start = PointOf(a) + direction * clearance(a),
                                .end = PointOf(b) - direction * clearance(b),
                                .opposite = index ^ 1});
    }
}

}  // namespace Bake::World
