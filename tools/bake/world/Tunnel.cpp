/*
 * Checks a tunnel's description and builds its mesh from a cross-section of half the bore. The
 * lining sweeps that section along +z, the portal leaves it open in a flat face, and both mirror
 * their right half to get the left. Bore and openings meet because they read the same table of
 * points.
 */
#include "tools/bake/world/Tunnel.h"

namespace Bake::World {
namespace {

/// The right half of the bore, from the road up to the crown: a concrete foot, a stripe of the tunnel's colour at the
/// height of a car's windows, the wall and the vault.
const std::array<Vec2, 6> HalfBore{{{Tunnel::HalfWidth, -0.1f},
                                    {Tunnel::HalfWidth, 0.9f},
                                    {Tunnel::HalfWidth, 1.15f},
                                    {Tunnel::HalfWidth, 4.6f},
                                    {5.f, 7.5f},
                                    {0.f, 7.5f}}};

/// No sun reaches it, so the light of its lamps is painted on.
Mesh BuildLining(float length, const Palette& palette, const std::string& accent) {
    // An even count puts the lamps on the odd rings and leaves both mouths dark: 100 m gives 10
    // spans of 10 m, with lamps at 10, 30, 50, 70 and 90 m.
    const int spans = 2 * Engine::RoundToInt(length / 20.f);
    // One colour for each band between neighbouring points of HalfBore, from the foot up.
    const std::array colours{palette["concrete"], palette[accent], palette["cream"], palette["steel"],
                             palette["slate"]};
    std::vector<Path> sections;
    for (int i = 0; i <= spans; ++i) {
        Path& section = sections.emplace_back();
        for (const Vec2& point : HalfBore)
            section.emplace_back(point, length * float(i) / float(spans));
    }

    Mesh lining = Loft(sections, [&colours](std::size_t, std::size_t band) { return Surface{"lamp", colours[band]}; });
    lining.Edit([&](Vertex& vertex) {
        // Recovers the ring's index from its position: z = 30 of 100 m with 10 spans gives 3,
        // which is odd and so lit.
        const bool underLamp = Engine::RoundToInt(vertex.position.z / length * float(spans)) % 2 == 1;
        vertex.colour *= underLamp ? Colour{0.85f, 0.78f, 0.64f, 1.f} : Colour{0.4f, 0.39f, 0.42f, 1.f};
    });
    // Added after the tinting, so that the lamps keep their full colour.
    for (int i = 1; i < spans; i += 2) {
        const float z = length * float(i) / float(spans);
        lining.Add(Floor(Rectangle({2.6f, z - 2.5f}, {3.4f, z + 2.5f}), 7.4f, {"lamp", palette["lamplight"]}).Flip());
    }
    return lining.Mirror();
}

Mesh BuildPortal(const Palette& palette, const std::string& accent) {
    constexpr float Wide = Tunnel::PortalHalfWidth;
    constexpr float High = Tunnel::PortalHeight;
    constexpr float Deep = Tunnel::PortalDepth;
    const Surface concrete = palette.Built("pavement");

    Path face{{0.f, High, 0.f}, {Wide, High, 0.f}, {Wide, -0.1f, 0.f}};
    // Corners 1 and 2 lie on the straight wall between 0 and 3, so the opening can skip them.
    for (const std::size_t corner : {0u, 3u, 4u, 5u})
        face.emplace_back(HalfBore[corner], 0.f);
    Mesh portal;
    portal.AddPolygon(face, concrete);
    portal.AddQuad({Wide, -0.1f, 0.f}, {Wide, High, 0.f}, {Wide, High, Deep}, {Wide, -0.1f, Deep}, concrete);
    portal.Add(BoxBetween({0.f, High - 1.6f, -1.f}, {Wide + 0.5f, High + 0.2f, Deep}, palette.Built(accent)));
    portal.Add(BoxBetween({Tunnel::HalfWidth + 0.1f, -0.1f, -0.5f}, {10.f, High - 1.6f, 0.f}, palette.Built("white")));
    return portal.Mirror();
}

}  // namespace

Tunnel::Tunnel(const Node& description)
    : from(description.At("from").At("at").As<Vec2>()), to(description.At("to").At("at").As<Vec2>()),
      fromZone(description.At("from").At("zone").Text()), toZone(description.At("to").At("zone").Text()),
      accent(description.At("color").Text()) {
    // Exactly one coordinate may match: if neither does, the tunnel is diagonal, and if both do,
    // it has no length and Direction would divide by zero.
    if ((from.x == to.x) == (from.y == to.y))
        description.Fail("a tunnel runs north-south or east-west");
}

Model Tunnel::Build(const Palette& palette) const {
    Mesh mesh = BuildPortal(palette, accent);
    // A copy turned about the vertical axis, so that its depth runs back into the bore from the
    // far mouth.
    mesh.Add(Mesh{mesh}.Rotate({0.f, 180.f, 0.f}).Move({0.f, 0.f, Length()}));
    mesh.Add(BuildLining(Length(), palette, accent));
    return {.shell = mesh, .solid = mesh};
}

}  // namespace Bake::World
