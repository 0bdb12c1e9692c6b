/*
 * Runs the baked city's traffic for half an hour of game time round a moving player and checks the
 * cars on every frame. The player's place is a function of time alone, so the spawner can be
 * placed and turned before each step. After the step each active car is tested for its lane,
 * height, standing time, overlap and red lights, with a record per pooled car for what must
 * outlast a frame. Totals gathered on the way show at the end whether there was enough traffic to
 * test.
 */
#include "engine/physics/Collider.h"
#include "game/driving/traffic/KVTrafficAI.h"
#include "game/driving/traffic/KVTrafficLight.h"
#include "game/driving/traffic/KVTrafficSpawner.h"
#include "tests/fixtures/GameContent.h"

#include <fmt/format.h>

namespace {

using namespace Engine;
using namespace QOR::ZEPHON;

/// A car's hull seen from above.
struct Footprint {
    explicit Footprint(const KVTrafficAI& car) {
        const auto box = car.GetComponent<BoxCollider>();
        const Transform& transform = car.GetTransform();
        centre = transform.TransformPoint(box->Center());
        halves = {transform.Right() * box->Size().x * 0.5f, transform.Forward() * box->Size().z * 0.5f};
    }

    float Reach(const Vec3& axis) const {
        return std::abs(glm::dot(halves[0], axis)) + std::abs(glm::dot(halves[1], axis));
    }

    // Two rectangles are apart if a gap shows along one of their side directions, so all four must
    // show overlap. The axes keep their half lengths, which scales both sides of the comparison
    // alike. Bodies that just touch do not count.
    bool Overlaps(const Footprint& other) const {
        return std::ranges::all_of(
            std::array{halves[0], halves[1], other.halves[0], other.halves[1]}, [&](const Vec3& axis) {
                return std::abs(glm::dot(other.centre - centre, axis)) < Reach(axis) + other.Reach(axis);
            });
    }

    Vec3 centre;
    std::array<Vec3, 2> halves;
};

bool ShowsRed(const KVTrafficLight& light) {
    return light.lights[std::size_t(light.lightToPlay)].lightType == KVLight::LightType::Red;
}

/// Where a player is who tours the city at 60 km/h, and rests for a minute in its middle on every lap.
Vec3 PlayerAt(double seconds) {
    const std::vector<Vec3> tour{{0, 0, 0},       {0, 0, 300},  {300, 0, 300}, {300, 0, -300},
                                 {-300, 0, -300}, {-300, 0, 0}, {0, 0, 0}};
    // A lap takes 204 s: 60 s at the origin, then 2400 m in 144 s. At 87 s the distance is 27 *
    // 16.67 = 450 m; the first leg takes 300 off, which leaves the player at {150, 0, 300}.
    float distance = std::max(0.f, Repeat(float(seconds), 204.f) - 60.f) * 2400.f / 144.f;
    for (std::size_t i = 1; i < tour.size(); distance -= glm::distance(tour[i - 1], tour[i]), ++i)
        if (distance < glm::distance(tour[i - 1], tour[i]))
            return MoveTowards(tour[i - 1], tour[i], distance);
    return tour.back();
}

TEST(CityTraffic, KeepsFlowingLawfullyForHalfAnHour) {
    constexpr double Frame = 0.04;
    constexpr float TwoLightCycles = 64.f;
    Testing::TestWorld world{Testing::GameContent()};
    world.Instantiate("from: world/baked/island");
    const auto roads = world.Instantiate("from: world/baked/roads").GetComponent<KVMainManager>();
    const auto spawner = world.Instantiate("from: traffic/spawner").GetComponent<KVTrafficSpawner>();
    world.Run(20., Frame);

    struct Record {
        float standingFor = 0.f;
        bool beforeStopLine = false;
    };
    std::vector<Record> records(spawner->TrafficCars().size());
    std::int64_t frames = 0;
    std::int64_t activeFrames = 0;
    int fewest = spawner->amount;
    int lightsPassed = 0;
    for (; double(frames) * Frame < 30. * 60.; ++frames) {
        const Vec3 player = PlayerAt(double(frames) * Frame);
        spawner->GetTransform().SetPositionAndRotation(player,
                                                       LookRotation(PlayerAt(double(frames + 1) * Frame) - player));
        world.GetRuntime().Step(Frame);
        activeFrames += spawner->ActiveCars();
        fewest = std::min(fewest, spawner->ActiveCars());

        std::vector<Footprint> footprints;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const KVTrafficAI& car = *spawner->TrafficCars()[i];
            Record& record = records[i];
            if (!car.IsActiveAndEnabled()) {
                // A parked car forgets its record, or the next trip of the same pooled car would
                // start with the old standing time and stop line.
                record = {};
                continue;
            }
            const Vec3 position = car.GetTransform().Position();
            const auto where = [&] {
                return fmt::format("car {} ({:.1f} m long, gliding {}) at {:.1f}, {:.1f} after {:.1f} s", i,
                                   car.carDepth, car.simplePhysics, position.x, position.z, double(frames) * Frame);
            };
            ASSERT_FALSE(car.crashed) << where() << " has left its lane";
            ASSERT_NEAR(position.y, 0.f, 0.09f) << where() << " is not on the asphalt";
            record.standingFor = car.Speed() < 0.3f ? record.standingFor + float(Frame) : 0.f;
            ASSERT_LT(record.standingFor, TwoLightCycles) << where();

            const Footprint footprint{car};
            // The list holds only cars already seen in this frame, so each pair is tested once.
            for (const Footprint& other : footprints)
                ASSERT_FALSE(SqrMagnitude(other.centre - position) < 150.f && footprint.Overlaps(other)) << where();
            footprints.push_back(footprint);

            const KVLaneInfo& lane = roads->Lane(car.Navigation().CurrentPoint().lane);
            const Vec3 stopLine = lane.points.back().point;
            const Vec3 nose = footprint.centre + footprint.halves[1];
            const bool before = glm::dot(nose - stopLine, stopLine - lane.points.front().point) < 0.f;
            // The nose is before the line while its offset points against the lane. std::exchange
            // hands back the last answer and stores the new one, so only the frame that turns it
            // from true to false counts as a crossing.
            if (std::exchange(record.beforeStopLine, before) && !before && lane.trafficLight) {
                ASSERT_FALSE(ShowsRed(*lane.trafficLight)) << where();
                ++lightsPassed;
            }
        }
    }

    // With too few crossings, the red-light check above would prove little.
    EXPECT_GT(lightsPassed, 500);
    EXPECT_GE(double(activeFrames) / double(frames), 0.92 * spawner->amount);
    EXPECT_GE(fewest, 0.7 * spawner->amount);
}

}  // namespace
