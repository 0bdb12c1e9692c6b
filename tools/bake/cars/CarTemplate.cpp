#include "tools/bake/cars/CarTemplate.h"

#include "tools/bake/cars/TrafficModel.h"
#include "tools/bake/mesh/Projection.h"
#include "tools/bake/models/ModelGenerator.h"

#include <fmt/format.h>

namespace Bake {

using Engine::Node;

namespace {

constexpr glm::vec3 ToLeft{-1.f, 1.f, 1.f};
constexpr const char* Paints = "cars/paints";

/// Metres from which traffic is drawn in its far level, which has its wheels built in.
constexpr float TrafficFarDistance = 45.f;

/// Hands `visit` each wheel's name, the wheel, and the factors that turn the right one into it.
template <class Visit>
void ForEachWheel(const Wheel& front, const Wheel& rear, Visit visit) {
    visit("FL", front, ToLeft);
    visit("FR", front, glm::vec3{1.f});
    visit("RL", rear, ToLeft);
    visit("RR", rear, glm::vec3{1.f});
}

void PlacePair(Visual& visual, const std::string& path, glm::vec3 right) {
    visual.Place(path + "L", right * ToLeft);
    visual.Place(path + "R", right);
}

Node& AddShadow(Visual& visual, const Bounds& hull) {
    visual.Place("Shadow", {0.f, 0.02f, 0.f});
    Node& renderer = visual.Show("Shadow", BlobShadow(hull));
    renderer["castShadows"] = false;
    return renderer;
}

Mesh RightHalf(const Mesh& mesh) {
    return Cut(mesh, FromFront, Rectangle({0.f, -9.f}, {9.f, 9.f})).inside;
}

/// Takes the switched lamps out of `exterior` and gives each kind a renderer, for the game to dim.
void AddLamps(Visual& visual, Mesh& exterior) {
    const auto take = [&exterior](const char* lamp) { return exterior.Take(lamp).Rename(lamp, "lamp"); };
    const auto show = [&visual](const char* name, const Mesh& lamps) {
        if (lamps.Empty())
            throw std::runtime_error(fmt::format("nothing is marked as its {}", name));
        visual.Show(fmt::format("Chassis/{}", name), lamps)["castShadows"] = false;
    };
    const Mesh head = take("headlamp");
    const Mesh brake = take("brakelamp");
    Mesh indicators = RightHalf(take("indicator"));
    show("HeadLamps", head);
    show("BrakeLamps", brake);
    show("ReverseLamps", take("reverselamp"));
    show("RightIndicators", indicators);
    show("LeftIndicators", indicators.Scale(ToLeft));

    // A light shines from the outer part of a lamp, which may run the car's whole width.
    const auto source = [](const Mesh& lamps, bool forwards) {
        const Bounds bounds = RightHalf(lamps).GetBounds();
        return glm::vec3{glm::mix(bounds.min.x, bounds.max.x, 0.7f), bounds.Center().y,
                         forwards ? bounds.max.z : bounds.min.z};
    };
    PlacePair(visual, "Chassis/HeadLight", source(head, true));
    PlacePair(visual, "Chassis/BrakeLight", source(brake, false));
}

void AddCockpit(Visual& visual, const CarModel& car) {
    const Cockpit& cockpit = car.cockpit;
    const auto show = [&](std::string_view path, const Mesh& mesh) {
        Node& renderer = visual.Show(path, mesh);
        renderer["enabled"] = car.open;
        renderer["castShadows"] = false;
    };
    show("Chassis/Interior", cockpit.interior);
    visual.Place("Chassis/Interior/SteeringWheel", cockpit.steeringHub)["rotation"] =
        Engine::ToNode(glm::vec3{cockpit.steeringTilt, 0.f, 0.f});
    show("Chassis/Interior/SteeringWheel/Rim", cockpit.steeringWheel);
}

void AddMounts(Visual& visual, const CarModel& car) {
    // Looking a little down brings the dials, or the bonnet, into the picture.
    const Node lookingDown = Engine::ToNode(glm::vec3{5.f, 0.f, 0.f});
    visual.Place("Chassis/CockpitCamera", car.cockpit.eye)["rotation"] = lookingDown;
    visual.Place("Chassis/HoodCamera", car.hoodView)["rotation"] = lookingDown;
    visual.Place("WheelCamera", car.wheelView);
    visual.Place("CameraPivot", {0.f, car.hull.max.y * 0.8f, 0.f});
    visual.Place("COM", {0.f, car.front.radius * 1.2f, 0.f});
    PlacePair(visual, "Chassis/Exhaust", car.exhaust);
}

/// Writes the template "rig": the visual one with the colliders that depend on the vehicle's measures.
void WriteRig(Job& job, Bounds hull, const Wheel& front, const Wheel& rear) {
    // The box clears a kerb and guards the tyres. A wheel collider stands at the top of its suspension.
    constexpr float LeastClearance = 0.3f;
    constexpr glm::vec3 HubToSuspension{0.f, 0.12f, 0.f};
    hull.min.y = std::max(hull.min.y, LeastClearance);
    hull.max.x = std::max(front.hub.x + front.width * 0.5f, rear.hub.x + rear.width * 0.5f);
    hull.min.x = -hull.max.x;

    Node rig = Node::Map({{"from", job.Folder() + "/visual"}});
    rig["components"]["BoxCollider"] =
        Node::Map({{"center", Engine::ToNode(hull.Center())}, {"size", Engine::ToNode(hull.Size())}});
    ForEachWheel(front, rear, [&](const std::string& name, const Wheel& wheel, glm::vec3 side) {
        Node& object = rig["children"]["WheelColliders"]["children"][name];
        object["position"] = Engine::ToNode(wheel.hub * side + HubToSuspension);
        object["components"]["WheelCollider"]["radius"] = wheel.radius;
    });
    job.WriteDocument(job.Folder() + "/rig", std::move(rig));
}

Colour PaintColour(Job& job, const std::string& paint) {
    return job.ReadDocument(Paints).At("assets").At(paint).At("colors").At("_Color").As<Engine::Color>().Rgba();
}

}  // namespace

void GenerateCar(Job& job) {
    const CarDesign design = CarDesign::Read(job.Parameters());
    const CarModel car = CarModel::Build(design);

    Visual visual{job};
    Mesh exterior = car.exterior;
    visual.Show("Chassis/Body", exterior.Take("paint"))["material"] = fmt::format("{}#{}", Paints, design.paint);
    visual.Show("Chassis/Glass", exterior.Take("glass"));
    AddLamps(visual, exterior);
    visual.Show("Chassis/Detail", exterior);
    AddCockpit(visual, car);
    ForEachWheel(car.front, car.rear, [&](const std::string& name, const Wheel& wheel, glm::vec3 side) {
        visual.Place("Wheels/" + name, wheel.hub * side);
        visual.Show("Wheels/" + name, Mesh{wheel.mesh}.Scale(side));
    });
    AddMounts(visual, car);
    AddShadow(visual, car.hull);
    visual.Write();
    WriteRig(job, car.hull, car.front, car.rear);

    constexpr glm::vec3 PictureFrom{0.85f, 0.24f, 0.8f};
    constexpr glm::ivec2 PictureSize{512, 256};
    const Mesh assembled = car.Assembled();
    WritePicture(job, assembled, PictureFrom, PictureSize, PaintColour(job, design.paint));
    WritePaintPicture(job, assembled, PictureFrom, PictureSize);
}

void GenerateTrafficCar(Job& job) {
    const TrafficModel car = TrafficModel::Build(Engine::Read<TrafficDesign>(job.Parameters()));

    Visual visual{job};
    const Node far = Node::Map({{"distance", TrafficFarDistance}, {"mesh", visual.AddMesh("Far", car.far)}});
    visual.Show("Body", car.near)["lods"].Append(far);

    // Both axles share their meshes, so that all the wheels of one body type take two draws.
    const std::string right = visual.AddMesh("RightWheel", car.front.mesh);
    const std::string left = visual.AddMesh("LeftWheel", Mesh{car.front.mesh}.Scale(ToLeft));
    ForEachWheel(car.front, car.rear, [&](const std::string& name, const Wheel& wheel, glm::vec3 side) {
        visual.Place("Wheels/" + name, wheel.hub * side);
        // A wheel can be a whole body's length farther away than the nearest point of the body.
        visual.Show("Wheels/" + name, side == ToLeft ? left : right)["cullDistance"] =
            TrafficFarDistance + car.hull.Size().z;
    });

    visual.Show("TurnRight", car.rightIndicators);
    visual.Show("TurnLeft", Mesh{car.rightIndicators}.Scale(ToLeft));
    for (const char* indicator : {"TurnLeft", "TurnRight"})
        visual.Object(indicator)["active"] = false;
    AddShadow(visual, car.hull)["cullDistance"] = 3.f * TrafficFarDistance;
    visual.Write();
    WriteRig(job, car.hull, car.front, car.rear);
}

}  // namespace Bake
