/*
 * Exercises traffic cars, spawners, lights and events on small hand-made roads, and then measures
 * what collisions with them do. A shared fixture lays the ground, passes lanes through the lane
 * encoding and adds cars, spawners and lights; roads must be built before a car is placed on them.
 * Tests then step the world and read back positions, speeds, point reservations and lane
 * occupancy. The collision tests at the end line up a car behind a standing one, set its speed
 * directly, and compare the outcome with the share that the two masses give, at several frame
 * rates.
 */
#include "engine/physics/Rigidbody.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/traffic/KVEventTrigger.h"
#include "game/driving/traffic/KVTrafficLight.h"
#include "game/driving/traffic/KVTrafficSpawner.h"
#include "game/driving/traffic/LaneFormat.h"
#include "game/driving/traffic/PaintTrafficCar.h"
#include "game/driving/traffic/TrafficCarAudioManager.h"
#include "tests/fixtures/GameContent.h"
#include "tests/support/PhysicsKit.h"

#include <fmt/format.h>

#include <set>
#include <thread>

namespace {

using namespace Engine;
using namespace QOR::ZEPHON;

constexpr float Spacing = 4.f;

std::vector<KVPoints> PointsBetween(const Vec3& from, const Vec3& to) {
    std::vector<KVPoints> points;
    // Both ends are included when the length is a multiple of the spacing: 300 m gives 76 points,
    // and point n lies 4 * n metres along the lane. Tests rely on this to turn point numbers into
    // places.
    for (float along = 0.f; along <= glm::distance(from, to); along += Spacing)
        points.push_back({.point = MoveTowards(from, to, along)});
    return points;
}

/// Lane 0 runs north along x = 0 for 300 m. Lane 1 lies to its left.
std::vector<KVLaneInfo> TwoLanes(bool sameWay) {
    std::vector<KVLaneInfo> lanes{{.points = PointsBetween({0, 0, 0}, {0, 0, 300}), .laneLinkLeft = 1},
                                  {.points = PointsBetween({-4, 0, 0}, {-4, 0, 300})}};
    // A lane runs the way its points are listed, so reversing them is enough to make lane 1
    // oncoming.
    if (!sameWay)
        std::ranges::reverse(lanes[1].points);
    return lanes;
}

/// Lane 0 runs north to z = 60 and goes on as lane 1 from z = 80. Lane 2 runs east across it and goes on as lane 3.
std::vector<KVLaneInfo> Crossroads() {
    std::vector<KVLaneInfo> lanes{{.points = PointsBetween({0, 0, 0}, {0, 0, 60})},
                                  {.points = PointsBetween({0, 0, 80}, {0, 0, 300})},
                                  {.points = PointsBetween({-70, 0, 70}, {-10, 0, 70})},
                                  {.points = PointsBetween({10, 0, 70}, {230, 0, 70})}};
    // Each connector names the other, since they cross at x = 0, z = 70. Lanes 0 and 2 both start
    // 70 m short of that spot, so cars placed on their first points have equally far to go.
    lanes[0].connectors = {
        {.points = PointsBetween({0, 0, 64}, {0, 0, 76}), .nextLane = 1, .OtherConnectors = {{2, 0, 0}}}};
    lanes[2].connectors = {
        {.points = PointsBetween({-6, 0, 70}, {6, 0, 70}), .nextLane = 3, .OtherConnectors = {{0, 0, 0}}}};
    return lanes;
}

class Traffic : public testing::Test {
protected:
    explicit Traffic(std::shared_ptr<Clock> clock = Clock::Virtual())
        : world{[&clock] {
              Testing::TestWorld::Settings settings = Testing::GameContent();
              settings.clock = std::move(clock);
              return settings;
          }()} {
        Testing::AddBlock({0.f, -1.f, 100.f}, {600.f, 2.f, 600.f});
    }

    KVMainManager& Build(std::vector<KVLaneInfo> lanes) {
        roads = SceneObject::Create("Roads").AddComponent<KVMainManager>();
        // Lanes are encoded and decoded again, so a field lost on that trip shows up in the tests
        // that need it.
        roads->lanes = DecodeLanes(EncodeLanes(std::move(lanes)));
        return *KVMainManager::Resolve(roads);
    }

    // The car is placed before it is enabled, so that it has a lane to follow from its first
    // frame. A connector of -1 means that the point belongs to the lane itself. Without onWheels
    // the car keeps its simple physics and glides.
    KVTrafficAI& AddCar(int lane, int point, bool onWheels = true) {
        KVTrafficAI& car = *world.Instantiate("from: traffic/berlina/car").GetComponent<KVTrafficAI>();
        car.Navigation().Place(*roads, {lane, -1, point}, 4, 0.f);
        car.Navigation().currentMaxSpeed = 50.f;
        car.Enable(true);
        if (onWheels)
            car.OnCloserRangeMethod();
        return car;
    }

    KVTrafficSpawner& AddSpawner(std::string_view fields) {
        return *world.Instantiate(fmt::format("components: {{KVTrafficSpawner: {{{}}}}}", fields))
                    .GetComponent<KVTrafficSpawner>();
    }

    KVTrafficLight& AddLight(std::string_view fields) {
        // The light governs point 0 of lane 0's connector, which on the crossroads is at z = 64,
        // just past the lane's end. Doubled braces are literal ones to fmt.
        const auto yaml = fmt::format(
            "components: {{KVTrafficLight: {{pointsNormalLight: [{{lane: 0, connector: 0, point: 0}}], {}}}}}", fields);
        return *world.Instantiate(yaml).GetComponent<KVTrafficLight>();
    }

    // Counts the points of lanes only. What is held on a connector, such as a light's point, does
    // not show here.
    int HeldPoints() const {
        int held = 0;
        for (const KVLaneInfo& lane : roads->lanes)
            held +=
                int(std::ranges::count_if(lane.points, [](const KVPoints& point) { return point.reservationID != 0; }));
        return held;
    }

    // Holds only for a car that faces north, as the half length is added along z.
    static float NoseOf(const KVTrafficAI& car) { return car.GetTransform().Position().z + car.carDepth * 0.5f; }

    Testing::TestWorld world;
    Ref<KVMainManager> roads;
};

constexpr std::string_view Saloons = "cars: [{cars: traffic/berlina/car}], respawnAltitude: 0";

TEST_F(Traffic, ThePoolHoldsEveryTemplateAsOftenAsItAsks) {
    Build(TwoLanes(true));
    const auto poolOf = [this](int total) {
        return AddSpawner(
                   fmt::format("totalAmountOfCars: {}, amount: 0, cars: [{{cars: traffic/van/car, frequency: 5}}, "
                               "{{frequency: 9}}, {{cars: traffic/bus/car, frequency: 20}}]",
                               total))
            .TrafficCars()
            .size();
    };
    // The total is no upper limit. Asked for 1, the pool still has 2 cars, as many as there are
    // entries that name a template; asked for 10 it has 27, and only at 30 do the two numbers
    // agree.
    EXPECT_EQ(poolOf(1), 2u);
    EXPECT_EQ(poolOf(10), 27u);
    EXPECT_EQ(poolOf(30), 30u);
    world.Run(1.);
    EXPECT_EQ(HeldPoints(), 0) << "an amount of 0 places nothing";
}

TEST_F(Traffic, ASpawnerCopesWithoutRoadsWithoutCarsAndWithATinyNetwork) {
    // No roads have been built yet, and the spawner must come up with an empty pool rather than
    // fail. The next one has roads, but no template to fill its pool from.
    EXPECT_TRUE(AddSpawner(Saloons).TrafficCars().empty());
    Build({{.points = PointsBetween({0, 0, 20}, {0, 0, 80})}, {}});
    EXPECT_TRUE(AddSpawner("cars: [{frequency: 3}]").TrafficCars().empty());

    const KVTrafficSpawner& spawner = AddSpawner(fmt::format("{}, totalAmountOfCars: 2, amount: 2", Saloons));
    EXPECT_TRUE(world.RunUntil([&] { return spawner.ActiveCars() > 0; }));
}

TEST_F(Traffic, ParkingGivesEverythingBackSoSpawningNeverDiesOut) {
    Build(TwoLanes(false));
    const auto volume =
        world
            .Instantiate(
                "components: {BoxCollider: {isTrigger: true, size: 900}, KVTrafficVolume: {maxAllowedCars: 4}}")
            .GetComponent<KVTrafficVolume>();
    KVTrafficSpawner& spawner =
        AddSpawner(fmt::format("{}, totalAmountOfCars: 8, amount: 3, despawnDistance: 400", Saloons));
    // The predicate is called for its side effect and never ends the run, so the whole time passes
    // and a brief peak counts too.
    const auto mostActiveOver = [&](double seconds) {
        int most = 0;
        (void)world.RunUntil(
            [&] {
                most = std::max(most, spawner.ActiveCars());
                return false;
            },
            seconds);
        return most;
    };

    // Three visits, because a reservation or occupancy that parking failed to give back would add
    // up and starve the next one. With an amount of 8 the volume's limit of 4 decides; 5000 m away
    // all 8 cars are parked and nothing is held.
    for (int visit = 0; visit < 3; ++visit) {
        spawner.GetTransform().SetPosition({0, 0, 0});
        spawner.amount = 3;
        EXPECT_EQ(mostActiveOver(4.), 3);
        spawner.amount = 8;
        EXPECT_EQ(mostActiveOver(4.), volume->maxAllowedCars);

        spawner.GetTransform().SetPosition({0, 0, 5000});
        world.Run(1.);
        EXPECT_EQ(spawner.totalFarCars(), 8);
        EXPECT_EQ(HeldPoints(), 0);
        EXPECT_EQ(roads->Lane(0).totalOcupation + roads->Lane(1).totalOcupation, 0);
    }
}

TEST_F(Traffic, ACarOnItsRoofOrItsSideIsTakenAway) {
    Build(TwoLanes(true));
    const KVTrafficSpawner& spawner = AddSpawner(fmt::format(
        "{}, totalAmountOfCars: 1, amount: 1, closerRange: 500, despawnDistance: 500, respawnIfUpSideDown: true",
        Saloons));
    for (const float roll : {180.f, 90.f}) {
        ASSERT_TRUE(world.RunUntil([&] { return spawner.ActiveCars() == 1; }));
        KVTrafficAI& car = **std::ranges::find_if(spawner.TrafficCars(),
                                                  [](const auto& pooled) { return pooled->IsActiveAndEnabled(); });
        // Lifted by 1.6 m, so that the turned body does not start inside the road.
        car.GetTransform().SetPositionAndRotation(car.GetTransform().Position() + Axis::Up * 1.6f,
                                                  Euler(0.f, 0.f, roll));
        world.Run(1.5);
        // The car must be flagged for the way it lies, without a crash. The flag clears when it is
        // taken away, and the next roll waits until the pool's only car is active again.
        EXPECT_TRUE(car.isUpSideDown && !car.crashed) << roll;
        EXPECT_TRUE(world.RunUntil([&] { return !car.isUpSideDown; }, 1.)) << roll;
    }
}

TEST_F(Traffic, CarsQueueAtARedLightAndGoOnAtGreen) {
    Build(Crossroads());
    AddLight("lights: [{lightType: Red, lightTime: 20}, {lightType: Green, lightTime: 60}]");
    const KVTrafficAI& first = AddCar(0, 5);
    const KVTrafficAI& second = AddCar(0, 0, false);
    // At 19 s the light has a second of red left. The first car's nose must be between 55 and 60
    // m, where the lane ends, and the second car, which glides, must stop behind it. That gap is
    // measured from the first car's middle, so its 10 m include half a car.
    world.Run(19.);
    EXPECT_NEAR(NoseOf(first), 57.5f, 2.5f);
    EXPECT_NEAR(first.GetTransform().Position().z - NoseOf(second), 10.f, 6.f);
    EXPECT_LT(first.Speed() + second.Speed(), 0.1f);
    EXPECT_TRUE(world.RunUntil([&] { return NoseOf(second) > 90.f; }, 15.));
}

TEST_F(Traffic, OnlyTheHolderFreesAPoint) {
    Build(Crossroads());
    KVTrafficLight& light = AddLight("lights: [{lightType: NoLights, lightTime: 99}]");
    const KVTrafficAI& car = AddCar(0, 0);
    const KVPointReference entry{0, 0, 0};
    // The nose is now within 2 m of the lane's end, and the car has taken the connector's entry
    // point for itself.
    ASSERT_TRUE(world.RunUntil([&] { return NoseOf(car) > 58.f; }));

    // Switching to green frees a point only if no car holds it; switching to red takes it even
    // from a car. The car then drives over a point that is no longer its own, and must not clear
    // it in passing.
    light.ChangeReservation(entry, false);
    EXPECT_EQ(roads->Point(entry).carwhoReserved, &car) << "green leaves a car's point to it";
    light.ChangeReservation(entry, true);
    ASSERT_TRUE(world.RunUntil([&] { return NoseOf(car) > 100.f; })) << "it was too late to stop";
    EXPECT_NE(roads->Point(entry).reservationID, 0) << "the car has not freed the light's point";
}

TEST_F(Traffic, YellowStopsTrafficOnlyWhereItIsMeantToAndEmptyPhasesDoNotLoop) {
    Build(Crossroads());
    // A light whose only phase lasts no time could change phase for ever within one step, so the
    // steps below must return. Neither it nor the yellow that lets traffic through may hold the
    // point; the third light, with the default setting, must.
    AddLight("lights: [{lightType: Red, lightTime: 0}]");
    AddLight("lights: [{lightType: Yellow}], yellowLightsStopTraffic: false");
    world.Step(2);
    EXPECT_EQ(roads->Point({0, 0, 0}).reservationID, 0);
    AddLight("lights: [{lightType: Yellow}]");
    world.Step(2);
    EXPECT_NE(roads->Point({0, 0, 0}).reservationID, 0);
}

TEST_F(Traffic, CarsOfEqualPriorityTakeTurnsAtACrossing) {
    Build(Crossroads());
    const KVTrafficAI& north = AddCar(0, 0);
    const KVTrafficAI& east = AddCar(2, 0);
    float nearest = 1000.f;
    EXPECT_TRUE(world.RunUntil([&] {
        // Sampled inside the predicate, the distance covers the whole approach and not just the
        // end. More than 8 m between the middles shows that one car let the other go first.
        nearest = std::min(nearest, glm::distance(north.GetTransform().Position(), east.GetTransform().Position()));
        return NoseOf(north) > 100.f && east.GetTransform().Position().x > 30.f;
    }));
    EXPECT_GT(nearest, 8.f);
    EXPECT_EQ(roads->Connector({0, 0}).reservations + roads->Connector({2, 0}).reservations, 0);
}

TEST_F(Traffic, ACarNeverChoosesAFullLaneOrOneThatIsClosedToIt) {
    std::vector<KVLaneInfo> lanes = Crossroads();
    lanes[0].connectors.push_back({.points = PointsBetween({2, 0, 64}, {6, 0, 68}), .nextLane = 3});
    Build(std::move(lanes));
    KVNavigation& navigation = AddCar(0, 0).Navigation();
    // Draws 200 times and keeps the distinct results, so that a varying choice shows every
    // connector it may pick.
    const auto choices = [&] {
        std::set<int> chosen;
        for (int i = 0; i < 200; ++i)
            chosen.insert(navigation.GetNextConnector(0));
        return chosen;
    };
    EXPECT_EQ(choices(), (std::set{0, 1}));
    // An occupation of 75 counts as full and 74 does not, which leaves connector 1, the one to
    // lane 3. Once lane 3 is for buses only, the full lane 1 is picked after all: a full lane is
    // avoided while there is another, a closed one is ruled out.
    roads->Lane(1).totalOcupation = 75;
    roads->Lane(3).totalOcupation = 74;
    EXPECT_EQ(choices(), std::set{1});
    roads->Lane(3).vehicleType = MaskOf(VehicleType::Bus);
    EXPECT_EQ(choices(), std::set{0});
}

TEST_F(Traffic, ACarStopsAndHootsForAPlayerWhoBlocksItsWay) {
    // Only the lane at x = -4 is built, as lane 0 and without a neighbour, so the car has no other
    // lane to go round by.
    Build({TwoLanes(true).back()});
    SceneObject& player =
        world.Instantiate("{tag: Player, layer: Player, position: [-4, 0.6, 120], rotation: [0, 90, 0], "
                          "components: {Rigidbody: {isKinematic: true}, BoxCollider: {size: [1.8, 1, 4.4]}}}");
    const KVTrafficAI& car = AddCar(0, 0);
    world.Run(25.);
    // The player's box is turned across the lane, so its near face is at 120 - 0.9 = 119.1 m. The
    // nose may end between 114.5 and 118.5 m: close, but not touching.
    EXPECT_NEAR(NoseOf(car), 116.5f, 2.f);
    EXPECT_LT(car.Speed(), 0.1f);
    EXPECT_TRUE(car.playerDetected);
    EXPECT_TRUE(
        world.RunUntil([&] { return car.GetComponent<TrafficCarAudioManager>()->hornSource->IsPlaying(); }, 1.));

    player.GetTransform().SetPosition({30.f, 0.6f, 120.f});
    EXPECT_TRUE(world.RunUntil([&] { return NoseOf(car) > 140.f; }));
}

class TrafficAtARoadBlock : public Traffic, public testing::WithParamInterface<bool> {};

TEST_P(TrafficAtARoadBlock, GoesRoundItByTheOtherLane) {
    const bool sameWay = GetParam();
    Build(TwoLanes(sameWay));
    world.Instantiate("components: {KVRoadBlock: {blockingPoints: [{lane: 0, point: 30}, {lane: 0, point: 31}]}}");
    const KVTrafficAI& car = AddCar(0, 0);

    // The block holds points 30 and 31, at z = 120 and 124, so a car that gets past 120 must be in
    // lane 1. By 220 it is back in lane 0 if lane 1 is oncoming, and otherwise stays where it is.
    // The lane it is not in must count no occupation.
    ASSERT_TRUE(world.RunUntil([&] { return car.GetTransform().Position().z > 120.f; }));
    EXPECT_NEAR(car.GetTransform().Position().x, -4.f, 0.7f);
    ASSERT_TRUE(world.RunUntil([&] { return car.GetTransform().Position().z > 220.f; }));
    EXPECT_NEAR(car.GetTransform().Position().x, sameWay ? -4.f : 0.f, 0.5f);
    EXPECT_EQ(roads->Lane(sameWay ? 0 : 1).totalOcupation, 0);

    ASSERT_TRUE(world.RunUntil([&] { return !car.IsActiveAndEnabled(); })) << "its trip ends with the lane";
    // Only the block's own two points remain, which shows that the car gave up all of its own.
    EXPECT_EQ(HeldPoints(), 2);
}

INSTANTIATE_TEST_SUITE_P(SameWayOrOncoming, TrafficAtARoadBlock, testing::Bool());

TEST_F(Traffic, AMovingCarKeepsItsSpeedWhenItGetsOrLosesItsWheels) {
    Build(TwoLanes(true));
    KVTrafficAI& car = AddCar(0, 0, false);
    // Seven seconds bring the gliding car to 50 km/h, or 13.9 m/s. The order of the two changes
    // matters: it first gets its wheels and then loses them, at speed both times.
    world.Run(7.);
    for (const auto change : {&KVTrafficAI::OnCloserRangeMethod, &KVTrafficAI::OnFarRangeMethod}) {
        (car.*change)();
        world.Run(0.3);
        EXPECT_NEAR(car.Speed(), 50.f / 3.6f, 1.5f);
        EXPECT_EQ(car.GetComponent<Rigidbody>()->IsKinematic(), car.simplePhysics);
        EXPECT_EQ(car.GetComponent<TrafficCarAudioManager>()->motorSource->IsPlaying(), !car.simplePhysics);
    }
}

TEST_F(Traffic, ARammedCarCrashesAndLetsGoOfTheRoadAhead) {
    Build(TwoLanes(true));
    const KVTrafficAI& car = AddCar(0, 0);
    world.Run(1.);
    // The crate comes from the right at 14 m/s with less than 5 m to go, so it hits within about
    // 0.36 s.
    Testing::AddCrate(car.GetTransform().Position() + Vec3{5.f, 0.8f, 0.5f}, Vec3{1.f}, 1200.f)
        .SetVelocity({-14.f, 0.f, 0.f});
    ASSERT_TRUE(world.RunUntil([&] { return car.crashed; }, 1.));
    EXPECT_TRUE(car.GetComponent<TrafficCarAudioManager>()->collisionSource->IsPlaying());
    world.Run(6.);
    EXPECT_LT(car.Speed(), 0.5f);
    // The wreck may keep a few points, but must not go on holding a long stretch that other cars
    // need.
    EXPECT_LE(HeldPoints(), 5);
    EXPECT_TRUE(car.forcedRespawn);
}

// A car that drives into a standing saloon rams it, and the wreck's bent wheels hold it where it stands; one that
// brushes along its side crashes it too, but leaves it its tyres, so that a driver who scrapes past is not walled in.
TEST_F(Traffic, ACarDrivenIntoIsRammedAndOneBrushedPastIsNot) {
    for (const bool headOn : {true, false}) {
        SCOPED_TRACE(headOn ? "head on" : "brushed past");
        Build(TwoLanes(true));
        KVTrafficAI& saloon = AddCar(0, 5);
        saloon.Navigation().currentMaxSpeed = 0.f;
        world.Run(2.);
        auto& car = *world.Instantiate("from: cars/pipit/driving").GetComponent<VCT_CarControllerV3>();
        const Vec3 standing = saloon.GetTransform().Position();
        // An offset of 1.75 m takes the car past the saloon's tail, and a drift of 0.4 m/s closes
        // on its flank: 18 m take about 1.1 s at 16.7 m/s, enough for some 0.4 m sideways.
        car.GetTransform().SetPosition(standing + Vec3{headOn ? 0.f : -1.75f, 0.f, -18.f});
        world.Run(1.5);
        car.GetComponent<Rigidbody>()->SetVelocity({headOn ? 0.f : 0.4f, 0.f, 60.f / 3.6f});
        ASSERT_TRUE(world.RunUntil([&] { return saloon.crashed; }, 3.));
        EXPECT_EQ(saloon.rammed, headOn);
        // Both passes share one world, so the cars and roads go before the next Build lays new
        // roads in the same place.
        Destroy(car.GetSceneObject());
        Destroy(saloon.GetSceneObject());
        Destroy(roads->GetSceneObject());
        world.Run(0.1);
    }
}

// A bus that runs into a standing saloon rams it, but is not rammed by it: it carries most of its speed on and shoves
// the saloon off ahead of it, rather than stopping dead on the jammed wheels of a wreck.
TEST_F(Traffic, ABusThatRunsIntoACarShovesItOffAndIsNotRammed) {
    Build(TwoLanes(true));
    KVTrafficAI& saloon = AddCar(0, 10);
    KVTrafficAI& bus = *world.Instantiate("from: traffic/bus/car").GetComponent<KVTrafficAI>();
    bus.Navigation().Place(*roads, {0, -1, 7}, 4, 0.f);
    bus.Enable(true);
    bus.OnCloserRangeMethod();
    // With a speed limit of 0 neither drives off by itself, and the bus gets its speed only from
    // the line below.
    for (KVTrafficAI* car : {&saloon, &bus})
        car->Navigation().currentMaxSpeed = 0.f;
    world.Run(2.);
    const auto busBody = bus.GetComponent<Rigidbody>(), saloonBody = saloon.GetComponent<Rigidbody>();
    busBody->SetVelocity({0.f, 0.f, 40.f / 3.6f});
    float before = 0.f;
    for (double run = 0.; run < 2. && !saloon.crashed; run += 1. / 60.) {
        // Read ahead of each step, so that when the loop ends it holds the bus's speed from just
        // before the blow.
        before = busBody->Velocity().z;
        world.Run(1. / 60., 1. / 60.);
    }
    ASSERT_TRUE(saloon.crashed);
    const float after = busBody->Velocity().z;
    float fastest = 0.f;
    for (double run = 0.; run < 0.3; run += 1. / 60.) {
        fastest = std::max(fastest, saloonBody->Velocity().z);
        world.Run(1. / 60., 1. / 60.);
    }
    EXPECT_TRUE(saloon.rammed);
    EXPECT_FALSE(bus.rammed) << "rammed by the car it ran into";
    // Two bodies that move on together keep their momentum, so with one at rest both end at v * m1
    // / (m1 + m2). A bus nine times as heavy as the saloon would go on at 36 of its 40 km/h; the
    // limits below allow a fifth less.
    const float share = before * busBody->Mass() / (busBody->Mass() + saloonBody->Mass());
    EXPECT_GT(after, 0.8f * share) << "it gave more than its share";
    EXPECT_GT(fastest, 0.8f * share) << "it was shoved off with less than the bus's share";
}

TEST_F(Traffic, AnEventCarWaitsForThePlayerAndThenRunsTheRedLight) {
    Build(Crossroads());
    AddLight("lights: [{lightType: Red, lightTime: 99}]");
    const auto event = world
                           .Instantiate(R"(
position: [50, 1, 0]
components:
  BoxCollider: {isTrigger: true}
  KVEventTriggerFollowPath: {startingPoint: {lane: 0, point: 2}, spawnCarOnStartingPoint: true, carPredefinedPath: [1], disableCarUntilTriggeredByPlayer: true}
)")
                           .GetComponent<KVEventTrigger>();
    AddSpawner(fmt::format("{}, totalAmountOfCars: 1, amount: 1", Saloons));
    // The event has its car once the spawner exists, so it is read only here.
    const Ref<KVTrafficAI> car = event->tAI;
    const float start = NoseOf(*car);
    world.Run(3.);
    EXPECT_EQ(NoseOf(*car), start);

    // The crate sets off the trigger in the player's stead. The light is red for 99 s, so a car
    // that gets past z = 100 soon after has run it.
    Testing::AddCrate({50.f, 1.f, 0.f});
    EXPECT_TRUE(world.RunUntil([&] { return NoseOf(*car) > 100.f; }));
}

TEST_F(Traffic, ASuddenBrakeStopsTheCarsOnItsStretchWhereverItsPointsLie) {
    // Lane 0 has 76 points; a stretch given beyond either end is the road that is there.
    const struct {
        std::string_view stretch;
        bool stops;
    } cases[] = {
        {"startingPoint: {lane: 0, point: 5}, eventEndingPoint: {lane: 0, point: 40}", true},
        {"startingPoint: {lane: 0, point: -1}, eventEndingPoint: {lane: 0, point: 500}", true},
        {"startingPoint: {lane: 0, point: 60}, eventEndingPoint: {lane: 0, point: 500}", false},
        {"startingPoint: {lane: 7, point: 0}, eventEndingPoint: {lane: 7, point: 500}", false},
    };
    // The car starts at z = 40 and at 50 km/h covers at most 42 m in the first 3 s and 21 m in the
    // next 1.5 s, so it stays short of point 60 at z = 240. The second stretch comes down to
    // points 0 to 75, which include the car. Lane 7 does not exist, and an event there must do
    // nothing and log no error.
    for (const auto& [stretch, stops] : cases) {
        SCOPED_TRACE(stretch);
        Build(TwoLanes(true));
        const KVTrafficAI& car = AddCar(0, 10);
        world.Run(3.);
        // As the spawner does for the triggers of its scene.
        world
            .Instantiate(fmt::format("{{position: [50, 1, 0], components: {{BoxCollider: {{isTrigger: true}}, "
                                     "KVEventTriggerSuddenBrake: {{{}, stopTime: 2}}}}}}",
                                     stretch))
            .GetComponent<KVEventTrigger>()
            ->InitializeMe();
        const float before = NoseOf(car);
        Testing::AddCrate({50.f, 1.f, 0.f});
        world.Run(1.5);
        // The stop lasts 2 s, so it is still in force when the distance is read after 1.5 s.
        EXPECT_EQ(NoseOf(car) - before < 5.f, stops) << NoseOf(car) - before;
        EXPECT_THAT(world.TakeErrors(), testing::IsEmpty());
        Destroy(car.GetSceneObject());
        Destroy(roads->GetSceneObject());
        world.Step();
    }
}

TEST_F(Traffic, ACarStaysInItsLaneWhenTheLinkedOneHasNoPointBesideIt) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "a link to no lane" : "a link to an empty lane");
        std::vector<KVLaneInfo> lanes = TwoLanes(true);
        // Lane 0 keeps its link to lane 1 in both cases, so it points either past the last lane or
        // at one without points. With the block at z = 120 in its way, the car must wait there
        // instead of following the link.
        if (missing)
            lanes.resize(1);
        else
            lanes[1].points.clear();
        Build(std::move(lanes));
        world.Instantiate("components: {KVRoadBlock: {blockingPoints: [{lane: 0, point: 30}, {lane: 0, point: 31}]}}");
        const KVTrafficAI& car = AddCar(0, 0);
        world.Run(20.);
        EXPECT_NEAR(car.GetTransform().Position().x, 0.f, 0.3f);
        EXPECT_LT(NoseOf(car), 120.f);
        EXPECT_THAT(world.TakeErrors(), testing::IsEmpty());
        Destroy(car.GetSceneObject());
        Destroy(roads->GetSceneObject());
        world.Step();
    }
}

TEST_F(Traffic, EachBodyIsPaintedFromItsOwnColours) {
    const auto pool = world
                          .Instantiate("components: {TrafficCarPaintsPool: {busCarMaterials: [traffic/paints#red], "
                                       "banCarMaterials: [traffic/paints#blue]}}")
                          .GetComponent<TrafficCarPaintsPool>();
    const auto paintOf = [this](const char* yaml) {
        return world.Instantiate(yaml).GetComponent<PaintTrafficCar>()->carRenderer[0]->material;
    };
    EXPECT_EQ(paintOf("from: traffic/bus/car"), pool->busCarMaterials[0]);
    EXPECT_EQ(paintOf("from: traffic/van/car"), pool->banCarMaterials[0]);
    // The pool names no colours for this body, and it must not borrow another's.
    EXPECT_EQ(paintOf("from: traffic/suv/car"), nullptr);
}

// Runs on the device's clock instead of the virtual one; here the spawner is expected to scan on a
// thread of its own.
class TrafficInRealTime : public Traffic {
protected:
    TrafficInRealTime() : Traffic{Clock::Device()} {}
};

TEST_F(TrafficInRealTime, TheScanThreadEndsWithTheSpawnerOrTheRoads) {
    // The call may also return 0 where the number is unknown, which skips the test as well.
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP();
    Build(TwoLanes(false));
    KVTrafficSpawner& spawner = AddSpawner(Saloons);
    EXPECT_TRUE(spawner.ScansOnThread());
    spawner.SetEnabled(false);
    EXPECT_FALSE(spawner.ScansOnThread());
    spawner.SetEnabled(true);
    EXPECT_TRUE(spawner.ScansOnThread());

    // The scan reads the lanes, so its thread must end when the roads go, even though the spawner
    // lives on. The last frame shows that the spawner gets through another update without them.
    Destroy(roads->GetSceneObject());
    world.GetRuntime().RunFrame();
    EXPECT_FALSE(spawner.ScansOnThread());
    world.GetRuntime().RunFrame();
}

}  // namespace

/// How much of the speed with which two car bodies meet they give back.
constexpr float CarBodyBounce = 0.12f;

/// A traffic car that stands on its wheels on a lane, and one of the player's cars lined up 18 m behind it.
struct LinedUp {
    // These refer to objects in the world and hold only while both exist. The position is the
    // struck car's place before the blow, from which its slide is measured.
    KVTrafficAI& struck;
    VCT_CarControllerV3& car;
    Vec3 standing;

    float StruckMass() const { return struck.GetComponent<Rigidbody>()->Mass(); }
    float CarMass() const { return car.GetComponent<Rigidbody>()->Mass(); }
    /// The km/h that both would have after the car struck it at that speed, sharing it by their masses.
    float MassShare(float kmh) const { return kmh * CarMass() / (CarMass() + StruckMass()); }
};

// The struck car settles on its wheels for 2 s before its place is noted, and the other for 1.5 s
// before it moves, so that neither's settling mixes with the blow. Setting the speed is left to
// the caller.
LinedUp LineUp(Testing::TestWorld& world, KVMainManager& roads, std::string_view vehicle, std::string_view name) {
    KVTrafficAI& struck = *world.Instantiate(fmt::format("from: traffic/{}/car", vehicle)).GetComponent<KVTrafficAI>();
    struck.Navigation().Place(roads, {0, -1, 20}, 4, 0.f);
    struck.Navigation().currentMaxSpeed = 0.f;
    struck.Enable(true);
    struck.OnCloserRangeMethod();
    world.Run(2.);
    auto& car = *world.Instantiate(fmt::format("from: cars/{}/driving", name)).GetComponent<VCT_CarControllerV3>();
    const Vec3 standing = struck.GetTransform().Position();
    car.GetTransform().SetPosition(standing - Vec3{0.f, 0.f, 18.f});
    world.Run(1.5);
    return {struck, car, standing};
}

/// One of the player's cars at 60 km/h into a standing traffic car, throttle held.
class RammedBy : public Traffic, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    struct Shove {
        float massShare;     ///< km/h that sharing the blow by the masses gives the wreck...
        float afterBlow;     ///< ...and its speed a tenth of a second after the blow.
        float thrown;        ///< Metres from where it stood 3 s later...
        float shoved;        ///< ...and then in 5 s more of throttle against it.
        float fastestShove;  ///< ...and its top speed meanwhile.
    };

    // The throttle is held through four phases: up to 3 s until the crash, 0.1 s for the blow, 2.9
    // s for the slide and 5 s of pushing. GoogleTest's ASSERT macros need a function that returns
    // void, so a miss is reported here and the run goes on.
    Shove Ram(const char* vehicle) {
        const auto [name, framesPerSecond] = GetParam();
        const LinedUp lined = LineUp(world, Build(TwoLanes(true)), vehicle, name);
        KVTrafficAI& wreck = lined.struck;
        VCT_CarControllerV3& car = lined.car;
        const Vec3 standing = lined.standing;
        car.GetComponent<Rigidbody>()->SetVelocity({0.f, 0.f, 60.f / 3.6f});
        const double frame = 1. / framesPerSecond;
        Shove shove{};
        bool shoving = false;
        const auto holdGas = [&](
                                 double seconds, const std::function<bool()>& done = [] { return false; }) {
            // Time advances in whole frames, so a span is rounded up: 0.1 s at 24 frames per
            // second takes 3 frames, or 0.125 s. The throttle is set again before each one.
            for (double held = 0.; held < seconds && !done(); held += frame) {
                car.gasInput = 1.f;
                world.Run(frame, frame);
                if (shoving)
                    shove.fastestShove = std::max(shove.fastestShove, wreck.Speed() * 3.6f);
            }
        };
        holdGas(3., [&] { return wreck.crashed; });
        EXPECT_TRUE(wreck.crashed) << "it never met the " << vehicle;
        shove.massShare = lined.MassShare(60.f);
        holdGas(0.1);
        shove.afterBlow = wreck.Speed() * 3.6f;
        holdGas(2.9);
        const Vec3 after = wreck.GetTransform().Position();
        shove.thrown = glm::distance(after, standing);
        shoving = true;
        holdGas(5.);
        shove.shoved = glm::distance(wreck.GetTransform().Position(), after);
        return shove;
    }

    static void ExpectHeldAgainst(const Shove& shove, float farthestThrown, float farthestShoved) {
        // With a bounce of e, the struck body leaves at (1 + e) times its share, and 3 km/h are
        // allowed on top. Equal masses at 60 km/h give a share of 30 and a limit of 1.12 * 30 + 3
        // = 36.6 km/h.
        EXPECT_LT(shove.afterBlow, (1.f + CarBodyBounce) * shove.massShare + 3.f)
            << "the blow gave it more than the car's share";
        EXPECT_LT(shove.thrown, farthestThrown);
        EXPECT_LT(shove.shoved, farthestShoved) << "shoved along";
        EXPECT_LT(shove.fastestShove, 3.f) << "pushed down the street";
    }
};

class ALorryRammedBy : public RammedBy {};

// The blow shares the speed by the masses, and then the wreck stands on its brakes, so that the car stops against it
// rather than shoving it down the street.
TEST_P(ALorryRammedBy, ACarThatKeepsItsThrottleOnDoesNotShoveItAlong) {
    ExpectHeldAgainst(Ram("truck"), 6.f, 1.5f);
}

class ASaloonRammedBy : public RammedBy {};

// A saloon of the car's own mass takes half its speed in the blow and slides a few metres on its locked wheels; then
// the car, throttle held, pushes against a wreck that grips as hard as its own tyres, and moves it at a crawl if at
// all.
TEST_P(ASaloonRammedBy, ACarThatKeepsItsThrottleOnDoesNotShoveItAlong) {
    ExpectHeldAgainst(Ram("berlina"), 8.f, 2.f);
}

// 16 cars at 3 rates make 48 cases for each suite that uses this. The same limits apply at each
// rate, so the outcome may not hinge on the length of a frame.
const auto EveryCarAtThreeRates = testing::Combine(
    testing::Values("aurex", "solenne", "falcata", "ionara", "tessark", "stingfly", "veldra", "rumbler", "marlowe",
                    "amplet", "wisp", "pipit", "dunelark", "tuskar", "crag", "bastion"),
    testing::Values(24, 60, 144));

std::string CarAtRate(const testing::TestParamInfo<RammedBy::ParamType>& test) {
    return fmt::format("{}_at_{}", std::get<0>(test.param), std::get<1>(test.param));
}

INSTANTIATE_TEST_SUITE_P(Cars, ALorryRammedBy, EveryCarAtThreeRates, CarAtRate);
INSTANTIATE_TEST_SUITE_P(Cars, ASaloonRammedBy, EveryCarAtThreeRates, CarAtRate);

/// One of the player's cars, coasting at 60 km/h, into a standing traffic car.
class ABlowOf : public Traffic, public testing::WithParamInterface<std::tuple<const char*, const char*, int>> {};

// The blow shares the speed by the masses: the struck car moves off with the car's share of it, a little more for
// the bounce, and the car keeps no more than that share. The wreck then slides off on its locked tyres as far as tyres
// let it, so that the heavy off-roader moves a bus a metre, and a light car barely moves it and comes away.
TEST_P(ABlowOf, ACarIntoATrafficCarSharesTheSpeedByTheMasses) {
    const auto [name, vehicle, framesPerSecond] = GetParam();
    constexpr float Speed = 60.f;
    constexpr float GrippiestTyre = 1.5f;  // No tyre slides on asphalt with more friction than this.
    const LinedUp lined = LineUp(world, Build(TwoLanes(true)), vehicle, name);
    const auto car = lined.car.GetComponent<Rigidbody>();
    const auto struck = lined.struck.GetComponent<Rigidbody>();
    car->SetVelocity({0.f, 0.f, Speed / 3.6f});
    const double frame = 1. / framesPerSecond;
    for (double run = 0.; run < 3. && !lined.struck.crashed; run += frame)
        world.Run(frame, frame);
    ASSERT_TRUE(lined.struck.crashed) << "it never met the " << vehicle;
    const float carAfter = car->Velocity().z * 3.6f;
    float fastest = 0.f;
    for (double run = 0.; run < 0.3; run += frame) {
        // The peak over 0.3 s is taken, since the contact may pass on its speed over several
        // frames while the tyres already slow the wreck.
        fastest = std::max(fastest, struck->Velocity().z * 3.6f);
        world.Run(frame, frame);
    }
    world.Run(2.7, frame);

    const float share = lined.MassShare(Speed);
    EXPECT_GT(fastest, 0.7f * share) << "it took less than the car's share of the blow";
    EXPECT_LT(fastest, (1.f + CarBodyBounce) * share + 3.f) << "it took more than the car's share of the blow";
    EXPECT_LT(carAfter, share + 3.f) << "the car kept more than its share";
    const float slid = glm::distance(lined.struck.GetTransform().Position(), lined.standing);
    // A body that slides with friction mu from speed v stops after v^2 / (2 * mu * g), so the
    // highest friction gives the shortest slide. A share of 30 km/h, or 8.33 m/s, must take the
    // wreck farther than 69.4 / 29.4 = 2.4 m.
    EXPECT_GT(slid, std::pow(share / 3.6f, 2.f) / (2.f * GrippiestTyre * 9.81f)) << "held as if it were a wall";
}

INSTANTIATE_TEST_SUITE_P(Pairs, ABlowOf,
                         testing::Combine(testing::Values("bastion", "pipit", "aurex"),
                                          testing::Values("bus", "truck", "berlina"), testing::Values(24, 60, 144)),
                         [](const testing::TestParamInfo<ABlowOf::ParamType>& test) {
                             return fmt::format("{}_into_{}_at_{}", std::get<0>(test.param), std::get<1>(test.param),
                                                std::get<2>(test.param));
                         });
