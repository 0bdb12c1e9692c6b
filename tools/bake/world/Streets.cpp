/*
 * Turns a finished StreetPlan into paving, painted markings and placed models, all handed to the
 * Site. BuildStreets paves first: the outer half of the ring road, then each block together with
 * the halves of the streets around it. It then goes through the carriageways, and each one is
 * marked and furnished on its own right-hand side, so that the two directions of a street complete
 * each other. Furniture and trees draw from the site's shared random source, so the order of
 * carriageways and of draws decides what stands where.
 */
#include "tools/bake/world/Streets.h"

namespace Bake::World {
namespace {

constexpr float LineWidth = 0.2f;
constexpr int BendSteps = 8;

// Works on its own copy. A radius smaller than the inset ends as a square corner: 3 m reduced by
// 0.45 gives 2.55, reduced by 4 gives 0.
CornerRadii Reduced(CornerRadii radii, float by) {
    for (float& radius : radii)
        radius = std::max(0.f, radius - by);
    return radii;
}

// Works inwards from the centre lines of the surrounding streets: flat asphalt to the kerb, the
// slope, a level pavement, then a floor for what is left. The far half of each street is left to
// whatever lies across it.
void PaveBlock(Site& site, const Block& block, float pavement) {
    // The kerb slopes, so that a car can mount it at speed.
    constexpr float KerbWidth = 0.45f;
    const int steps = std::ranges::max(block.cellRadii) > 0.f ? BendSteps : 2;
    const auto inside = [&](float inset) {
        return Rounded(Inset(block.kerb, inset), Reduced(block.kerbRadii, inset), steps);
    };
    // In the order of the loft's bands, from the street's centre line inwards.
    const std::array surfaces{site.palette.Ground("asphalt"), site.palette.Ground("kerb"),
                              site.palette.Ground("pavement")};

    const Mesh rim = Loft({Raised(Rounded(block.cell, block.cellRadii, steps), 0.f), Raised(inside(0.f), 0.f),
                           Raised(inside(KerbWidth), Site::KerbHeight), Raised(inside(pavement), Site::KerbHeight)},
                          [&surfaces](std::size_t band, std::size_t) { return surfaces[band]; }, {.closed = true});
    site.paving.Add(rim);
    site.Claim(rim);
    site.paving.Add(Floor(inside(pavement), Site::KerbHeight, site.palette.Ground(block.kind->At("ground").Text())));
    site.AddKerbedArea(block.kerb);
}

void PaveOuterRing(Site& site, const StreetPlan& plan) {
    // A negative inset grows the rectangle. The radius grows by the same amount, which keeps both
    // edges of the bend concentric.
    const Rect outer = Inset(plan.ring, -plan.ringHalfWidth);
    const float radius = plan.ringRadius + plan.ringHalfWidth;
    const Mesh ring = Diced(Loft({Raised(Rounded(outer, radius, BendSteps), 0.f),
                                  Raised(Rounded(plan.ring, plan.ringRadius, BendSteps), 0.f)},
                                 site.palette.Ground("asphalt"), {.closed = true}),
                            64.f);
    site.paving.Add(ring);
    site.Claim(ring);
    // Stops a metre short of the asphalt's edge, so that the land still reaches in under it and no
    // gap shows.
    site.terrain.Cover(Inset(outer, 1.f), radius);
}

/// `lineAt` gives the course of the road at a distance to the right of its centre line.
void MarkLanes(Site& site, const RoadKind& kind, const std::function<Outline(float)>& lineAt) {
    // With a median of 0.4 m the yellow lines of both directions would fall on the centre line
    // itself, so only a wider one gets them. A median of 2 m puts this one 0.8 m from the centre.
    if (kind.median > 2.f * LineWidth) {
        site.Mark(lineAt(kind.LaneEdge(0) - LineWidth), LineWidth, "yellow");
        site.Mark(lineAt(kind.LaneEdge(kind.lanes)), LineWidth, "white");
    }
    for (int lane = 1; lane < kind.lanes; ++lane)
        site.Mark(lineAt(kind.LaneEdge(lane)), LineWidth, "white", {3.f, 6.f});
}

// The strip leaves 0.4 m on either side for the yellow lines, so a median of 3 m gets one 2.2 m
// wide. A road with several lanes and a median of 1.8 m or less gets nothing here.
void MarkCentre(Site& site, const Carriageway& way) {
    const float strip = way.kind->median - 4.f * LineWidth;
    if (strip > 1.f)
        site.Mark({way.start, way.end}, strip, "median");
    else if (way.kind->lanes == 1)
        site.Mark({way.start, way.end}, LineWidth, "white", {3.f, 5.f});
}

void MarkCrossing(Site& site, const Carriageway& way) {
    const RoadKind& kind = *way.kind;
    // The stop line spans only the arriving lanes, while the zebra spans the whole road; its
    // negative offset reaches across to the oncoming side.
    const Vec2 zebra = way.end + way.direction * 3.4f;
    site.Mark({way.At(way.end, kind.LaneEdge(0)), way.At(way.end, kind.LaneEdge(kind.lanes))}, 0.5f, "white");
    site.Mark({way.At(zebra, 0.6f - kind.HalfWidth()), way.At(zebra, kind.HalfWidth() - 0.6f)}, 3.2f, "white",
              {0.7f, 0.8f});
}

void MarkBend(Site& site, const StreetPlan& plan, const Carriageway& way) {
    // Carries the lane lines round the corner into the carriageway that does not lead back. The
    // same offset serves both ends, so the lines meet only if both roads share a cross-section.
    for (const std::size_t index : plan.junctions[way.to].leaving) {
        const Carriageway& next = plan.carriageways[index];
        if (index != way.opposite)
            MarkLanes(site, *way.kind, [&](float offset) {
                return Turn(way.At(way.end, offset), way.direction, next.At(next.start, offset), next.direction, 5.f);
            });
    }
}

void LineStreet(Site& site, const StreetPlan& plan, const Carriageway& way) {
    const auto beside = [&way](float share, float fromKerb) {
        return way.At(glm::mix(way.start, way.end, share), way.kind->HalfWidth() + fromKerb);
    };
    const float facingRoad = YawOf(-RightOf(way.direction));
    site.PlaceProp("lamp", beside(0.23f, 1.f), facingRoad);

    const std::vector<const Node*> furniture = OneOrMany(plan.roads.At("furniture"));
    if (site.random.Chance(0.3f))
        site.PlaceProp(site.random.Pick(furniture)->As<std::string>(), beside(0.77f, 2.4f), facingRoad);

    // The shares below keep clear of the lamp and the furniture: on 100 m, trees stand at 10, 36,
    // 64 and 90 m, the lamp at 23 and the furniture at 77. One model serves all four.
    const std::vector<const Node*> trees = OneOrMany(Optional(way.kind->description, "trees"));
    if (trees.empty())
        return;
    const Model& tree = site.models.Read(*site.random.Pick(trees));
    for (const float share : {0.1f, 0.36f, 0.64f, 0.9f})
        site.Place(
            tree,
            {.at = beside(share, 3.f), .yaw = site.random.Range(0.f, 360.f), .scale = site.random.Range(0.95f, 1.2f)});
}

}  // namespace

Placement SignalPost(const Carriageway& way) {
    return {.at = way.At(way.end + way.direction * 1.2f, way.kind->HalfWidth() + 1.2f), .yaw = YawOf(way.direction)};
}

void BuildStreets(Site& site, const StreetPlan& plan) {
    PaveOuterRing(site, plan);
    for (const Block& block : plan.blocks)
        PaveBlock(site, block, plan.pavement);

    for (const Carriageway& way : plan.carriageways) {
        MarkLanes(site, *way.kind,
                  [&way](float offset) { return Outline{way.At(way.start, offset), way.At(way.end, offset)}; });
        // The two directions of a street have these swapped, so exactly one of them paints the
        // centre.
        if (way.from < way.to)
            MarkCentre(site, way);
        if (plan.junctions[way.to].isBend)
            MarkBend(site, plan, way);
        else
            MarkCrossing(site, way);
        if (plan.junctions[way.to].hasLights)
            site.Place(site.models.Get("signal-post"), SignalPost(way));
        LineStreet(site, plan, way);
    }
}

}  // namespace Bake::World
