#include "tools/bake/cars/CarCabin.h"

#include "tools/bake/mesh/Projection.h"

namespace Bake {
namespace {

constexpr float RoofCrown = 0.05f;
constexpr float RailSize = 0.045f;

/// A section's points run from the centre of the roof, over the rail and down the side window.
constexpr std::size_t FirstRailPoint = 3;
constexpr std::size_t FirstWindowPoint = 5;
constexpr std::size_t FirstBeltPoint = 7;

enum class Span { RearScreen, Roof, Windscreen };

/// A point of the rail that runs up the rear pillar, along the roof and down the windscreen's pillar.
struct RailPoint {
    Span span;     ///< Of the stretch that follows it.
    float share;   ///< How far along that span it lies, counted from the car's rear.
    glm::vec2 at;  ///< (z, y)
    glm::vec2 heading;
};

/// The share of its full width that the cabin has at z.
float Narrowing(const CabinDesign& cabin, float z) {
    const float rearwards = glm::clamp((cabin.corners.y - z) / (cabin.corners.y - cabin.corners.w), 0.f, 1.f);
    return 1.f - cabin.taper * rearwards * rearwards;
}

/// How far the middle of a section stands ahead of its rails: the screens curve round, the windscreen's foot most.
float Bow(const CabinDesign& cabin, float z) {
    const float along = (z - cabin.corners.w) / (cabin.corners.x - cabin.corners.w);
    return cabin.bow * glm::mix(-0.35f, 1.f, along * along);
}

/// Where the side of the cabin stands on the body.
glm::vec3 Foot(const CabinDesign& cabin, const CarBody& body, float z) {
    const float x = (body.ShoulderX(z) - cabin.inset) * Narrowing(cabin, z);
    return {x, body.HeightAt(x, z), z};
}

std::vector<RailPoint> Rail(const CabinDesign& cabin, const CarBody& body) {
    const auto foot = [&](float z) { return glm::vec2{z, Foot(cabin, body, z).y}; };
    const std::array<glm::vec2, 4> corners{
        foot(cabin.corners.w), glm::vec2{cabin.corners.z, cabin.height.y - RoofCrown},
        glm::vec2{cabin.corners.y, cabin.height.x - RoofCrown}, foot(cabin.corners.x)};
    const auto chord = [&](std::size_t span) { return glm::normalize(corners[span + 1] - corners[span]); };
    // The roof's direction counts double at its corners, so that it stays flatter than the screens.
    const auto through = [&](std::size_t corner) {
        return corner % 3 == 0 ? chord(corner == 0 ? 0 : 2)
                               : glm::normalize(chord(corner == 1 ? 0 : 2) + 1.6f * chord(1));
    };
    const std::array<std::vector<float>, 3> shares{
        std::vector{0.f, cabin.rearScreen.x, glm::mix(cabin.rearScreen.x, cabin.rearScreen.y, 0.5f),
                    cabin.rearScreen.y},
        std::vector{0.f, 0.1f, 0.35f, 0.65f, 0.9f}, std::vector{0.f, 0.1f, 0.35f, 0.65f, 0.94f, 1.f}};

    std::vector<RailPoint> rail;
    for (std::size_t span = cabin.open ? 2 : 0; span < 3; ++span) {
        const float length = std::min(glm::distance(corners[span], corners[span + 1]), 1.2f);
        const glm::vec2 straight = corners[span + 1] - corners[span];
        const glm::vec2 out = glm::mix(straight, through(span) * length, cabin.round) - straight;
        const glm::vec2 in = glm::mix(straight, through(span + 1) * length, cabin.round) - straight;
        const auto at = [&](float t) {
            return corners[span] + straight * t + t * (1.f - t) * (out * (1.f - t) - in * t);
        };
        for (const float t : shares[span])
            rail.push_back({Span(span), t, at(t), glm::normalize(at(t + 0.01f) - at(t - 0.01f))});
    }
    for (std::size_t i = 1; i + 1 < rail.size(); ++i)
        rail[i].heading =
            glm::normalize(glm::normalize(rail[i + 1].at - rail[i].at) + glm::normalize(rail[i].at - rail[i - 1].at));
    return rail;
}

Path Section(const RailPoint& rail, const CabinDesign& cabin, const CarBody& body) {
    const float z = rail.at.x;
    const glm::vec3 foot = Foot(cabin, body, z) - glm::vec3{0.f, 0.01f, 0.f};
    const float risen = rail.span == Span::Roof ? 1.f : rail.span == Span::RearScreen ? rail.share : 1.f - rail.share;
    const float roof = std::max(cabin.height.x, cabin.height.y) - RoofCrown;
    const float height = glm::clamp((rail.at.y - foot.y) / (roof - foot.y), 0.f, 1.f);
    const glm::vec3 corner{glm::mix(foot.x, cabin.halfWidth * Narrowing(cabin, z), height * (0.7f + 0.3f * height)),
                           std::max(rail.at.y, foot.y + 0.01f), z};

    // Towards its foot a screen gives up the roof's crown for the shape of the deck that it stands on.
    const float footZ = rail.span == Span::RearScreen ? cabin.corners.w : cabin.corners.x;
    const auto top = [&](float share) {
        const float arc = 1.f - share * share;
        const float x = (corner.x - RailSize * 0.6f) * share;
        const float deck = body.HeightAt(x, footZ + Bow(cabin, footZ) * arc) - Foot(cabin, body, footZ).y - 0.004f;
        const float crown = glm::mix(RailSize / 3.f, RoofCrown, arc);
        return glm::vec3{x, corner.y + glm::mix(deck, crown, risen), z + Bow(cabin, z) * arc};
    };

    // The pillar keeps its thickness however steeply it climbs.
    const float room = std::min((corner.y - foot.y) * 0.5f / RailSize, 1.f);
    const glm::vec3 inwards = glm::vec3{0.f, -rail.heading.x, rail.heading.y} * RailSize * room;
    const glm::vec3 windowTop = corner + inwards + glm::vec3{(foot.x - corner.x) * 0.16f + 0.008f * room, 0.f, 0.f};
    const glm::vec3 belt{foot.x, foot.y + 0.03f * room, windowTop.z};
    const glm::vec3 windowMiddle = glm::mix(belt, windowTop, 0.5f) + glm::vec3{0.012f * height, 0.f, 0.f};
    return {top(0.f),     top(0.36f), top(0.7f),
            top(0.97f),   corner,     windowTop,
            windowMiddle, belt,       {foot.x + 0.004f, foot.y - 0.01f, windowTop.z}};
}

/// Glazes the side of the cabin up to where its windows end, and stands the pillars between them.
Mesh Glaze(const Mesh& side, const CabinDesign& cabin) {
    if (cabin.open)
        return Mesh{side}.Paint(Finish::Glass());
    const Bounds bounds = side.GetBounds();
    const float slant = (cabin.windowEnd.y - cabin.windowEnd.x) / bounds.Size().y;
    const auto band = [&](float rear, float front, float lean) -> Outline {
        const float below = bounds.min.y - 0.1f;
        const float above = bounds.max.y + 0.1f;
        const float shift = lean * (above - bounds.min.y);
        return {
            {rear - lean * 0.1f, below}, {front - lean * 0.1f, below}, {front + shift, above}, {rear + shift, above}};
    };
    auto [glass, glazed] = Cut(side, FromRight, band(cabin.windowEnd.x, 9.f, slant));
    glazed.Paint(cabin.quarter);
    for (const float z : cabin.pillars) {
        auto [pillar, rest] = Cut(glass, FromRight, band(z - 0.04f, z + 0.04f, -0.12f));
        glazed.Add(pillar.Paint(Finish::Piano()));
        glass = std::move(rest);
    }
    return glazed.Add(glass.Paint(Finish::Glass()));
}

}  // namespace

Mesh BuildCabin(const CabinDesign& cabin, const CarBody& body) {
    const std::vector<RailPoint> rail = Rail(cabin, body);
    std::vector<Path> sections;
    sections.reserve(rail.size());
    for (const RailPoint& point : rail)
        sections.push_back(Section(point, cabin, body));

    const auto surfaceAt = [&](std::size_t section, std::size_t point) -> Surface {
        const auto [span, share, at, heading] = rail[section];
        if (point >= FirstBeltPoint)
            return Finish::Paint();
        if (point >= FirstWindowPoint)
            return {"side"};
        if (point >= FirstRailPoint)
            return span == Span::RearScreen ? cabin.quarter : cabin.frame.value_or(cabin.roof);
        if (span == Span::RearScreen)
            return share < cabin.rearScreen.x   ? Finish::Paint()
                   : share < cabin.rearScreen.y ? Finish::Glass()
                                                : cabin.roof;
        if (span == Span::Roof || share == 0.f)
            return cabin.roof;
        return share > 0.9f ? Finish::Black() : Finish::Glass();
    };
    Mesh shell = SmoothHalf(Loft(sections, surfaceAt), 50.f);
    return shell.Add(Glaze(shell.Take("side"), cabin));
}

Mesh BuildMirror(const CabinDesign& cabin, const CarBody& body) {
    const glm::vec3 root = Foot(cabin, body, cabin.corners.x - 0.25f);
    const glm::vec3 centre = root + glm::vec3{0.2f, 0.085f, -0.03f};

    const auto ring = [](float size, float forward) {
        Path points;
        for (const glm::vec2& point :
             Bevel({{-0.09f, -0.045f}, {-0.085f, 0.045f}, {0.095f, 0.055f}, {0.085f, -0.035f}}, 0.03f))
            points.emplace_back(point * size, forward);
        return points;
    };
    Mesh mirror = Loft({ring(1.f, -0.03f), ring(0.95f, 0.02f), ring(0.5f, 0.06f), ring(0.f, 0.066f)}, cabin.roof,
                       {.closed = true});
    mirror.Smooth(70.f).AddPolygon(ring(1.f, -0.03f), {"chrome", Rgb(0x8fa2b5)}).Rotate({0.f, 14.f, 0.f}).Move(centre);
    return mirror.Add(Tube({root, centre - glm::vec3{0.04f, 0.02f, -0.02f}}, 0.018f, 4, Finish::Black()));
}

}  // namespace Bake
