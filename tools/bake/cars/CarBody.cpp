/*
 * Builds one half of a car's body, from the centre line at x = 0 outwards, as a mesh lofted
 * through cross-sections along z. Stations are interpolated into sections, the sections are lofted
 * and smoothed, and ShapeEnds then bends the nose and tail. That full shell stays in m_whole as
 * the surface that later steps probe, while m_skin is the painted part that gets cut and
 * m_underside gathers arches, wheel wells and floor. The shell must therefore exist before arches
 * are added or HeightAt and SinkWell are called.
 */
#include "tools/bake/cars/CarBody.h"

#include "tools/bake/mesh/Projection.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace Bake {
namespace {

constexpr float SectionSpacing = 0.2f;
// These counts also tell the constructor which strips belong to an end, so Sections must emit
// exactly this many rings at the nose and at the tail.
constexpr int CurlRings = 3;
/// Rings that fill an end's face, as shares of its outline.
constexpr std::array FaceRings{0.66f, 0.33f, 0.f};
constexpr std::size_t EndRings = CurlRings + FaceRings.size();

/// A section's points run from the centre of the deck, over the shoulder and down to the centre of the floor.
constexpr std::size_t FirstSidePoint = 4;
// These indices follow the order of the points that Section returns: 0 to 4 lie on the deck, 9
// starts the sill and 10 is the floor's outer edge. Adding or moving a point there means changing
// them here.
constexpr std::size_t FirstSillPoint = 9;
constexpr std::size_t FirstFloorPoint = 10;

/// A cubic through one of the stations' values that never overshoots them.
float Interpolate(const std::vector<Station>& stations, float Station::* value, float z) {
    // Needs at least two stations, in ascending z and with no two at the same z, or the division
    // fails.
    const auto chord = [&](std::size_t i) {
        return (stations[i + 1].*value - stations[i].*value) / (stations[i + 1].z - stations[i].z);
    };
    // The end stations take the slope of their only chord. Between them it is the harmonic mean of
    // both chords, so 1 and 3 give 1.5, and zero where the value turns, which is what prevents
    // overshoot.
    const auto slope = [&](std::size_t i) {
        if (i == 0 || i + 1 == stations.size())
            return chord(i == 0 ? 0 : i - 1);
        const float product = chord(i - 1) * chord(i);
        return product > 0.f ? 2.f * product / (chord(i - 1) + chord(i)) : 0.f;
    };
    std::size_t i = 0;
    while (i + 2 < stations.size() && z > stations[i + 1].z)
        ++i;
    const float length = stations[i + 1].z - stations[i].z;
    // Clamped, so that a z beyond the first or last station gets that station's value.
    const float t = glm::clamp((z - stations[i].z) / length, 0.f, 1.f);
    return glm::mix(stations[i].*value, stations[i + 1].*value, t * t * (3.f - 2.f * t)) +
           length * t * (1.f - t) * (slope(i) * (1.f - t) - slope(i + 1) * t);
}

// Equal inputs come out a quarter of `softness` higher: 0.06 adds 0.015. Once they differ by
// `softness` or more this is the plain maximum.
float SmoothMax(float a, float b, float softness) {
    const float overlap = std::max(softness - std::abs(a - b), 0.f);
    return std::max(a, b) + overlap * overlap / (4.f * softness);
}

/// A section drawn in by `inset` metres, most of the height being taken from its top.
Path Curled(Path section, glm::vec2 inset) {
    const float halfWidth = std::ranges::max(section, {}, [](glm::vec3 point) { return point.x; }).x;
    const float floor = section.back().y;
    const float height = std::ranges::max(section, {}, [](glm::vec3 point) { return point.y; }).y - floor;
    for (glm::vec3& point : section) {
        // Scaling rather than shifting keeps points on the centre line at exactly x = 0, which
        // SmoothHalf tests for.
        point.x *= 1.f - inset.x / halfWidth;
        // The top sinks by the whole of inset.y while the floor rises by a fifth of it; a point a
        // sixth of the way up stays put.
        point.y += glm::mix(0.2f, -1.f, (point.y - floor) / height) * inset.y;
    }
    return section;
}

/// A section scaled about the middle of its centre line.
Path Shrunk(Path section, float share) {
    const glm::vec3 middle = (section.front() + section.back()) * 0.5f;
    for (glm::vec3& point : section)
        point = glm::mix(middle, point, share);
    return section;
}

}  // namespace

// A vertex on the centre line sees faces on one side only, so its normal would lean sideways and
// show a seam against the mirrored half. Dropping the x part removes that. The comparison is
// exact, so the centre points must not drift from zero.
Mesh SmoothHalf(Mesh half, float creaseDegrees) {
    return half.Smooth(creaseDegrees).Edit([](Vertex& vertex) {
        if (vertex.position.x == 0.f)
            vertex.normal = glm::normalize(glm::vec3{0.f, vertex.normal.y, vertex.normal.z});
    });
}

CarBody::CarBody(const CarDesign& design) : m_body(design.body), m_wheels(design.wheels) {
    const std::vector<Path> sections = Sections();
    // An index here names the strip from that section or point to the next. There is one strip
    // fewer than sections, hence the extra 1 when counting from the nose end.
    const auto region = [&](std::size_t section, std::size_t point) -> Surface {
        const bool atEnd = section < EndRings || section + 1 + EndRings >= sections.size();
        const bool onFace = section < FaceRings.size() || section + 1 + FaceRings.size() >= sections.size();
        if (onFace || point < FirstSidePoint)
            return {"top"};
        // Under the curled ends the floor strips count as sill, so they survive when the floor is
        // taken out.
        if (point >= FirstFloorPoint)
            return {atEnd ? "sill" : "floor"};
        return {point >= FirstSillPoint ? "sill" : "side"};
    };
    Mesh loft = Loft(sections, region);
    // The flat floor is discarded, since AddFloor builds another with room for the wheels.
    loft.Take("floor");
    loft = SmoothHalf(loft, 50.f);
    // Kept whole before any region is taken or cut, so probes still find the surface where the
    // skin has a hole.
    m_whole = loft.Bend([this](glm::vec3 point) { return ShapeEnds(point); });

    m_skin = loft.Take("top").Paint(Finish::Paint());
    Mesh side = loft.Take("side").Paint(Finish::Paint()).Add(loft.Take("sill").Paint(m_body.sill));
    for (const Axle& axle : {m_wheels.Front(), m_wheels.Rear()}) {
        AddArch(axle);
        // The cut runs halfway between the inner and outer lines of the lip, so the lip covers its
        // edge.
        side = Cut(side, FromRight, ArchLine(axle, m_body.arch.lip * 0.5f)).outside;
    }
    const Station middle = StationAt(0.f);
    m_skin.Add(side).ShadeByHeight(middle.floor, glm::mix(middle.floor, middle.shoulder, 0.5f), 0.8f);
    AddFloor();
}

float CarBody::HeightAt(float x, float z) const {
    const auto hit = Probe(m_whole, FromAbove, {x, z});
    // Where the probe misses the shell, the shoulder height stands in.
    return hit ? hit->y : StationAt(z).shoulder;
}

float CarBody::ShoulderX(float z) const {
    return StationAt(z).halfWidth - m_body.lean - m_body.edge * 0.75f;
}

glm::vec3 CarBody::Hub(const Axle& axle) const {
    // The tyre's outer wall sits 12 mm inside the arch's edge. With a half width of 0.9, flare
    // 0.05 and proud 0.02 it lies at 0.958, and a tyre 0.2 wide has its hub at 0.858. The hub's
    // height is the radius, so the tyre rests on y = 0.
    const float outerWall = StationAt(axle.z).halfWidth + m_body.flare + m_body.arch.proud - 0.012f;
    return {outerWall - axle.width * 0.5f, axle.radius, axle.z};
}

Mesh CarBody::SinkWell(float halfWidth, float rear, float front, float floor, const Surface& lining) {
    // Starts at x = -1 so that the cut passes well over the centre line and leaves no sliver
    // there.
    m_skin = Cut(m_skin, FromAbove, Rectangle({-1.f, rear}, {halfWidth, front})).outside;

    constexpr int Steps = 4;
    Path rim;
    const auto addEdge = [&](glm::vec2 from, glm::vec2 to) {
        // Later edges skip their first point, which is the corner the previous edge ended on. The
        // rim thus has 13 points and stays open at the centre line.
        for (int i = rim.empty() ? 0 : 1; i <= Steps; ++i) {
            const glm::vec2 at = glm::mix(from, to, float(i) / Steps);
            // Follows the uncut shell, 8 mm above it, so the rim covers the cut edge.
            rim.emplace_back(at.x, HeightAt(at.x, at.y) + 0.008f, at.y);
        }
    };
    addEdge({0.f, rear}, {halfWidth, rear});
    addEdge({halfWidth, rear}, {halfWidth, front});
    addEdge({halfWidth, front}, {0.f, front});
    Path foot = rim;
    for (glm::vec3& point : foot)
        point.y = floor;
    return Loft({rim, foot}, lining)
        .AddQuad({0.f, floor, rear}, {0.f, floor, front}, {halfWidth, floor, front}, {halfWidth, floor, rear}, lining)
        .ShadeByHeight(floor, rim.front().y, 0.55f);
}

Station CarBody::StationAt(float z) const {
    const auto at = [&](float Station::* value) { return Interpolate(m_body.stations, value, z); };
    Station station{z, at(&Station::deck), at(&Station::shoulder), at(&Station::halfWidth), at(&Station::floor)};
    // However low the design, a wing rises far enough to clear its wheel.
    for (const Axle& axle : {m_wheels.Front(), m_wheels.Rear()}) {
        // The top of the arch's outer line is at twice the radius plus gap and lip; part of the
        // rounded edge is added above it. Half a metre from the axle the demand has dropped by
        // 0.09.
        const float needed = 2.f * axle.radius + m_body.arch.gap + m_body.arch.lip + m_body.edge * 0.45f;
        station.shoulder = SmoothMax(station.shoulder, needed - 0.36f * (z - axle.z) * (z - axle.z), 0.06f);
    }
    return station;
}

float CarBody::NearnessToWheel(float z) const {
    // 1 within 0.25 m of the axle, 0.5 at 0.6 m and 0 from 0.95 m on. Distances are folded about z
    // = 0 and measured to the front axle, so the rear gets the mirrored curve.
    return glm::smoothstep(0.95f, 0.25f, std::abs(std::abs(z) - m_wheels.Front().z));
}

Path CarBody::Section(float z) const {
    const Station at = StationAt(z);
    const float nearWheel = NearnessToWheel(z);
    const float widest = at.halfWidth + m_body.flare * nearWheel;
    // The waist is drawn in only between the axles and fades out towards the wheels.
    const float hollow = std::abs(z) < m_wheels.Front().z ? m_body.waist * (1.f - nearWheel) : 0.f;
    const float height = at.shoulder - at.floor;
    // Capped so that on a shallow section the rounded edge leaves room for the side below it.
    const float edge = std::min(m_body.edge, height * 0.28f);
    const float wall = at.halfWidth + m_body.flare * nearWheel * 0.5f - m_body.lean;
    const float top = wall - edge;

    // A deck above the shoulders is a plain arc. One below them dips between two wings that are as wide as the tyres.
    const float rise = at.deck - at.shoulder;
    const auto deck = [&](float share) {
        const float arc = 1.f - share * share;
        // 1 up to a share of 0.4 and 0 from 0.9. With a deck 0.1 below the shoulders, the point at
        // 0.55 drops by about 0.078 and the one at 0.8 by about 0.01, before the slight crown is
        // added.
        const float valley = glm::smoothstep(0.9f, 0.4f, share);
        return glm::vec3{top * share, at.shoulder + rise * (rise > 0.f ? arc : valley) + 0.015f * arc, z};
    };
    return {deck(0.f),
            deck(0.28f),
            deck(0.55f),
            deck(0.8f),
            deck(1.f),
            {wall - edge * 0.32f, at.shoulder - edge * 0.28f, z},
            {wall, at.shoulder - edge, z},
            {widest, at.floor + (height - edge) * 0.72f, z},
            {widest - 0.01f - hollow, at.floor + (height - edge) * 0.42f, z},
            {widest - 0.015f, at.floor + std::min(0.07f, height * 0.14f), z},
            {widest - 0.035f, at.floor, z},
            {widest * 0.66f, at.floor, z},
            {widest * 0.33f, at.floor, z},
            {0.f, at.floor, z}};
}

std::vector<Path> CarBody::Sections() const {
    const auto endRings = [this](const EndDesign& end, float tip, float outwards) {
        std::vector<Path> rings;
        const glm::vec2 curl{end.round * 1.2f, end.round * 0.55f};
        // A quarter turn in steps of 30 degrees: the rings lie 0.5, 0.13 and 0 of the rounding
        // short of the tip and take 0.13, 0.5 and all of the curl. Angle 0 is left out because the
        // main run of sections already ends there.
        for (int i = 1; i <= CurlRings; ++i) {
            const float angle = glm::half_pi<float>() * float(i) / CurlRings;
            const float z = tip - outwards * end.round * (1.f - std::sin(angle));
            rings.push_back(Curled(Section(z), curl * (1.f - std::cos(angle))));
        }
        // The last share is 0, which collapses the ring to one point and closes the face.
        for (const float share : FaceRings)
            rings.push_back(Shrunk(Curled(Section(tip), curl), share));
        return rings;
    };
    const float tail = m_body.stations.front().z;
    const float nose = m_body.stations.back().z;

    std::vector<Path> sections = endRings(m_body.tail, tail, -1.f);
    // Rings are made from the body outwards, but the loft runs from tail to nose, so the tail's
    // must be turned round.
    std::ranges::reverse(sections);
    // The body must be at least one spacing long, since `count` is a divisor below. A length of
    // 4.5 gives 22 steps and 23 sections, slightly closer than the spacing because the roundings
    // are left out of the run.
    const int count = int((nose - tail) / SectionSpacing);
    for (int i = 0; i <= count; ++i)
        sections.push_back(
            Section(glm::mix(tail + m_body.tail.round, nose - m_body.nose.round, float(i) / float(count))));
    std::ranges::move(endRings(m_body.nose, nose, 1.f), std::back_inserter(sections));
    return sections;
}

glm::vec3 CarBody::ShapeEnds(glm::vec3 point) const {
    const bool atNose = point.z > 0.f;
    const EndDesign& end = atNose ? m_body.nose : m_body.tail;
    const Station& tip = atNose ? m_body.stations.back() : m_body.stations.front();
    const float across = std::abs(point.x) / tip.halfWidth;
    const float up = glm::clamp((point.y - tip.floor) / (std::max(tip.deck, tip.shoulder) - tip.floor), -0.2f, 1.2f);
    // Sweep sets the corners back, and bulge sets back top and bottom while mid-height stays
    // foremost. A positive rake leans the top back, a negative one the bottom: at `up` 0, a rake
    // of -0.1 gives 0.1.
    const float setBack = end.sweep * std::pow(across, 2.4f) + end.rake * (end.rake > 0.f ? up : up - 1.f) +
                          end.bulge * (2.f * up - 1.f) * (2.f * up - 1.f);
    // The bend fades to nothing 1.4 m from the tip. Squared, it is a quarter at 0.7 m, so it
    // blends into the body without a kink.
    const float reach = std::max(1.f - std::abs(tip.z - point.z) / 1.4f, 0.f);
    point.z -= std::copysign(setBack * reach * reach, point.z);
    return point;
}

// Points are (z, y), from the foot in front of the axle over the top to the foot behind it. The
// margin never changes their number, which lets AddArch pair the inner and outer lines by index.
Outline CarBody::ArchLine(const Axle& axle, float margin) const {
    const float radius = axle.radius + m_body.arch.gap + margin;
    // Ends below both the hub and the body's floor, so the cut opens the sill all the way through.
    const float foot = std::min(axle.radius, StationAt(axle.z).floor) - 0.2f;
    Outline line{{axle.z + radius * 0.99f, foot}};
    if (m_body.arch.square) {
        const float half = axle.radius + m_body.arch.gap * 0.6f + margin;
        line.front().x = axle.z + half * 1.1f;
        for (const glm::vec2& corner :
             {glm::vec2{1.07f, 0.25f}, {0.76f, 0.88f}, {0.55f, 1.f}, {-0.55f, 1.f}, {-0.76f, 0.88f}, {-1.07f, 0.25f}})
            line.emplace_back(axle.z + corner.x * half, axle.radius + corner.y * radius);
    } else {
        constexpr int Steps = 10;
        for (int i = 0; i <= Steps; ++i) {
            const float angle = glm::pi<float>() * float(i) / Steps;
            line.emplace_back(axle.z + radius * std::cos(angle), axle.radius + radius * std::sin(angle));
        }
    }
    line.emplace_back(2.f * axle.z - line.front().x, foot);
    return line;
}

void CarBody::AddArch(const Axle& axle) {
    const ArchDesign& arch = m_body.arch;
    const glm::vec3 hub = Hub(axle);
    const float wellX = hub.x - axle.width * 0.5f - 0.1f;
    const auto onSide = [&](glm::vec2 at) {
        // The line's feet hang below the body, so they are lifted to just above the floor, where
        // the probe can meet the side. If it still misses, the shoulder's x is used.
        at.y = std::max(at.y, StationAt(at.x).floor + 0.005f);
        return Probe(m_whole, FromRight, at).value_or(glm::vec3{ShoulderX(at.x), at.y, at.x});
    };

    const Outline inner = ArchLine(axle, 0.f);
    const Outline outer = ArchLine(axle, arch.lip);
    std::vector<Path> lip;
    std::vector<Path> well;
    Path back;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const glm::vec3 root = onSide(outer[i]);
        glm::vec3 edge = onSide(inner[i]);
        // Measured from whichever of the two points lies further out, so the lip still stands
        // proud where the side slopes inwards.
        edge.x = std::max(edge.x, root.x) + arch.proud;
        const glm::vec3 crest{edge.x, glm::mix(edge.y, root.y, 0.6f), glm::mix(edge.z, root.z, 0.6f)};
        // The root is sunk 3 mm into the side to leave no gap along the body.
        lip.push_back({edge, crest, root - glm::vec3{0.003f, 0.f, 0.f}});
        // The well's back wall stands 10 cm inside the tyre's inner face and stays at least 3 cm
        // under the skin, so it can't poke through a low wing.
        back.emplace_back(wellX, std::min(edge.y, HeightAt(wellX, edge.z) - 0.03f), edge.z);
        well.push_back({back.back(), edge});
    }
    m_underside.Add(Loft(lip, arch.finish).Smooth(45.f));
    m_underside.Add(Loft(well, Finish::Black()).AddPolygon(Path{back.rbegin(), back.rend()}, Finish::Black()));
}

void CarBody::AddFloor() {
    constexpr float WellLength = 0.42f;
    constexpr float WellDepth = 0.35f;
    const float rear = m_body.stations.front().z + m_body.tail.round;
    const float front = m_body.stations.back().z - m_body.nose.round;
    std::vector<Path> sections;
    const auto add = [&](float z, float narrowing) {
        // Held between the end roundings, where the flat floor meets the strips kept as sill. An
        // axle close to an end just gets a shorter recess.
        const glm::vec3 edge = Section(glm::clamp(z, rear, front))[FirstFloorPoint];
        // ShapeEnds is applied here as well, because the floor is made after the shell was bent
        // and has to meet its edge.
        sections.push_back({ShapeEnds({edge.x - narrowing, edge.y, edge.z}), ShapeEnds({0.f, edge.y, edge.z})});
    };
    add(rear, 0.f);
    // Rear first, to keep the sections in ascending z. Two sections at the same z make a square
    // step, so each wheel gets a recess 0.84 m long and 0.35 m deep from the side.
    for (const float axle : {m_wheels.Rear().z, m_wheels.Front().z}) {
        add(axle - WellLength, 0.f);
        add(axle - WellLength, WellDepth);
        add(axle + WellLength, WellDepth);
        add(axle + WellLength, 0.f);
    }
    add(front, 0.f);
    m_underside.Add(Loft(sections, Finish::Black()));
}

}  // namespace Bake
