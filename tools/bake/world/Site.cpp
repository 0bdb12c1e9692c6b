#include "tools/bake/world/Site.h"

namespace Bake::World {
namespace {

/// Lets the markings' shader keep a thin line or a short dash at least a pixel across however far away it lies. Each
/// corner holds its offset from the middle of its mark, across the line and, for a dash, along it; its normal holds the
/// line's right, since a mark lies flat and needs no normal for its light.
Mesh Measured(Mesh mark, Vec2 from, Vec2 to, bool dash) {
    const Vec2 along = Engine::Normalized(to - from);
    const Vec2 right = RightOf(along);
    const Vec2 middle = (from + to) * 0.5f;
    mark.Edit([&](Vertex& vertex) {
        const Vec2 offset = OnPlan(vertex.position) - middle;
        vertex.uv = {glm::dot(offset, right), dash ? glm::dot(offset, along) : 0.f};
        vertex.normal = {right.x, 0.f, right.y};
    });
    return mark;
}

}  // namespace

Site::Site(Terrain& land, const Palette& colours, ModelLibrary& library, Vec3 sunlight)
    : terrain(land), palette(colours), models(library), m_shadowPerMetre(OnPlan(sunlight) / -sunlight.y),
      m_taken(land.Area(), 2048, false), m_shadows(land.Area(), 4096, false) {
    for (const Outline& track : land.Tracks())
        for (const Vec2& point : track)
            Claim(Ellipse(point, Vec2{Terrain::TrackWidth}, 8));
}

float Site::HeightAt(Vec2 point) const {
    constexpr float Draught = 0.6f;
    if (std::ranges::any_of(m_kerbed, [point](const Rect& area) { return area.Contains(point); }))
        return KerbHeight;
    return std::max(terrain.HeightAt(point), terrain.SeaLevel() - Draught);
}

void Site::Claim(const Mesh& mesh) {
    for (const auto& [material, triangles] : mesh.parts)
        for (const Triangle& triangle : triangles)
            m_taken.Fill(triangle, true);
}

bool Site::IsFree(Vec2 point, float radius) const {
    return !m_taken.At(point) &&
           std::ranges::none_of(Ellipse(point, Vec2{radius}, 8), [this](Vec2 rim) { return m_taken.At(rim); });
}

void Site::Mark(const Outline& line, float width, const std::string& colour, Vec2 dash) {
    const float height = std::max(HeightAt(line.front()), Terrain::Plain) + 0.045f;
    const auto paint = [&](Vec2 from, Vec2 to, bool isDash, float opacity) {
        Surface surface = palette.Ground(colour);
        surface.colour.a *= opacity;
        return Diced(Measured(Floor(Strip(from, to, width), height, surface), from, to, isDash), 64.f);
    };
    const bool dashed = dash.x != 0.f;
    // Far off, the stripes of a crossing still show one by one, but the dashes of a line run together.
    const bool runsTogether = dash.x > width;
    const float period = dash.x + dash.y;
    for (std::size_t i = 1; i < line.size() && (!dashed || runsTogether); ++i) {
        const Mesh unbroken = paint(line[i - 1], line[i], false, dashed ? dash.x / period : 1.f);
        if (!dashed)
            markings.Add(unbroken);
        distantMarkings.Add(unbroken);
    }
    if (!dashed)
        return;
    const float length = LengthOf(line);
    const int dashes = Engine::FloorToInt((length + dash.y) / period);
    const float margin = (length + dash.y - float(dashes) * period) * 0.5f;
    for (int i = 0; i < dashes; ++i) {
        const float start = margin + float(i) * period;
        const Mesh piece = paint(PointAlong(line, start), PointAlong(line, start + dash.x), true, 1.f);
        markings.Add(piece);
        if (!runsTogether)
            distantMarkings.Add(piece);
    }
}

void Site::Place(Model model, const Placement& placement) {
    const float ground = HeightAt(placement.at);
    model.Edit([&](Mesh& mesh) {
        mesh.Scale(Vec3{placement.scale}).Rotate({0.f, placement.yaw, 0.f}).Move(Raised(placement.at, placement.lift));
        mesh =
            Select(mesh, [](const Triangle& face) { return Centroid(face).y > 0.05f || FaceNormal(face).y > -0.99f; });
        mesh.Edit([&](Vertex& v) { v.position.y += placement.conform ? HeightAt(OnPlan(v.position)) : ground; });
    });
    for (Mesh* visible : {&model.shell, &model.detail}) {
        visible->ShadeByHeight(ground, ground + 4.f * placement.scale, 0.86f);
        // Shadows are worked out for level ground.
        if (!placement.conform)
            CastShadow(*visible, ground);
        Claim(*visible);
    }
    structures.Add(model.shell);
    m_dressing->details.Add(model.detail);
    solids.Add(model.solid);
}

void Site::PlaceProp(const std::string& kind, Vec2 at, float yaw) {
    m_dressing->props.push_back({kind, Raised(at, HeightAt(at)), yaw});
    Claim(Ellipse(at, Vec2{2.f}, 6));
}

void Site::CastShadow(const Mesh& mesh, float ground) {
    const auto shadowOf = [&](const Vertex& vertex) {
        return OnPlan(vertex.position) + m_shadowPerMetre * std::max(0.f, vertex.position.y - ground);
    };
    // Lamps and the tunnels' lining, which are of other materials, shade nothing.
    if (const auto built = mesh.parts.find(BuildingMaterial); built != mesh.parts.end())
        for (const auto& [a, b, c] : built->second)
            m_shadows.Fill(std::array{shadowOf(a), shadowOf(b), shadowOf(c)}, true);
}

}  // namespace Bake::World
