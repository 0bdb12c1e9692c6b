#pragma once

#include "tools/bake/models/Fittings.h"

#include <optional>

/// A car as its parameter file describes it. Lengths are metres, from the point on the ground midway between the axles.
namespace Bake {

struct Axle {
    float z = 0.f;
    float radius = 0.f;
    float width = 0.f;  ///< Of one tyre.
};

struct WheelDesign {
    float base = 2.6f;  ///< Between the axles.
    float radius = 0.33f;
    float width = 0.23f;
    std::optional<float> rearRadius;
    std::optional<float> rearWidth;
    float rim = 0.72f;   ///< The rim's share of the wheel's radius.
    float dish = 0.03f;  ///< How far the hub lies behind the rim's lip.
    float hub = 0.25f;   ///< The hub's share of the rim's radius.
    int spokes = 5;
    glm::vec2 spokeWidth{0.05f};  ///< At the hub and at the lip.
    float fork = 0.f;             ///< Degrees between the two prongs of a forked spoke.
    float twist = 0.f;            ///< Degrees that a spoke sweeps back on its way out.
    int lugs = 0;                 ///< Tread blocks around each shoulder of an off-road tyre.
    Surface finish = Finish::Chrome();
    std::optional<Surface> lip;

    Axle Front() const { return {base * 0.5f, radius, width}; }
    Axle Rear() const { return {base * -0.5f, rearRadius.value_or(radius), rearWidth.value_or(width)}; }

    ENGINE_RECORD(WheelDesign, base, radius, width, rearRadius, rearWidth, rim, dish, hub, spokes, spokeWidth, fork,
                  twist, lugs, finish, lip)
};

/// The body's cross-section at one point of its length, written as a list of these five numbers.
struct Station {
    float z = 0.f;
    float deck = 0.f;      ///< Height on the centre line.
    float shoulder = 0.f;  ///< Height where the side turns into the top.
    float halfWidth = 0.f;
    float floor = 0.f;
};

void Decode(const Engine::Node& node, Station& station);

/// How the body ends at the nose or the tail.
struct EndDesign {
    float sweep = 0.2f;   ///< How far the corners fall back, seen from above.
    float round = 0.12f;  ///< Length over which the body's edges curl into the end's face.
    float rake = 0.f;     ///< How far the face's top leans back; negative for an overhang.
    float bulge = 0.03f;  ///< How far the face's middle stands out, seen from the side.

    ENGINE_RECORD(EndDesign, sweep, round, rake, bulge)
};

struct ArchDesign {
    float gap = 0.035f;    ///< Between tyre and arch.
    float lip = 0.035f;    ///< Width of the band around the arch.
    float proud = 0.012f;  ///< How far that band stands out.
    bool square = false;
    Surface finish = Finish::Paint();

    ENGINE_RECORD(ArchDesign, gap, lip, proud, square, finish)
};

struct BodyDesign {
    std::vector<Station> stations;  ///< From the tail to the nose.
    EndDesign nose;
    EndDesign tail;
    ArchDesign arch;
    float edge = 0.09f;   ///< Radius of the shoulder.
    float lean = 0.04f;   ///< How far the side leans in above its widest line.
    float waist = 0.03f;  ///< Depth of the hollow in the doors.
    float flare = 0.03f;  ///< How far the wings swell around the wheels.
    Surface sill = Finish::Trim();
    std::optional<glm::vec2> bed;  ///< Rear and front z of a pickup's load bed.

    ENGINE_RECORD(BodyDesign, stations, nose, tail, arch, edge, lean, waist, flare, sill, bed)
};

struct CabinDesign {
    glm::vec4 corners{0.f};      ///< z of the windscreen's foot, the roof's front and rear, and the rear screen's foot.
    glm::vec2 height{1.3f};      ///< Of the roof's front and rear.
    float halfWidth = 0.55f;     ///< Of the roof.
    float headroom = 0.12f;      ///< How much higher the roof seems from inside.
    float inset = 0.f;           ///< From the shoulder to the side windows.
    float taper = 0.f;           ///< Share by which the cabin narrows towards its rear.
    float round = 0.8f;          ///< From 0, flat panels, to 1, one flowing line.
    float bow = 0.25f;           ///< How far the windscreen's middle stands ahead of its corners.
    glm::vec2 windowEnd{0.f};    ///< z at which the side windows end, at their foot and at their top.
    std::vector<float> pillars;  ///< z of each pillar between side windows.
    glm::vec2 rearScreen{0.1f, 0.85f};  ///< The part of the slope behind the roof that is glass.
    bool open = false;                  ///< A windscreen and nothing else.
    Surface roof = Finish::Paint();
    std::optional<Surface> frame;       ///< The windscreen's pillars and the roof's rails, if not like the roof.
    Surface quarter = Finish::Paint();  ///< The pillars behind the side windows.
    Surface seats = Finish::Trim();

    ENGINE_RECORD(CabinDesign, corners, height, halfWidth, headroom, inset, taper, round, bow, windowEnd, pillars,
                  rearScreen, open, roof, frame, quarter, seats)
};

struct WingDesign {
    glm::vec2 at{0.f};  ///< (z, y)
    float halfSpan = 0.75f;
    float chord = 0.28f;
    float plate = 0.07f;         ///< How far the end plates hang down.
    std::optional<float> strut;  ///< Its x.
    Surface finish = Finish::Piano();
    Surface plateFinish = Finish::Paint();

    ENGINE_RECORD(WingDesign, at, halfSpan, chord, plate, strut, finish, plateFinish)
};

/// A blade that follows the lower edge of the nose.
struct SplitterDesign {
    float reach = 0.05f;
    Surface finish = Finish::Piano();

    ENGINE_RECORD(SplitterDesign, reach, finish)
};

struct ExhaustDesign {
    glm::vec2 at{0.f};  ///< (x, y) of the outermost right pipe.
    float radius = 0.045f;
    int pipes = 1;  ///< On each side.

    ENGINE_RECORD(ExhaustDesign, at, radius, pipes)
};

struct CarDesign {
    std::string paint;  ///< The entry of cars/paints in which it is delivered.
    WheelDesign wheels;
    BodyDesign body;
    CabinDesign cabin;
    std::optional<WingDesign> wing;
    std::optional<SplitterDesign> splitter;
    std::optional<ExhaustDesign> exhaust;
    Markings marks;
    Solids fittings;

    /// Also refuses measures from which no car can be lofted.
    static CarDesign Read(const Engine::Node& document);

    ENGINE_RECORD(CarDesign, paint, wheels, body, cabin, wing, splitter, exhaust, marks, fittings)
};

}  // namespace Bake
