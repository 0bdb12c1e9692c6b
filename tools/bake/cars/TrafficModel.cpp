#include "tools/bake/cars/TrafficModel.h"

#include "tools/bake/mesh/Projection.h"

#include <algorithm>

namespace Bake {
namespace {

/// A reach for markings that lets those of the front and the rear get as far as the screens.
constexpr float WholeLength = 99.f;

/// The right half of the body. Above the belt it leans in; with a bevel, its edges are rounded and its ends bowed.
Mesh HalfShell(const TrafficBodyDesign& body, float bevel) {
    Outline side = body.side;
    if (SignedArea(side) < 0.f)
        std::ranges::reverse(side);

    const auto ring = [&side](float x, float inset) {
        Path points;
        for (const glm::vec2& point : Grow(side, -inset))
            points.emplace_back(x, point.y, point.x);
        return points;
    };
    std::vector<Path> rings{ring(body.halfWidth, bevel), ring(0.f, 0.f)};
    if (bevel > 0.f)
        rings.insert(rings.begin() + 1, ring(body.halfWidth - bevel * 1.5f, bevel * 0.25f));
    Mesh shell = Loft(rings, Finish::Paint(), {.closed = true}).Flip();
    const Path wall{rings.front().rbegin(), rings.front().rend()};
    auto [below, above] =
        Cut(Mesh{}.AddPolygon(wall, Finish::Paint()), FromRight, Rectangle({-99.f, -99.f}, {99.f, body.belt}));
    shell.Add(below).Add(above).Edit([&body](Vertex& vertex) {
        vertex.position.x *= 1.f - body.lean * std::max(vertex.position.y - body.belt, 0.f) / body.halfWidth;
    });
    return SmoothHalf(shell.Flat(), bevel > 0.f ? 42.f : 10.f);
}

Mesh NearWheel(float radius, float width) {
    constexpr int Sides = 10;
    const float face = width * 0.5f;
    return Lathe({{radius, -face}, {radius, face}, {0.f, face}}, Sides, {"matte", Rgb(0x222326)})
        .Smooth(50.f)
        .Add(Lathe({{radius * 0.62f, face + 0.004f}, {0.f, face + 0.03f}}, Sides, {"matte", Rgb(0x969ca6)}))
        .Rotate({0.f, 0.f, -90.f});
}

/// A wheel as it shows from far away: a dark disc, and a tread to be seen from behind or ahead.
Mesh FarWheel(const Wheel& wheel) {
    const auto [x, y, z] = std::tuple{wheel.hub.x + wheel.width * 0.5f, wheel.hub.y, wheel.hub.z};
    Path disc;
    for (const glm::vec2& point : Ellipse({z, y}, glm::vec2{wheel.radius * 1.15f}, 6))
        disc.emplace(disc.begin(), x, point.y, point.x);
    const glm::vec3 corner{x - wheel.width * 1.5f, y, z};
    return Mesh{}
        .AddPolygon(disc, Finish::Black())
        .AddTriangle({x, 0.f, z}, corner, {x, y, z}, Finish::Black())
        .AddTriangle({x, 0.f, z}, {x, y, z}, corner, Finish::Black());
}

/// Draws glass and gloss as plain faces, so that the mesh takes fewer draws.
Mesh& Dull(Mesh& mesh, std::initializer_list<const char*> materials) {
    for (const char* material : materials)
        mesh.Rename(material, "matte");
    return mesh;
}

}  // namespace

TrafficModel TrafficModel::Build(const TrafficDesign& design) {
    const TrafficBodyDesign& body = design.body;
    if (body.side.size() < 3)
        throw std::runtime_error("the body's side view needs three or more points");
    const auto [halfBase, radius, width] = design.wheels.Front();
    const float hubX = body.halfWidth + 0.025f - width * 0.5f;

    TrafficModel model;
    model.front = {NearWheel(radius, width), {hubX, radius, halfBase}, radius, width};
    model.rear = {model.front.mesh, {hubX, radius, -halfBase}, radius, width};
    const Mesh load = BuildSolids(design.load);

    const Mesh skin = HalfShell(body, 0.07f);
    model.near.Add(skin).Add(BuildMarkings(skin, {design.marks, design.details}, WholeLength));
    for (const float z : {halfBase, -halfBase}) {
        Mesh arch = Decal(skin, FromRight, Ellipse({z, radius}, glm::vec2{radius + 0.07f}, 10), 0.f);
        model.near.Add(arch.Paint(Finish::Black()).Move({0.012f, 0.f, 0.f}));
    }
    // An indicator is dull glass, which a bright copy covers while it flashes.
    Mesh indicators = model.near.Take("indicator");
    model.rightIndicators = Mesh{indicators}.Rename("indicator", "lamp").Edit([](Vertex& vertex) {
        vertex.position += vertex.normal * 0.01f;
    });
    model.near.Add(indicators.Paint({"matte", Rgb(0xc07a1e)}));
    model.near.Mirror().Add(load);
    model.hull = model.near.GetBounds();
    Dull(FixLamps(model.near.Add(BuildSolids(design.fittings))), {"plastic", "chrome"});

    const Mesh farSkin = HalfShell(body, 0.f);
    model.far.Add(farSkin).Add(BuildMarkings(farSkin, {design.marks}, WholeLength));
    model.far.Add(FarWheel(model.front)).Add(FarWheel(model.rear)).Mirror().Add(load);
    Dull(FixLamps(model.far), {"plastic", "chrome", "glass", "lamp"});
    return model;
}

}  // namespace Bake
