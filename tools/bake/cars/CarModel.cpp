/*
 * Builds a player's car from its design as one right half, then mirrors it. `CarModel::Build`
 * makes body and cabin first, because markings, wing, splitter, exhaust and hood camera all find
 * their places by probing that skin. A part whose probe misses stops the bake with an error that
 * names it. Wheels and cockpit stay out of the exterior mesh, each with its mounting point, and
 * `Assembled` puts them together for pictures. Throughout, x points right, y up and z forwards.
 */
#include "tools/bake/cars/CarModel.h"

#include "tools/bake/cars/CarWheel.h"
#include "tools/bake/mesh/Projection.h"

namespace Bake {
namespace {

constexpr float MarkingReach = 0.85f;

/// The point of the skin to which a part is fixed.
glm::vec3 Touch(const Mesh& skin, const Projection& from, glm::vec2 spot, const std::string& part) {
    if (const auto hit = Probe(skin, from, spot))
        return *hit;
    throw std::runtime_error("the " + part + " misses the body");
}

/// The right half of a rear wing, on a strut that reaches down to the body.
Mesh BuildWing(const WingDesign& wing, const Mesh& skin) {
    const glm::vec2 at = wing.at;
    const float span = wing.halfSpan;
    const float chord = wing.chord;

    std::vector<Path> sections;
    // Points are fractions of the chord, as (z, y); the last repeats the first to close the
    // section. The sweep sets the middle of the wing 7 cm behind its tip: at share 0.55 the offset
    // is 0.07 * (1 - 0.3025), about 4.9 cm.
    for (const glm::vec2& point : {glm::vec2{-0.5f, 0.16f},
                                   {0.f, 0.05f},
                                   {0.42f, 0.04f},
                                   {0.5f, -0.01f},
                                   {0.1f, -0.07f},
                                   {-0.5f, 0.12f},
                                   {-0.5f, 0.16f}}) {
        Path& section = sections.emplace_back();
        for (const float share : {0.f, 0.55f, 1.f})
            section.emplace_back(span * share, at.y + point.y * chord,
                                 at.x + point.x * chord - 0.07f * (1.f - share * share));
    }
    Mesh mesh = SmoothHalf(Loft(sections, wing.finish), 60.f);

    const Outline plate{{at.x + chord * 0.55f, at.y - wing.plate},
                        {at.x + chord * 0.5f, at.y + 0.025f},
                        {at.x - chord * 0.62f, at.y + 0.08f},
                        {at.x - chord * 0.45f, at.y - wing.plate}};
    mesh.Add(ExtrudeAcross(plate, span, span + 0.016f, wing.plateFinish));

    const float x = wing.strut.value_or(span * 0.55f);
    const float footZ = at.x + 0.14f;
    const float footY = Touch(skin, FromAbove, {x, footZ}, "wing's strut").y;
    // The foot goes 4 cm below the probed point, so that a sloping body leaves no gap under it.
    const Outline strut{
        {footZ - 0.07f, footY - 0.04f}, {footZ + 0.09f, footY - 0.04f}, {at.x + 0.02f, at.y}, {at.x - 0.08f, at.y}};
    return mesh.Add(ExtrudeAcross(strut, x - 0.012f, x + 0.012f, Finish::Piano()));
}

/// The right-hand tail pipes, the outermost of which ends at `mouth`.
Mesh BuildExhaust(const ExhaustDesign& exhaust, glm::vec3 mouth) {
    const float radius = exhaust.radius;
    // The pipe is turned about y with its mouth at y = 0. The black end is added before the
    // rotation, so that both swing round together to face the rear.
    Mesh pipe = Lathe({{radius, -0.15f}, {radius, 0.f}, {radius * 0.78f, 0.f}}, 8, Finish::Chrome()).Smooth(50.f);
    pipe.Add(Lathe({{radius * 0.78f, 0.f}, {0.f, -0.02f}}, 8, Finish::Black())).Rotate({-90.f, 0.f, 0.f});
    Mesh pipes;
    // Further pipes are set inwards, 2.3 radii apart: with a radius of 0.04 the second lies 0.092
    // nearer the middle.
    for (int i = 0; i < exhaust.pipes; ++i)
        pipes.Add(Mesh{pipe}.Move(mouth - glm::vec3{radius * 2.3f * float(i), 0.f, 0.f}));
    return pipes;
}

Mesh BuildSplitter(const SplitterDesign& splitter, const CarDesign& design, const Mesh& skin) {
    const float y = design.body.stations.back().floor + 0.03f;
    const float reach = splitter.reach;
    Path edge;
    // Probes that miss are skipped. The extra millimetre keeps the first one off x = 0, where the
    // half skin ends. Squaring the share widens the lip mostly at its outer end: 0.81 of the reach
    // at 0.9, but 0.09 at 0.3.
    for (const float share : {0.f, 0.3f, 0.55f, 0.75f, 0.9f})
        if (const auto hit =
                Probe(skin, FromFront, {design.body.stations.back().halfWidth * share + 0.001f, y + 0.04f}))
            edge.push_back(*hit + glm::vec3{reach * share * share, 0.f, reach});
    const float archZ = design.wheels.Front().z + design.wheels.Front().radius + design.body.arch.gap + 0.02f;
    const glm::vec3 side = Touch(skin, FromRight, {archZ + 0.03f, y + 0.06f}, "splitter");

    Outline plan{{0.f, archZ}};
    // The first probed point is pulled back from 0.001 to exactly 0, so that the mirrored halves
    // meet.
    for (const glm::vec3& point : edge)
        plan.emplace_back(plan.size() == 1 ? 0.f : point.x, point.z);
    plan.emplace_back(side.x + reach * 0.4f, archZ);
    return Extrude(plan, y - 0.045f, y - 0.015f, splitter.finish);
}

/// Just above the windscreen, and far enough up it for even a short bonnet to show.
glm::vec3 HoodView(const CabinDesign& cabin, const CarBody& body, const Mesh& shell) {
    const float foot = cabin.corners.x + cabin.bow;
    // Steps back from the foot of the glass by half the distance between the corners, at most 0.3:
    // corners at 0.8 and 0.3 give 0.25.
    const float z = foot - std::min(0.3f, (cabin.corners.x - cabin.corners.y) * 0.5f);
    const float glass = Touch(shell, FromAbove, {0.01f, z}, "hood camera").y;
    return {0.f, std::max(glass + 0.14f, body.HeightAt(0.f, foot) + 0.34f), z};
}

Wheel MountWheel(const CarDesign& design, const Axle& axle, const CarBody& body) {
    return {BuildWheel(design.wheels, axle), body.Hub(axle), axle.radius, axle.width};
}

}  // namespace

CarModel CarModel::Build(const CarDesign& design) {
    CarBody body{design};
    const Mesh cabin = BuildCabin(design.cabin, body);

    CarModel model;
    model.open = design.cabin.open;
    model.front = MountWheel(design, design.wheels.Front(), body);
    model.rear = MountWheel(design, design.wheels.Rear(), body);
    model.cockpit = BuildCockpit(design.cabin, body);
    model.hoodView = HoodView(design.cabin, body, cabin);
    const Wheel& front = model.front;
    // Hubs are those of the right side, hence the minus signs. A hub at 0.75 with a width of 0.22
    // puts the camera at x = -(0.75 + 0.11 + 0.36) = -1.22.
    model.wheelView = {-front.hub.x - front.width * 0.5f - 0.36f, front.radius + 0.22f, front.hub.z - 1.45f};

    Mesh& half = model.exterior;
    // Stands before the skin is copied below, so that the copy has whatever the well changes in
    // the body.
    if (const auto bed = design.body.bed)
        half.Add(body.SinkWell(body.ShoulderX(bed->x) - 0.06f, bed->x, bed->y,
                               design.wheels.Rear().radius * 2.f + design.body.arch.gap + 0.01f, Finish::Trim()));
    Mesh skin = Mesh{body.Skin()}.Add(cabin);
    // Measured on a mirrored copy: the bounds span both sides, while `skin` stays a half for the
    // probes that follow.
    model.hull = Mesh{skin}.Mirror().GetBounds();
    half.Add(skin).Add(body.Underside()).Add(BuildMirror(design.cabin, body));

    // Stripes and seams stop at the glass.
    skin.Take("glass");
    half.Add(BuildMarkings(skin, {design.marks}, MarkingReach));
    // The glass has just been taken out of `skin`, so the cabin is added again for a strut that
    // lands on it. This copy is only probed, so doubled faces do not reach the model.
    if (design.wing)
        half.Add(BuildWing(*design.wing, Mesh{skin}.Add(cabin)));
    if (design.splitter)
        half.Add(BuildSplitter(*design.splitter, design, skin));
    model.exhaust = {0.f, model.hull.min.y, model.hull.min.z};
    if (design.exhaust) {
        // The mouth stands 6 cm behind the body. As a pipe is 15 cm long, 9 cm of it reaches
        // inside.
        model.exhaust = Touch(skin, FromRear, design.exhaust->at, "exhaust") - glm::vec3{0.f, 0.f, 0.06f};
        half.Add(BuildExhaust(*design.exhaust, model.exhaust));
    }
    // Fittings come after the mirroring and so appear just as designed, which lets them differ
    // from side to side.
    half.Mirror().Add(BuildSolids(design.fittings));
    return model;
}

Mesh CarModel::Assembled(bool fromInside) const {
    Mesh whole = exterior;
    for (const Wheel* wheel : {&front, &rear})
        whole.Add(Mesh{wheel->mesh}.Move(wheel->hub).Mirror());
    if (open || fromInside) {
        whole.Add(cockpit.interior);
        // Tilted about its own centre first; moving it before would swing it around the car's
        // origin.
        whole.Add(Mesh{cockpit.steeringWheel}.Rotate({cockpit.steeringTilt, 0.f, 0.f}).Move(cockpit.steeringHub));
    }
    return FixLamps(whole.Add(BlobShadow(hull)));
}

Mesh BlobShadow(const Bounds& hull) {
    const Outline plan = Bevel(Rectangle({hull.min.x, hull.min.z}, {hull.max.x, hull.max.z}), 0.6f, 2);
    const auto ring = [&plan](float margin) {
        Path points;
        for (const glm::vec2& point : Grow(plan, margin))
            points.emplace_back(point.x, margin, point.y);
        return points;
    };
    // Each ring is built at the height of its margin, which then says how dark it is.
    constexpr float Core = -0.2f;
    constexpr float Fringe = 0.3f;
    const Surface shade{"shadow", Rgb(0x000000)};
    const Path core = ring(Core);
    return Loft({ring(Fringe), ring(0.1f), core}, shade, {.closed = true})
        .AddPolygon(Path{core.rbegin(), core.rend()}, shade)
        .Edit([](Vertex& vertex) {
            // Depth runs from 0 at the fringe to 1 at the core. The middle ring, at 0.1, gets 0.2
            // / 0.5 = 0.4 and an alpha of about 0.19, against 0.75 at the core. The `max` keeps a
            // rounding error below zero out of the root. The height is flattened only after it has
            // been read.
            const float depth = (Fringe - vertex.position.y) / (Fringe - Core);
            vertex.colour.a = 0.75f * depth * std::sqrt(std::max(depth, 0.f));
            vertex.position.y = 0.f;
        })
        .Flat();
}

}  // namespace Bake
