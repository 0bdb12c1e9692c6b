/*
 * Builds the car designs found under the content folder and measures the resulting meshes, partly
 * by probing them with rays and partly by photographing them and averaging the alpha of the
 * pixels. The same design reader is then fed faulty fragments merged over a working design, to see
 * that each is refused with its cause. The last test encodes a mesh as GLB and loads it through
 * the engine's own model class, so writer and reader are held to one convention.
 */
#include "tools/bake/cars/CarModel.h"
#include "engine/render/Model.h"
#include "tests/support/TestWorld.h"
#include "tools/bake/mesh/Glb.h"
#include "tools/bake/mesh/Projection.h"
#include "tools/bake/picture/Rasteriser.h"
#include "tools/bake/pipeline/Job.h"
#include "tools/bake/pipeline/Yaml.h"

namespace Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Engine::Node ParametersOf(const std::string& source) {
    return Job{Testing::SourceFolder() / "content", source}.Parameters();
}

/// The share of the road ahead, just above and below the horizon, that the car hides from a camera.
float Hidden(const Mesh& car, glm::vec3 eye) {
    // The camera looks level along +z from the eye. A pixel that shows no car has alpha 0, so the
    // mean alpha is the hidden share: 18 covered pixels of 72 give 0.25.
    const Engine::Bitmap view = Photograph(car, {eye, eye + glm::vec3{0, 0, 1}, 12.f}, {12, 6}, Colour{1.f});
    float sum = 0.f;
    for (int y = 0; y < view.Height(); ++y)
        for (int x = 0; x < view.Width(); ++x)
            sum += view.At(x, y).a;
    return sum / float(view.Width() * view.Height());
}

/// The share of the number plate of a car waiting three metres beyond the nose that the driver cannot see.
float PlateAheadHidden(const CarModel& car) {
    // The plate's place is counted from the foremost point of the hull, so a longer bonnet moves
    // it away as well. The view is only one degree wide, so hardly more than the plate itself is
    // sampled.
    const glm::vec3 plate{0.f, 0.6f, car.hull.max.z + 3.f};
    const Engine::Bitmap view = Photograph(car.Assembled(true), {car.cockpit.eye, plate, 1.f}, {4, 4}, Colour{1.f});
    float sum = 0.f;
    for (int y = 0; y < view.Height(); ++y)
        for (int x = 0; x < view.Width(); ++x)
            sum += view.At(x, y).a;
    return sum / float(view.Width() * view.Height());
}

TEST(CarModel, EveryCarCoversItsWheelsAndLetsItsDriverSeeTheRoad) {
    int cars = 0;
    for (const std::string& source : ListFiles(Testing::SourceFolder() / "content", "cars")) {
        if (!source.ends_with("/model.yaml"))
            continue;
        // Names the design in the message of any failure below, as the loop runs through many.
        SCOPED_TRACE(source);
        ++cars;
        const CarModel car = CarModel::Build(CarDesign::Read(ParametersOf(source)));

        for (const Wheel* wheel : {&car.front, &car.rear}) {
            const auto above = Probe(car.exterior, FromAbove, {wheel->hub.x, wheel->hub.z});
            ASSERT_TRUE(above);
            // A wheel that stands on the ground reaches up to twice its radius, and the body must
            // clear it by 3 cm: a radius of 0.3 asks for more than 0.63.
            EXPECT_GT(above->y, 2.f * wheel->radius + 0.03f);
            // One and a half radii up is above the hub but still level with the tyre. The ray from
            // the right must pass the wheel's place and end further in than its inner face: with
            // the hub at 0.7 and a width of 0.2, below x = 0.6.
            const auto behind = Probe(car.exterior, FromRight, {wheel->hub.z, wheel->radius * 1.5f});
            ASSERT_TRUE(behind) << "one can see through the arch";
            EXPECT_LT(behind->x, wheel->hub.x - wheel->width * 0.5f) << "the arch is not cut out";
        }

        EXPECT_LT(Hidden(car.Assembled(true), car.cockpit.eye), 0.25f);
        EXPECT_LT(PlateAheadHidden(car), 0.05f) << "the dashboard or the bonnet hides the car ahead";
        EXPECT_LT(Hidden(car.Assembled(), car.hoodView), 0.05f);
        EXPECT_LT(car.Assembled().TriangleCount(), 6500u);
    }
    // An exact count, since a listing that found nothing would pass the loop unseen. It has to
    // change with the number of cars.
    EXPECT_EQ(cars, 16);
}

TEST(CarModel, AFaultyDesignIsRefusedWithItsCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"body: {stations: [[1, 0.8, 0.8, 0.8, 0.2]]}", "two or more stations"},
        {"cabin: {corners: [0, 1, -1, -2]}", "from front to rear"},
        {"marks: {front: [{disc: [0, 5, 0.1], finish: black}]}", "fault.yaml:1: the marking misses the body"},
        {"marks: {front: [{disc: [0, 0.5, 0.1], finish: velvet}]}", "no finish 'velvet'"},
        {"fittings: [{ball: 1, finish: black, miror: true}]", "miror"},
        {"exhaust: {at: [3, 3]}", "the exhaust misses the body"},
    };
    for (const auto& [fault, cause] : cases) {
        // Read afresh for each case, so that one fault cannot carry over into the next.
        Engine::Node design = ParametersOf("cars/pipit/model.yaml");
        design.Merge(ParseYaml(fault, "fault.yaml"));
        // Reading and building share the lambda, as a fault may show up in either step.
        EXPECT_THAT([&] { CarModel::Build(CarDesign::Read(design)); }, ThrowsMessage<std::exception>(HasSubstr(cause)));
    }
}

TEST(Glb, TheEngineReadsBackWhatWasModelled) {
    Mesh mesh = Box({1, 1, 1}, {"chrome", Rgb(0x804020)}).Move({3, 0, 5});
    // The copy is made before the renaming, so the mesh ends up with the same box in two
    // materials.
    mesh.Add(Mesh{mesh}.Rename("chrome", "matte"));
    const NamedMesh meshes[] = {{"Nothing", {}}, {"Crate", mesh}};

    const Engine::Model model{EncodeGlb(meshes)};
    EXPECT_FALSE(model.FindMesh("Nothing"));
    const auto crate = model.FindMesh("Crate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->GetBounds().Center(), glm::vec3(3, 0, 5));
    EXPECT_EQ(crate->Sections().front().name, "matte");
    // Two boxes of six faces with four corners each: 2 * 6 * 4 = 48. Corners are shared within a
    // face but not between faces, whose normals differ, nor between materials.
    EXPECT_EQ(crate->Vertices().size(), 48u);
    EXPECT_EQ(crate->Vertices().front().color, glm::u8vec4(0x80, 0x40, 0x20, 0xff));
    for (std::size_t i = 0; i < crate->Indices().size(); i += 3) {
        const auto corner = [&](std::size_t offset) { return crate->Vertices()[crate->Indices()[i + offset]]; };
        const glm::vec3 front =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The winding must agree with the stored normal, and the next check makes both point away
        // from the centre of the box. Without it, a box turned inside out as a whole would pass.
        EXPECT_GT(glm::dot(front, corner(0).normal), 0.f);
        EXPECT_GT(glm::dot(front, corner(0).position - glm::vec3{3, 0, 5}), 0.f);
    }
}

}  // namespace
}  // namespace Bake
