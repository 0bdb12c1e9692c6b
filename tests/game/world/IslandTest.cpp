/*
 * Tests the baked island by casting rays through it and by driving a car over it. The fixture
 * instantiates the island once per test, and a test that drives puts the starter car at a marker
 * and hands an autopilot a route of (x, z) points. Zone bounds, rewards and the water colour are
 * read from the source documents, so the baked result is held against its description. The courses
 * at the end run the same drive once for each listed course.
 */
#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Scenes.h"
#include "game/progression/cars/SpawnLocation.h"
#include "tests/fixtures/Autopilot.h"
#include "tests/fixtures/GameContent.h"
#include "tools/bake/pipeline/Job.h"

#include <fmt/format.h>

#include <set>

namespace {

using namespace Engine;
using QOR::ZEPHON::VCT_CarControllerV3;

// Each name serves both as a marker under Spawns and as a source document, world/_city for
// instance. The number of names is also the expected number of zone cards.
constexpr std::array Zones{"city", "offroad", "airport"};

/// The lowest surface at a place, under any roof or ramp.
std::optional<RaycastHit> GroundAt(const Vec2& at) {
    // The ray starts at height -5 and goes up to 195, so it meets the ground before anything built
    // over it; from above it would stop at a roof. The second coordinate of the place is the
    // world's z. Without a hit the result is empty.
    return Physics::Raycast({at.x, -5.f, at.y}, Axis::Up, 200.f);
}

/// Whether some straight run-up has gentle ground all along, and room for a car above it.
bool CanBeDrivenTo(const Vec2& at) {
    constexpr float Step = 5.f;
    const auto isOpen = [&at](const Vec2& direction) {
        // Eight stretches of 5 m make up the 40 m run-up, each tested from its start to its end.
        for (float along = 0.f; along < 40.f; along += Step) {
            const auto here = GroundAt(at + direction * along);
            const auto next = GroundAt(at + direction * (along + Step));
            // Ground may rise or fall by at most 2.25 m over a stretch of 5 m, a slope of about 24
            // degrees. A gap in the ground closes the direction as well.
            if (!here || !next || std::abs(next->point.y - here->point.y) > 0.45f * Step)
                return false;
            // With a radius of 1 m the capsule spans from 0.6 m to 2.7 m above the ground. A low
            // kerb passes beneath it, while a wall or a low roof stops it. It moves along the
            // slope, not level, so a rising road does not count as an obstacle.
            const Vec3 body = here->point + Axis::Up * 1.6f;
            if (Physics::CapsuleCast(body, body + Axis::Up * 0.1f, 1.f, next->point - here->point, Step))
                return false;
        }
        return true;
    };
    // One open direction of the four along the axes is enough; a place that can only be reached
    // diagonally fails.
    return std::ranges::any_of(std::array<Vec2, 4>{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}}, isOpen);
}

// A zone's card shows a picture baked from the zone itself, not a pictogram.
TEST(ZoneCards, EachShowsAPictureOfItsOwnZone) {
    Testing::TestWorld world{Testing::GameContent()};
    const auto spawns = LoadAsset<QOR::ZEPHON::AvailableSpawnLocations>("zones/spawn-locations");
    ASSERT_EQ(spawns->Locations.size(), Zones.size());
    std::set<const Texture*> pictures;
    for (const auto& location : spawns->Locations) {
        // An assertion rather than an expectation, because the lines below read through both
        // pointers.
        ASSERT_TRUE(location.LocationSprite && location.LocationSprite->texture);
        EXPECT_NE(location.LocationSprite, location.IconSprite);
        EXPECT_EQ(location.LocationSprite->size, Vec2(616, 400));
        // The set keeps distinct textures, so two zones that share one picture would leave 2
        // instead of 3.
        pictures.insert(location.LocationSprite->texture.get());
    }
    EXPECT_EQ(pictures.size(), Zones.size());
}

class Island : public testing::Test {
protected:
    /// The starter car, at a marker.
    Testing::Autopilot& AddCar(const Transform& marker) {
        // The fixture keeps one car at a time, and Drive and Position refer to the latest.
        Destroy(car);
        // Starts 0.2 m above the marker and gets 1.5 s to settle. The pilot is added only after
        // that, so settling does not count in the time of a drive.
        car = LoadAsset<Template>("cars/pipit/driving")
                  ->Instantiate(marker.Position() + Axis::Up * 0.2f, marker.Rotation());
        world.Run(1.5);
        return car->AddComponent<Testing::Autopilot>();
    }

    /// The seconds that it takes. Fails when the car sticks, overturns or falls.
    float Drive(Testing::Autopilot& pilot, std::vector<Vec2> route) {
        pilot.route = std::move(route);
        const double start = Time::GameTime();
        double lastMoving = start;
        // Must be asked again and again during the run, since it also notes when the car last went
        // faster than 3 m/s. A car that slows down at 50 s is given up just after 53 s. An up
        // vector below 0.3 means a tilt of more than about 72 degrees.
        const auto stuck = [&] {
            if (glm::length(car->GetComponent<Rigidbody>()->Velocity()) > 3.f)
                lastMoving = Time::GameTime();
            return Time::GameTime() > lastMoving + 3. || car->GetTransform().Up().y < 0.3f || Position().y < -3.f;
        };
        // The run ends on arrival or on getting stuck, so this fails only when 400 s pass without
        // either. The next line tells the two endings apart.
        EXPECT_TRUE(world.RunUntil([&] { return pilot.HasArrived() || stuck(); }, 400.));
        EXPECT_TRUE(pilot.HasArrived()) << "stuck at " << Position().x << ", " << Position().z;
        return float(Time::GameTime() - start);
    }

    Vec3 Position() const { return car->GetTransform().Position(); }
    const Transform& Spawn(std::string_view zone) const { return *island.Find(fmt::format("Spawns/{}", zone)); }

    // Reads the source document through the bake's own reader, not the baked zone.
    static Node Description(std::string_view zone) {
        return Bake::Job{Testing::SourceFolder() / "content", "world/island.yaml"}.ReadDocument(
            fmt::format("world/_{}", zone));
    }

    // The order of these members matters: the island is instantiated from the world, so the world
    // has to be declared first.
    Testing::TestWorld world{Testing::GameContent()};
    Transform& island = world.Instantiate("from: world/baked/island").GetTransform();
    Ref<SceneObject> car;
};

TEST_F(Island, TheCitySpawnFacesHalfAKilometreOfOpenRoad) {
    world.Step(2);
    // The capsule reaches from 0.3 m to 4.3 m above the marker and is 3 m wide, so the free lane
    // has room for more than a car.
    const Vec3 start = Spawn("city").Position() + Axis::Up * 1.8f;
    EXPECT_FALSE(Physics::CapsuleCast(start, start + Axis::Up, 1.5f, Spawn("city").Forward(), 500.f));
}

TEST_F(Island, ACarGetsThroughBothTunnelsAndBack) {
    Testing::Autopilot& pilot = AddCar(Spawn("city"));
    // Out along x to 825, round a loop and back to the middle, then the same along z to 960. Drive
    // holds the expectations, so its result is not needed here.
    Drive(pilot, {{0, 0},
                  {400, 0},
                  {780, 0},
                  {800, -40},
                  {825, -20},
                  {812, -2},
                  {740, 0},
                  {400, 0},
                  {0, 0},
                  {0, 400},
                  {0, 940},
                  {30, 960},
                  {30, 930},
                  {0, 910},
                  {0, 800},
                  {0, 300}});
}

TEST_F(Island, ATunnelBringsTheZoneAheadAndTakesTheOneBehind) {
    const auto loaded = [] {
        std::vector<std::string> names;
        for (const int index : Service<Scenes>().Loaded())
            names.push_back(Service<Scenes>().NameOf(index));
        return names;
    };
    Service<Scenes>().Load("city", LoadMode::Additive);
    Testing::Autopilot* pilot = &AddCar(Spawn("city"));
    // Each leg starts where the one before ended, with the same car. The middle leg goes back
    // through the first tunnel, so the city has to return after it was taken away.
    const std::pair<std::vector<Vec2>, const char*> legs[] = {
        {{{0, 0}, {400, 0}, {780, 0}, {800, -40}, {825, -20}, {812, -2}}, "offroad"},
        {{{740, 0}, {400, 0}, {0, 0}, {0, 300}}, "city"},
        {{{0, 400}, {0, 940}}, "airport"},
    };
    for (const auto& [route, zone] : legs) {
        Drive(*pilot, route);
        // Gives the scenes a second to come and go. The exact match below then proves both that
        // the zone ahead is there and that the one behind is gone.
        world.Run(1.);
        EXPECT_THAT(loaded(), testing::ElementsAre(zone))
            << "on the way to " << route.back().x << ", " << route.back().y;
        // A pilot that has arrived stays arrived.
        Destroy(*pilot);
        world.Step();
        pilot = &car->AddComponent<Testing::Autopilot>();
    }
}

TEST_F(Island, NotEvenAFlyingCarLeavesItsZone) {
    for (const char* zone : Zones) {
        const auto [min, max] = Description(zone).At("bounds").As<std::array<Vec2, 2>>();
        // Eighteen directions, from 10 to 350 degrees, cast level from the middle of the zone at a
        // height of 100 m, so the boundary has to reach that high.
        for (float yaw = 10.f; yaw < 360.f; yaw += 20.f) {
            const Vec3 from{(min.x + max.x) * 0.5f, 100.f, (min.y + max.y) * 0.5f};
            world.Step();
            const auto hit = Physics::Raycast(from, Euler(0.f, yaw, 0.f) * Axis::Forward, 2000.f);
            ASSERT_TRUE(hit) << zone << " at " << yaw;
            // Allows one metre beyond the bounds. A hit nearer to the middle passes too, as the
            // point is that nothing gets farther out.
            EXPECT_TRUE(Rect::Between(min - 1.f, max + 1.f).Contains({hit->point.x, hit->point.z}))
                << zone << " at " << yaw;
        }
    }
}

TEST_F(Island, EveryRewardLiesOnGroundThatACarCanDriveOnto) {
    world.Step(2);
    int rewards = 0;
    for (const char* zone : Zones) {
        for (const Vec2& at : Description(zone).At("rewards").At("at").As<std::vector<Vec2>>()) {
            ++rewards;
            EXPECT_TRUE(CanBeDrivenTo(at)) << zone << " at " << at.x << ", " << at.y;
        }
    }
    // Keeps the loops from passing on empty lists; it has to change along with the number of
    // rewards in the descriptions.
    EXPECT_EQ(rewards, 60);
}

// A pond is paved with water: it is drawn with the sea's ripples, not as a flat patch of ground in the water's colour.
TEST_F(Island, PavedWaterIsDrawnAsTheSeaIs) {
    const Node palette =
        Bake::Job{Testing::SourceFolder() / "content", "world/island.yaml"}.ReadDocument("world/_palette");
    const Color water = Color::Parse(palette.At("water").Text()).value();
    // Vertex colours are bytes and the palette's are fractions, so a channel of 0.5 is expected at
    // 127.5 and matches from 125 to 130. Alpha is not compared.
    const auto isWater = [&water](const glm::u8vec4& colour) {
        const Vec3 expected = Vec3{water.r, water.g, water.b} * 255.f;
        return glm::all(glm::lessThan(glm::abs(Vec3{colour} - expected), Vec3{3.f}));
    };
    std::map<std::string, int> waterVertices;
    for (const auto& renderer : FindAll<MeshRenderer>()) {
        if (!renderer->GetSceneObject().Name().starts_with("Ground "))
            continue;
        // The coarser levels count as well, so that a pond does not turn into painted ground at a
        // distance.
        std::vector<std::shared_ptr<Mesh>> meshes{renderer->mesh};
        for (const auto& level : renderer->lods)
            meshes.push_back(level.mesh);
        for (const auto& mesh : meshes)
            for (const Mesh::Section& section : mesh->Sections())
                for (std::uint32_t i = section.firstIndex; i < section.firstIndex + section.indexCount; ++i)
                    waterVertices[section.name] += isWater(mesh->Vertices()[mesh->Indices()[i]].color);
    }
    EXPECT_EQ(waterVertices["world/materials/ground"], 0);
    EXPECT_GT(waterVertices["world/materials/sea"], 0);
}

class Course : public Island, public testing::WithParamInterface<const char*> {};

TEST_P(Course, CanBeDrivenInTheStarterCar) {
    const Transform& course = world.Instantiate(fmt::format("from: world/baked/courses/{}", GetParam())).GetTransform();
    // Takes the checkpoints and the goal in the order of the course's children, which is therefore
    // the order of driving. Other children, such as Start, are passed over.
    std::vector<Vec2> route;
    for (const Transform* marker : course.Children())
        if (const std::string& name = marker->GetSceneObject().Name(); name.starts_with("Checkpoint") || name == "Goal")
            route.emplace_back(marker->Position().x, marker->Position().z);
    // The starter car's tyres hold about 1.1 g in a bend and less while braking into one, so it brakes early.
    Testing::Autopilot& pilot = AddCar(*course.Find("Start"));
    pilot.deceleration = 3.f;
    // Only records the time in the test's report; a slow drive passes as long as the car arrives.
    RecordProperty("seconds", std::to_string(Drive(pilot, route)));
}

// A baked course is driven only if its name is listed here.
INSTANTIATE_TEST_SUITE_P(All, Course,
                         testing::Values("city-sprint", "city-ring", "offroad-trail", "offroad-summit", "airport-drag",
                                         "airport-slalom"));

}  // namespace
