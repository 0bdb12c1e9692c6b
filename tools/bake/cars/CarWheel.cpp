/*
 * Makes a wheel from turned profiles, namely tyre, lip, backing discs and hub cap, plus lugs and
 * spokes repeated around the axle. `BuildWheel` derives the shared measures from the axle and the
 * design, and the helpers work from the same `face` and `rim`, so that their edges meet. The
 * closing rotation turns the outer face from +y to +x.
 */
#include "tools/bake/cars/CarWheel.h"

namespace Bake {
namespace {

// A wheel is built lying on its back, with its axle along y, and stood up at the end.
constexpr int Sides = 20;

Surface Rubber() {
    return {"matte", Rgb(0x26272b)};
}

Mesh Tyre(float radius, float rim, float face) {
    // The shoulder takes at most 40% of the sidewall: a radius of 0.30 on a rim of 0.24 gives
    // 0.024, while taller tyres stop at 0.035.
    const float shoulder = std::min(0.035f, (radius - rim) * 0.4f);
    return Lathe({{0.f, -face},
                  {radius, -face},
                  {radius, face - shoulder},
                  {radius - shoulder, face},
                  {rim, face - 0.004f}},
                 Sides, Rubber())
        .Smooth(55.f);
}

/// Blocks that stand out from alternate shoulders of the tread.
Mesh Lugs(int count, float radius, float face) {
    // There are `count` lugs on each side, half a step apart. Each is 3.8 radii / count long,
    // about 60% of its share of the circumference, which leaves gaps between them. A count of zero
    // adds none.
    const float half = radius * 1.9f / float(count);
    const auto edge = [&](float z) -> Path {
        return {{radius - 0.02f, -0.03f, z}, {radius, face + 0.004f, z}, {radius - 0.06f, face + 0.002f, z}};
    };
    const Mesh lug = Loft({edge(half), edge(-half)}, {"matte", Rgb(0x35363b)}, {.capped = true});
    Mesh lugs;
    for (int i = 0; i < 2 * count; ++i)
        lugs.Add(
            Mesh{lug}.Scale({1.f, i % 2 == 0 ? 1.f : -1.f, 1.f}).Rotate({0.f, 180.f * float(i) / float(count), 0.f}));
    return lugs;
}

Mesh Spoke(const WheelDesign& wheels, float rim, float face, float sweepDegrees) {
    const auto section = [](float radius, float y, float width, float degrees) -> Path {
        const glm::vec3 out{std::cos(glm::radians(degrees)), 0.f, std::sin(glm::radians(degrees))};
        const glm::vec3 across = glm::vec3{out.z, 0.f, -out.x} * width * 0.5f;
        const glm::vec3 crest = out * radius + glm::vec3{0.f, y, 0.f};
        const glm::vec3 down{0.f, -0.014f, 0.f};
        return {crest - across + down, crest, crest + across + down};
    };
    // The inner end starts 1 cm beneath the hub cap's surface, which hides it. The sweep moves
    // only the outer end, so a spoke with a sweep runs slantwise.
    return Loft({section(rim * wheels.hub * 0.6f, face - wheels.dish, wheels.spokeWidth.x, 0.f),
                 section(rim * 0.95f, face - wheels.dish * 0.35f, wheels.spokeWidth.y, sweepDegrees)},
                wheels.finish);
}

}  // namespace

Mesh BuildWheel(const WheelDesign& wheels, const Axle& axle) {
    const float face = axle.width * 0.5f;
    const float rim = axle.radius * wheels.rim;
    const float back = face - wheels.dish - 0.03f;
    const float hub = rim * wheels.hub;

    // With lugs the tyre shrinks by 16 mm, so that they reach the axle's full radius while their
    // feet, 20 mm down, stay 4 mm inside the rubber.
    Mesh wheel = Tyre(axle.radius - (wheels.lugs > 0 ? 0.016f : 0.f), rim, face);
    wheel.Add(Lugs(wheels.lugs, axle.radius, face));
    wheel.Add(Lathe({{rim, face - 0.004f}, {rim - 0.016f, face}, {rim - 0.028f, back}}, Sides,
                    wheels.lip.value_or(wheels.finish))
                  .Smooth(30.f));
    wheel.Add(Lathe({{rim, back}, {0.f, back}}, 10, Finish::Black()));
    wheel.Add(Lathe({{rim * 0.68f, back + 0.004f}, {0.f, back + 0.004f}}, 12, {"matte", Rgb(0x35373d)}));
    wheel.Add(Lathe({{hub, face - wheels.dish - 0.012f},
                     {hub * 0.6f, face - wheels.dish + 0.01f},
                     {0.f, face - wheels.dish + 0.012f}},
                    8, wheels.finish)
                  .Smooth(60.f));

    // A fork splits the spoke evenly about the twist: a twist of 10 and a fork of 20 end at 20 and
    // 0 degrees.
    Mesh spoke = Spoke(wheels, rim, face, wheels.twist + wheels.fork * 0.5f);
    if (wheels.fork > 0.f)
        spoke.Add(Spoke(wheels, rim, face, wheels.twist - wheels.fork * 0.5f));
    for (int i = 0; i < wheels.spokes; ++i)
        wheel.Add(Mesh{spoke}.Rotate({0.f, 360.f * float(i) / float(wheels.spokes), 0.f}));
    return wheel.Rotate({0.f, 0.f, -90.f});
}

}  // namespace Bake
