#include "tools/bake/cars/CarCabin.h"

namespace Bake {
namespace {

/// Distances ahead of the driver's eyes.
constexpr float ToSteeringWheel = 0.52f;
constexpr float ToDashboard = 0.7f;

/// A car that the driver waits behind stands this far beyond the nose, with its number plate this high.
constexpr float ToCarAhead = 3.f;
constexpr float PlateHeight = 0.6f;

Surface Upholstery() {
    return {"matte", Rgb(0x41444c)};
}

/// A flat shape that faces the driver.
Mesh Facing(const Outline& outline, glm::vec3 at, const Surface& surface) {
    Path corners;
    for (const glm::vec2& point : outline)
        corners.push_back(at + glm::vec3{-point.x, point.y, 0.f});
    return Mesh{}.AddPolygon(corners, surface);
}

Mesh Dial(glm::vec3 at, float needleDegrees, Colour glow) {
    constexpr float Radius = 0.052f;
    const auto layer = [](int count) { return glm::vec3{0.f, 0.f, -0.002f * float(count)}; };
    Mesh dial = Facing(Ellipse({0.f, 0.f}, glm::vec2{Radius}, 14), layer(1), {"lamp", glow});
    dial.Add(Facing(Ellipse({0.f, 0.f}, glm::vec2{Radius * 0.9f}, 14), layer(2), Finish::Black()));
    const Mesh tick = Facing({{-0.003f, Radius * 0.85f}, {0.f, Radius * 0.6f}, {0.003f, Radius * 0.85f}}, layer(3),
                             {"lamp", Rgb(0xdfe6ee)});
    for (int i = -3; i <= 3; ++i)
        dial.Add(Mesh{tick}.Rotate({0.f, 0.f, 40.f * float(i)}));
    dial.Add(Facing({{-0.004f, -0.008f}, {0.004f, -0.008f}, {0.f, Radius * 0.8f}}, layer(4), {"lamp", Rgb(0xff4a2a)})
                 .Rotate({0.f, 0.f, needleDegrees}));
    return dial.Move(at);
}

/// The cowl with its two dials, standing on the dashboard's edge.
Mesh Instruments(glm::vec3 at) {
    const Colour glow = Rgb(0x58c8ff);
    const Outline face = Bevel({{-0.16f, -0.07f}, {0.16f, -0.07f}, {0.13f, 0.068f}, {-0.13f, 0.068f}}, 0.04f, 2);
    return Extrude(face, 0.f, 0.2f, Finish::Trim())
        .Rotate({-90.f, 180.f, 0.f})
        .Add(Facing(Grow(face, -0.008f), {0.f, 0.f, -0.001f}, Finish::Black()))
        .Add(Dial({-0.062f, 0.002f, -0.002f}, 70.f, glow))
        .Add(Dial({0.062f, 0.002f, -0.002f}, 25.f, glow))
        .Move(at);
}

/// The screen in the middle of the dashboard, showing a road on a map.
Mesh Screen(glm::vec3 at) {
    return Box({0.24f, 0.13f, 0.02f}, Finish::Black())
        .Add(Facing(Rectangle({-0.11f, -0.055f}, {0.11f, 0.055f}), {0.f, 0.f, -0.012f}, {"lamp", Rgb(0x17324a)}))
        .Add(Facing({{-0.035f, -0.055f}, {0.035f, -0.055f}, {0.006f, 0.055f}, {-0.006f, 0.055f}}, {0.f, 0.f, -0.014f},
                    {"lamp", Rgb(0x2f6f9c)}))
        .Add(Facing({{-0.014f, -0.035f}, {0.014f, -0.035f}, {0.f, -0.005f}}, {0.f, 0.f, -0.016f},
                    {"lamp", Rgb(0xffffff)}))
        .Rotate({8.f, 14.f, 0.f})
        .Move(at);
}

/// The right half of the dashboard, from under the windscreen back to `rear` and down towards the knees.
Mesh Dashboard(const CabinDesign& cabin, const CarBody& body, float rear, float top) {
    std::vector<Path> sections(7);
    for (const float share : {0.f, 0.36f, 0.7f, 1.f}) {
        const float x = (body.ShoulderX(cabin.corners.x) - cabin.inset - 0.02f) * share;
        const float front = cabin.corners.x + cabin.bow * (1.f - share * share) - 0.05f;
        const float back = std::min(rear - 0.05f * share * share, front - 0.1f);
        const float middle = glm::clamp(cabin.corners.x - 0.07f, back + 0.08f, front - 0.01f);
        const std::array<glm::vec2, 7> profile{{{back + 0.1f, top - 0.3f},
                                                {back - 0.02f, top - 0.1f},
                                                {back - 0.025f, top - 0.075f},
                                                {back, top - 0.02f},
                                                {back + 0.07f, top},
                                                {middle, body.HeightAt(x, middle) + 0.022f},
                                                {front, body.HeightAt(x, front) + 0.018f}}};
        for (std::size_t i = 0; i < profile.size(); ++i)
            sections[i].emplace_back(x, profile[i].y, profile[i].x);
    }
    const auto surfaceAt = [&](std::size_t section, std::size_t) {
        return section == 1 ? Finish::Chrome() : section == 0 ? cabin.seats : Finish::Trim();
    };
    return SmoothHalf(Loft(sections, surfaceAt), 60.f);
}

/// The right half of the roof and its pillars, seen from within.
Mesh Lining(CabinDesign cabin, const CarBody& body) {
    // Nobody sees a closed car from both sides at once, so it can be roomier than it looks. A low one would
    // otherwise be driven through a slit.
    if (!cabin.open) {
        cabin.height += cabin.headroom;
        cabin.halfWidth += 0.08f;
    }
    Mesh shell = BuildCabin(cabin, body);
    shell.Take("glass");
    return shell.Paint({"matte", Rgb(0x70747e)}).Flip();
}

Mesh Seat(glm::vec3 eye, float floor, const Surface& finish) {
    const float cushion = std::max(eye.y - 0.7f, floor + 0.08f);
    const Outline side{{0.35f, floor - eye.y},    {0.35f, cushion - eye.y + 0.04f},
                       {-0.05f, cushion - eye.y}, {-0.2f, -0.17f},
                       {-0.29f, -0.17f},          {-0.2f, floor - eye.y}};
    return ExtrudeAcross(side, -0.21f, 0.21f, finish, 0.025f)
        .Add(Box({0.2f, 0.17f, 0.08f}, finish, 0.025f).Move({0.f, -0.09f, -0.26f}))
        .Smooth(60.f)
        .Move(eye);
}

Mesh SteeringWheel(const Surface& accent) {
    constexpr float Radius = 0.165f;
    Outline grip = Ellipse({Radius, 0.f}, glm::vec2{0.017f}, 5);
    grip.push_back(grip.front());
    Mesh wheel = Lathe(grip, 20, Finish::Trim()).Smooth(80.f).Add(Cylinder(0.05f, 0.042f, 0.03f, 10, Finish::Trim()));
    wheel.Add(Cylinder(0.017f, 0.f, 0.004f, 6, Finish::Chrome()).Move({0.f, 0.03f, 0.f}));
    for (const float degrees : {88.f, 180.f, 272.f})
        wheel.Add(BoxBetween({-0.017f, -0.004f, 0.03f}, {0.017f, 0.008f, Radius}, {"chrome", Rgb(0x8d939c)})
                      .Rotate({0.f, degrees, 0.f}));
    wheel.Add(Box({0.018f, 0.036f, 0.036f}, accent).Move({0.f, 0.f, Radius}));
    return wheel.Rotate({-90.f, 0.f, 0.f});
}

/// The least height of an eye at `eye` (x, z) from which the number plate of a car waiting ahead shows over the
/// dashboard and the bonnet, from the windscreen's foot at `screen` to the nose.
float EyeAbovePlateLine(const CarBody& body, glm::vec2 eye, float screen) {
    constexpr float Clearance = 0.03f;
    const float nose = body.Skin().GetBounds().max.z;
    const float plate = nose + ToCarAhead;
    float least = 0.f;
    for (float z = screen - 0.1f; z < nose; z += 0.05f) {
        // Where the line of sight from the eye to the plate, on the car's centre line, passes over z.
        const float share = (z - eye.y) / (plate - eye.y);
        const float top = body.HeightAt(std::abs(eye.x * (1.f - share)), z) + Clearance;
        least = std::max(least, (top - PlateHeight * share) / (1.f - share));
    }
    return least;
}

}  // namespace

Cockpit BuildCockpit(const CabinDesign& cabin, CarBody& body) {
    Cockpit cockpit;
    const float eyeZ = std::min(cabin.corners.y - 0.36f, cabin.corners.x - ToDashboard - 0.12f);
    const float halfWidth = body.ShoulderX(eyeZ) - cabin.inset - 0.05f;
    const float dashboardZ = eyeZ + ToDashboard;
    const float deck =
        std::max(body.HeightAt(0.f, cabin.corners.x), body.HeightAt(halfWidth * 0.6f, cabin.corners.x)) + 0.015f;
    // In an open car the eye has to stay below the top of the real windscreen.
    const float highest = cabin.height.x - (cabin.open ? 0.13f : 0.07f);
    const float eyeX = -std::min(cabin.halfWidth * 0.55f, 0.36f);
    const float seeAhead = EyeAbovePlateLine(body, {eyeX, eyeZ}, cabin.corners.x);
    cockpit.eye = {eyeX, std::min(highest, std::max(deck + 0.3f, seeAhead)), eyeZ};
    const float dashboardTop = std::min(deck, cockpit.eye.y - 0.2f);
    const float floor = cockpit.eye.y - 0.72f;

    Mesh& interior = cockpit.interior = Lining(cabin, body);
    interior.Add(body.SinkWell(halfWidth, eyeZ - 0.4f, cabin.corners.x - 0.06f, floor, Upholstery()));
    interior.Add(Dashboard(cabin, body, dashboardZ, dashboardTop));
    interior.Add(Seat({-cockpit.eye.x, cockpit.eye.y, eyeZ}, floor, cabin.seats));
    interior.Mirror();
    interior.Add(Instruments({cockpit.eye.x, dashboardTop - 0.025f, dashboardZ - 0.05f}));
    interior.Add(Screen({0.04f, dashboardTop - 0.035f, dashboardZ - 0.07f}));

    cockpit.steeringWheel = SteeringWheel({"matte", Rgb(0xffc21a)});
    cockpit.steeringHub = {cockpit.eye.x, dashboardTop - 0.085f, eyeZ + ToSteeringWheel};
    cockpit.steeringTilt = 18.f;
    return cockpit;
}

}  // namespace Bake
