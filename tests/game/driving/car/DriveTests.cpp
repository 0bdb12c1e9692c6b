#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/driving/car/QOR_CarAudioManager.h"
#include "game/driving/car/VCT_WheelCollider.h"
#include "tests/game/driving/car/TestDrive.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Engine;

enum class Layout { Front, Rear, AllWheels, OffRoad };

struct CarCase {
    const char* name;
    float quickest, slowest;  ///< Its class's seconds from 0 to 100 km/h, without upgrades.
    float leastG, mostG;      ///< Its class's steady sideways pull on full lock at 100 km/h, in g.
    /// Its class's km/h out of a right angle on full lock from 70 km/h under throttle...
    float leastCornerKmh, mostCornerKmh;
    float leastLostOnLock, mostLostOnLock;  ///< ...and lost in 2 s of throttle on full lock from 80 or 100 km/h.
    Layout layout;
    bool stepsOut = false;  ///< Has the power to push its tail out of a bend.
};

// Hypercars, then sports cars, then the classics and the light ones, then the off-roaders. The two electric cars have
// nothing in common but their motor. On full lock under throttle the scrub of a hard turn takes what the motor gives,
// and traction control cuts the drive while the front tyres slide past their grip: a car holds its speed there, or
// loses some, as far as its power to weight falls short. So the hypercars hold it and come out of a right angle
// fastest, and the light cars and the heavy off-roaders lose clearly more. The electric Ionara shoves off the line
// like a hypercar, but at speed has a sports car's power, and corners at a sports car's pace.
constexpr CarCase Cars[]{
    {"aurex", 3.f, 4.4f, 1.35f, 1.5f, 65.f, 70.f, 0.f, 4.5f, Layout::AllWheels},
    {"solenne", 3.f, 4.4f, 1.35f, 1.5f, 65.f, 70.f, 0.f, 4.5f, Layout::AllWheels},
    {"falcata", 3.f, 4.4f, 1.35f, 1.5f, 65.f, 70.f, 0.f, 4.5f, Layout::Rear, true},
    {"ionara", 3.f, 4.4f, 1.35f, 1.5f, 59.5f, 64.5f, 2.f, 9.f, Layout::AllWheels},
    {"tessark", 4.4f, 5.5f, 1.2f, 1.35f, 59.5f, 64.5f, 2.f, 9.f, Layout::AllWheels},
    {"stingfly", 4.4f, 5.5f, 1.2f, 1.35f, 59.5f, 64.5f, 2.f, 9.f, Layout::Rear, true},
    {"veldra", 4.4f, 5.5f, 1.2f, 1.35f, 59.5f, 64.5f, 2.f, 9.f, Layout::AllWheels},
    {"rumbler", 5.5f, 7.f, 1.05f, 1.25f, 59.5f, 66.f, 0.5f, 9.f, Layout::Rear, true},
    {"marlowe", 5.5f, 7.f, 1.05f, 1.25f, 59.5f, 66.f, 0.5f, 9.f, Layout::Rear, true},
    {"amplet", 5.5f, 7.f, 0.97f, 1.15f, 54.5f, 60.5f, 6.5f, 11.f, Layout::Front},
    {"wisp", 6.f, 8.f, 0.97f, 1.15f, 54.5f, 60.5f, 6.5f, 11.f, Layout::Rear},
    {"pipit", 6.f, 8.f, 0.97f, 1.15f, 54.5f, 60.5f, 6.5f, 11.f, Layout::Front},
    {"dunelark", 6.f, 9.f, 0.9f, 1.05f, 54.5f, 60.5f, 6.5f, 11.f, Layout::OffRoad},
    {"tuskar", 6.f, 9.f, 0.9f, 1.05f, 54.5f, 60.5f, 6.5f, 11.f, Layout::OffRoad},
    {"crag", 6.f, 9.f, 0.9f, 1.05f, 54.5f, 60.5f, 6.5f, 11.f, Layout::OffRoad},
    {"bastion", 6.f, 9.f, 0.9f, 1.05f, 54.5f, 60.5f, 6.5f, 11.f, Layout::OffRoad},
};

void ExpectRestsStill(TestDrive& drive) {
    drive.Hold({}, 1.f);
    const Vec3 settled = drive.Position();
    drive.Hold({}, 3.f);
    EXPECT_LT(glm::distance(drive.Position(), settled), 0.001f);
    EXPECT_NEAR(settled.y, 0.f, 0.01f) << "its wheels sit in their arches";
}

void ExpectReachesTopSpeedThroughItsGears(TestDrive& drive) {
    const auto& car = drive.car;
    std::vector<int> gears{car->currentGear};
    drive.Hold({.gas = true}, 40.f, [&] {
        if (car->currentGear != gears.back())
            gears.push_back(car->currentGear);
        return drive.Kmh() >= 0.95f * car->maxspeed;
    });
    EXPECT_GE(drive.Kmh(), 0.95f * car->maxspeed);
    EXPECT_NEAR(drive.Position().x, 0.f, 1.f);
    EXPECT_EQ(std::ssize(gears), car->totalGears);
    EXPECT_TRUE(std::ranges::is_sorted(gears));

    drive.Hold({.gas = true, .nitrous = true}, 3.f);
    EXPECT_LT(drive.Kmh(), 1.02f * car->maxspeed);
}

void ExpectStopsReversesAndPullsAwayAgain(TestDrive& drive) {
    EXPECT_LT(drive.MetresToStopFrom100(), 45.f);
    drive.Hold({.brake = true}, 3.f);
    EXPECT_EQ(drive.car->direction, -1);
    EXPECT_LT(drive.car->rigid->LocalVelocity().z, -5.f);
    drive.Hold({.gas = true}, 4.f);
    EXPECT_GT(drive.car->rigid->LocalVelocity().z, 5.f);
}

void ExpectNeitherSpinsNorRolls(TestDrive& drive) {
    for (const float kmh : {40.f, 80.f, 130.f, drive.car->maxspeed}) {
        float slide = 0.f, tilt = 0.f;
        const auto watch = [&] {
            slide = std::max(slide, drive.SlideAngle());
            tilt = std::max(tilt, drive.Tilt());
            return drive.Kmh() < 15.f;
        };
        drive.Launch(kmh);
        drive.Hold({.gas = true, .left = true}, 1.5f, watch);
        drive.Hold({.gas = true, .right = true}, 1.f, watch);
        drive.Hold({.left = true}, 1.f, watch);
        drive.Hold({.brake = true, .left = true}, 2.5f, watch);
        EXPECT_LT(slide, 35.f) << kmh << " km/h";
        EXPECT_LT(tilt, 8.f) << kmh << " km/h";
    }
}

class EveryCar : public testing::TestWithParam<CarCase> {};

TEST_P(EveryCar, DrivesWellWithoutAndWithAllUpgrades) {
    TestDrive drive{GetParam().name};
    for (const Upgrades upgrades : {Upgrades{}, AllUpgrades}) {
        SCOPED_TRACE(upgrades.power > 0.f ? "with all upgrades" : "without upgrades");
        drive.NewCar(upgrades);
        ExpectRestsStill(drive);
        ExpectReachesTopSpeedThroughItsGears(drive);
        ExpectStopsReversesAndPullsAwayAgain(drive);
        EXPECT_GT(drive.HandbrakeSlide(), 12.f);
        EXPECT_LT(drive.SlideAngle(), 5.f) << "it comes out of the slide";
        ExpectNeitherSpinsNorRolls(drive);
        // More power pushes the tail wider in a drift on the keys, but not past what a player can hold.
        const TestDrive::KeyDrift drift = drive.DriftOnKeys(TestDrive::KeyWays[1]);
        EXPECT_GT(drift.mean, 20.f);
        EXPECT_LT(drift.mean, 50.f);
        EXPECT_LT(drift.widest, 60.f);

        const float seconds = drive.SecondsTo100();
        EXPECT_GT(seconds, upgrades.power > 0.f ? 2.5f : GetParam().quickest);
        EXPECT_LT(seconds, GetParam().slowest);
    }
}

TEST_P(EveryCar, IsBetterForEachUpgradeAlone) {
    TestDrive drive{GetParam().name};
    const float seconds = drive.SecondsTo100(), cornering = drive.Cornering(), metres = drive.MetresToStopFrom100();
    drive.NewCar({.power = 1.f});
    EXPECT_LT(drive.SecondsTo100(), 0.95f * seconds);
    drive.NewCar({.handling = 1.f});
    EXPECT_GT(drive.Cornering(), 1.1f * cornering);
    drive.NewCar({.brakes = 1.f});
    EXPECT_LT(drive.MetresToStopFrom100(), 0.92f * metres);
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryCar, testing::ValuesIn(Cars), [](const auto& test) { return test.param.name; });

/// One car of each drive type: front, rear, all wheels and biased.
class EveryDriveType : public testing::TestWithParam<const char*> {};

TEST_P(EveryDriveType, DrivesAlikeAtAnyFrameRate) {
    const auto measure = [](int framesPerSecond, Upgrades upgrades) {
        TestDrive drive{GetParam(), framesPerSecond};
        drive.NewCar(upgrades);
        const float secondsTo100 = drive.SecondsTo100();
        const float secondsToTop =
            drive.Hold({.gas = true}, 40.f, [&] { return drive.Kmh() >= 0.95f * drive.car->maxspeed; });
        ExpectNeitherSpinsNorRolls(drive);
        return std::map<std::string, float>{{"0 to 100", secondsTo100},
                                            {"0 to top speed", secondsTo100 + secondsToTop},
                                            {"braking", drive.MetresToStopFrom100()},
                                            {"cornering", drive.Cornering()}};
    };
    for (const Upgrades upgrades : {Upgrades{}, AllUpgrades}) {
        const auto at60 = measure(60, upgrades);
        for (const int framesPerSecond : {20, 30, 120}) {
            SCOPED_TRACE(framesPerSecond);
            for (const auto& [figure, value] : measure(framesPerSecond, upgrades))
                EXPECT_NEAR(value / at60.at(figure), 1.f, 0.15f) << figure;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryDriveType, testing::Values("pipit", "stingfly", "tessark", "tuskar"),
                         [](const auto& test) { return test.param; });

/// Every car at a low, the usual and a high frame rate.
class EveryCarAtEveryRate : public testing::TestWithParam<std::tuple<CarCase, int>> {
protected:
    TestDrive drive{std::get<0>(GetParam()).name, std::get<1>(GetParam())};
};

// Flat out into a trunk of the test ground, a little aside: the impact ends at once, and the speed, from which the
// odometer counts, is where the car really goes, also while the throttle is held against the trunk.
TEST_P(EveryCarAtEveryRate, StopsAtATreeAndCountsOnlyWhatItDrives) {
    drive.Launch(150.f, {-1200.4f, 0.f, -12.f});
    float odometer = 0.f, driven = 0.f, fastestAfterImpact = 0.f, impact = -1.f, time = 0.f;
    Vec3 last = drive.Position();
    drive.Hold({.gas = true}, 3.f, [&] {
        const float frame = 1.f / static_cast<float>(std::get<1>(GetParam()));
        time += frame;
        driven += glm::distance(drive.Position(), std::exchange(last, drive.Position()));
        odometer += drive.Kmh() / 3.6f * frame;
        if (impact < 0.f && drive.Kmh() < 100.f)
            impact = time;
        // A glancing blow lets it slide on past the trunk, but not stand there at speed.
        else if (impact >= 0.f && time > impact + 0.1f && std::abs(drive.Position().x + 1200.f) < 1.2f)
            fastestAfterImpact = std::max(fastestAfterImpact, drive.Kmh());
        EXPECT_TRUE(drive.Position().z < 0.f || std::abs(drive.Position().x + 1200.f) > 1.f) << "through the trunk";
        EXPECT_LT(drive.Position().y, 2.f) << "thrown up";
        return false;
    });
    EXPECT_GT(impact, 0.f) << "it met the trunk";
    EXPECT_LT(fastestAfterImpact, 45.f);
    // The frame of the impact counts what the car had left, which is a couple of metres at 24 frames a second.
    EXPECT_NEAR(odometer, driven, 0.03f * driven + 2.f);
}

// Steered along a long wall at a few degrees into it, as a player holds a car against one, it scrapes: coasting, the
// wall takes most of its speed in 3 s, and under throttle it gains far less than on open road. Slippery, it ran along
// the wall as on open road.
TEST_P(EveryCarAtEveryRate, ScrapesSpeedOffAlongAWall) {
    constexpr float x = 1300.f, kmh = 80.f, seconds = 3.f;
    drive.world.Instantiate(fmt::format("{{position: [{}, 2, 500], scale: [0.5, 4, 1200], components: {{BoxCollider: "
                                        "{{material: physics/asphalt}}}}}}",
                                        x + 1.75f));
    const auto heading = [&] {
        const Vec3 forward = drive.car->GetTransform().Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    const auto gained = [&](bool gas, bool alongTheWall) {
        drive.Launch(kmh, {alongTheWall ? x : x - 60.f, 0.f, 0.f});
        constexpr float tick = 0.05f;
        for (float held = 0.f; held < seconds; held += tick)
            drive.Hold({.gas = gas, .left = alongTheWall && heading() > 12.f, .right = alongTheWall && heading() < 6.f},
                       tick);
        EXPECT_LT(drive.Tilt(), 10.f);
        return drive.Kmh() - kmh;
    };
    EXPECT_LT(gained(false, true), -50.f) << "the wall takes speed";
    const float open = gained(true, false);
    EXPECT_LT(gained(true, true), 0.6f * open) << "the wall holds it back";
}

// Head on into the test ground's wall at 50 km/h, or into a trunk's corner at 150, a car bounces back a little, as
// the surfaces give back, and does not stand dead where it hit: its flat nose meets the corner squarely, and is not
// thrown aside as off a wall at the angle of the trunk's face. Put on its roof at 80 km/h, the body digs into the
// asphalt and stops within a few lengths: slippery, it slid a hundred metres.
TEST_P(EveryCarAtEveryRate, BouncesOffAWallAndATrunkAndStopsShortOnItsRoof) {
    drive.world.Instantiate("{position: [-1250, 2, 0.5], rotation: [0, 45, 0], scale: [0.7, 4, 0.7], components: "
                            "{MeshCollider: {mesh: meshes/cube, material: physics/asphalt}}}");
    for (const auto& [x, kmh] : {std::pair{-1100.f, 50.f}, std::pair{-1250.f, 150.f}}) {
        SCOPED_TRACE(testing::Message() << kmh << " km/h");
        drive.Launch(kmh, {x, 0.f, -6.f});
        float rebound = 0.f, aside = 0.f;
        drive.Hold({}, 1.5f, [&] {
            rebound = std::max(rebound, -drive.car->rigid->Velocity().z * 3.6f);
            aside = std::max(aside, std::abs(drive.car->rigid->Velocity().x) * 3.6f);
            return false;
        });
        EXPECT_GT(rebound, 2.f) << "it bounces back";
        EXPECT_LT(rebound, 0.2f * kmh) << "but only a little";
        EXPECT_LT(aside, 10.f) << "thrown aside";
    }

    drive.car->GetTransform().SetPositionAndRotation({-1200.f, 1.2f, 200.f}, Euler(0.f, 0.f, 180.f));
    drive.car->rigid->SetVelocity({0.f, 0.f, 80.f / 3.6f});
    drive.car->rigid->SetAngularVelocity({});
    const Vec3 start = drive.Position();
    drive.Hold({}, 0.2f);
    drive.Hold({}, 8.f, [&] { return drive.Kmh() < 1.f; });
    EXPECT_GT(drive.Tilt(), 120.f) << "it slid on its roof";
    EXPECT_LT(glm::distance(drive.Position(), start), 30.f);
}

// The last part of the climb to the top speed eases in: no car reaches it as a wall.
TEST_P(EveryCarAtEveryRate, EasesIntoItsTopSpeed) {
    const float top = drive.TopSpeed();
    EXPECT_GT(top, 0.97f * drive.car->maxspeed);
    EXPECT_LT(top, 1.01f * drive.car->maxspeed);

    std::vector<float> speeds;
    drive.Launch(0.f, {0.f, 0.f, -7900.f});
    drive.Hold({.gas = true}, 90.f, [&] {
        speeds.push_back(drive.Kmh());
        return drive.Kmh() >= 0.995f * top;
    });
    const auto frames = static_cast<std::ptrdiff_t>(std::get<1>(GetParam()) / 2);
    ASSERT_GT(std::ssize(speeds), frames);
    EXPECT_LT(speeds.back() - speeds[speeds.size() - 1 - frames], 0.015f * top) << "gained in the last half second";
}

// Measures the figures that docs/cars.md gives, prints them as a row of its table, and holds each car to what it
// must do at the limit: believable grip for its class, a tyre that cannot both corner and drive with all it has, a
// drift that the handbrake starts and counter-steer holds, and a spin only for a handbrake held on full lock.
TEST_P(EveryCarAtEveryRate, DrivesLikeItsClass) {
    const CarCase& car = std::get<0>(GetParam());
    const TestDrive::Figures f = drive.Measure();
    std::printf(
        "| %s | %d | %.2f | %.1f | %.0f | %.2f / %.2f | %.1f | %+.1f | %+.1f | %.1f | %+.1f | %.0f | %.0f %.0f | "
        "%.0f %.0f %.0f | %.0f %.0f %.0f |\n",
        car.name, std::get<1>(GetParam()), f.secondsTo100, f.metresFrom100, f.topSpeed, f.steadyG70, f.steadyG100,
        f.slipAtLimit, f.pushWide, f.gainedOnLock, f.lostLifting, f.gainedStraight, f.spinWithoutHandbrake,
        f.powerSlide, f.afterCatch, f.driftAngle, f.driftWidest, f.afterDrift, f.handbrakeSpin[0], f.handbrakeSpin[1],
        f.handbrakeSpin[2]);

    std::printf(
        "  a right angle on full lock from 70 km/h: %.1f km/h, %.0f m, %.1f m aside under throttle; %.1f km/h, %.0f "
        "m, %.1f m aside lifted\n",
        f.corner.kmh, f.corner.metres, f.corner.radius, f.cornerLifted.kmh, f.cornerLifted.metres,
        f.cornerLifted.radius);
    std::printf("  the largest pull at turn-in from 100 km/h: %.2f g\n", f.lateralG);
    std::printf("  full lock from 80 km/h, 2 s: %+.1f km/h under throttle, %+.1f lifted\n", f.gainedOnLockFrom80,
                -f.lostLiftingFrom80);
    std::printf(
        "  floored in a bend at 60 km/h: %.0f held with the steering let go (%.0f widest, %.0f deg turned in 1.5 s), "
        "caught in %.1f s, %.0f the other way; %.0f after a 0.2 s tap\n",
        f.powerSlideHeld, f.letGoWidest, f.turnedLetGo, f.secondsToCatch, f.caughtOtherWay, f.afterTap);
    // Held on full lock, the classes part by the grip they corner with: the hypercars pull most, then the sports cars,
    // the classics, the light cars, and the off-roaders least. The helpers act once a frame, so at 24 frames a second
    // a held corner pulls up to a quarter of a g less.
    EXPECT_GT(f.steadyG100, car.leastG - (std::get<1>(GetParam()) < 30 ? 0.25f : 0.f));
    EXPECT_LT(f.steadyG100, car.mostG);
    // Turned in, the car pulls little more than its class holds in the corner: the nose does not swing on past the
    // slide that the tyres hold, with both axles at their peak for a moment.
    EXPECT_LT(f.lateralG, car.mostG + 0.1f) << "it turns in harder than it corners";
    // The throttle that holds the speed there lets a rear-driven tail out a little.
    EXPECT_LT(f.slipAtLimit, car.layout == Layout::Rear ? 15.f : 12.f);
    EXPECT_GT(f.pushWide, 0.f) << "the front lets go first";
    // The heavy off-roaders are given more lock at speed than their tyres can use, and run wide at the limit.
    if (car.layout == Layout::OffRoad)
        EXPECT_GT(f.pushWide, 5.5f) << "it pushes wide";
    else
        EXPECT_LT(f.pushWide, 5.f);
    EXPECT_GT(f.lostLifting, 15.f) << "lifting in a hard turn loses speed";
    EXPECT_LT(f.lostLifting, 50.f) << "but it is no brake";
    // Under throttle a hard turn holds the speed or loses it, as the car's class has the power to spare, from 100
    // km/h and from a corner's 80; the throttle is never a lift.
    for (const float gained : {f.gainedOnLock, f.gainedOnLockFrom80}) {
        EXPECT_GT(-gained, car.leastLostOnLock) << "a hard turn scrubs off what the throttle gives";
        EXPECT_LT(-gained, car.mostLostOnLock);
    }
    EXPECT_GT(f.gainedOnLockFrom80, -0.5f * f.lostLiftingFrom80) << "but the throttle is no lift";
    // A right angle on full lock from 70 km/h off the throttle, as a player coasts round a city corner: the front
    // tyres held at their best angle scrub off speed, but not most of it.
    EXPECT_GT(f.cornerLifted.kmh, 35.f) << "a coasted right angle keeps half the speed";
    EXPECT_LT(f.cornerLifted.kmh, 55.f) << "lifting on lock loses speed";
    // Under throttle the classes come out of it at their own pace: the hypercars fastest, the sports cars next, the
    // light cars and the off-roaders slowest.
    EXPECT_GT(f.corner.kmh, car.leastCornerKmh) << "the throttle on lock holds the speed as the class has power";
    EXPECT_LT(f.corner.kmh, car.mostCornerKmh) << "the throttle on lock holds the speed or loses it";
    EXPECT_GT(f.corner.kmh, f.cornerLifted.kmh + 15.f) << "and loses far less than lifting";

    // Rear-driven cars step out under power, and counter-steer catches them; the others stay on their line.
    EXPECT_LT(f.spinWithoutHandbrake, car.layout == Layout::Rear ? 30.f : 10.f);
    // Floored on lock, the tail of a powerful rear-driven car comes out and stays out until the player counter-steers,
    // which catches it without swinging it out the other way.
    if (car.stepsOut) {
        EXPECT_GT(f.powerSlide, 12.f) << "it steps out under power";
        EXPECT_LT(f.powerSlide, 25.f);
        EXPECT_GT(f.powerSlideHeld, 10.f) << "it stays out on lock";
        EXPECT_GT(f.secondsToCatch, 0.f) << "counter-steer catches it";
        EXPECT_LT(f.secondsToCatch, 1.5f) << "counter-steer catches it";
    } else {
        EXPECT_LT(f.powerSlide, 5.f);
    }
    // With the steering let go and the throttle held on, the tail hangs out rather than swinging on into a spin, and a
    // short tap of counter-steer is enough to bring it back. The helpers act once a frame, so at 24 frames a second a
    // slide eases back more slowly and the car turns further while it does.
    EXPECT_LT(f.turnedLetGo, std::get<1>(GetParam()) < 30 ? 48.f : 40.f)
        << "it spins by itself with the wheels straight";
    EXPECT_LT(f.letGoWidest, 30.f) << "the slide grows with the wheels straight";
    EXPECT_LT(f.afterTap, 10.f) << "a short tap of counter-steer catches it";
    EXPECT_LT(f.caughtOtherWay, 6.f) << "caught, not swung out the other way";
    EXPECT_LT(f.afterCatch, 10.f) << "counter-steer catches it";

    EXPECT_GT(f.driftAngle, 20.f);
    EXPECT_LT(f.driftAngle, 50.f);
    EXPECT_LT(f.driftWidest, 100.f) << "counter-steer holds the drift short of a spin";
    EXPECT_LT(f.afterDrift, 5.f) << "it comes out of the drift";
    // From 90, 110 and 130 km/h.
    for (const float spin : f.handbrakeSpin) {
        EXPECT_GT(spin, 90.f) << "a handbrake held on full lock spins it";
        EXPECT_LT(spin, 160.f);
    }

    // With the arrow keys, steered into the slide past 20 degrees, in taps or all along, with the handbrake let go or
    // still pulled, the drift holds; let go, the car comes out straight, and it is caught rather than swung out the
    // other way.
    for (std::size_t i = 0; i < std::size(TestDrive::KeyWays); ++i) {
        const TestDrive::KeyDrift& drift = f.onKeys[i];
        const char* const way = TestDrive::KeyWays[i].name;
        std::printf("  keys, %s: %.0f mean, %.0f widest, straight in %.1f s, %.0f wider first, %.0f the other way\n",
                    way, drift.mean, drift.widest, drift.straighten, drift.swingsWider, drift.otherWay);
        EXPECT_GT(drift.mean, 20.f) << way;
        EXPECT_LT(drift.mean, 50.f) << way;
        EXPECT_LT(drift.widest, 60.f) << way;
        EXPECT_LT(drift.straighten, 3.f) << way << ": it comes out of the drift";
        EXPECT_LT(drift.swingsWider, 8.f) << way << ": without swinging wider first";
        EXPECT_LT(drift.otherWay, 10.f) << way << ": it is caught";
    }
}

// The layouts hold a drift as they would on paper. The rear-driven sports and hypercars, whose power pushes out a
// tail that grips no more than the nose, hold a far wider one than the small front-driven cars, whose tail grips more
// than the nose and has no drive to push it; an all-wheel-driven hypercar and a heavy off-roader fall between. The
// off-roader's weight swings slowly: let go, it comes back to the travel later than the lighter cars.
TEST(Cars, HoldADriftAsTheirLayoutsDo) {
    const auto drifts = [](const char* name) {
        TestDrive drive{name};
        std::vector<TestDrive::KeyDrift> drift;
        for (const TestDrive::KeyWay& way : TestDrive::KeyWays)
            drift.push_back(drive.DriftOnKeys(way));
        return drift;
    };
    const auto falcata = drifts("falcata"), stingfly = drifts("stingfly"), pipit = drifts("pipit"),
               amplet = drifts("amplet"), aurex = drifts("aurex"), bastion = drifts("bastion");
    for (std::size_t i = 0; i < std::size(TestDrive::KeyWays); ++i) {
        SCOPED_TRACE(TestDrive::KeyWays[i].name);
        const float rear = std::min(falcata[i].mean, stingfly[i].mean);
        const float front = std::max(pipit[i].mean, amplet[i].mean);
        EXPECT_GT(rear, front + 6.f) << "the rear-driven cars hold it wider";
        for (const TestDrive::KeyDrift& between : {aurex[i], bastion[i]}) {
            EXPECT_GT(between.mean, front);
            EXPECT_LT(between.mean, rear);
        }
        EXPECT_GT(bastion[i].straighten, std::max(pipit[i].straighten, aurex[i].straighten) + 0.08f)
            << "the heavy car swings back slowly";
    }
}

// A right angle on full lock from 70 km/h, as at a city crossing: the hypercars, which corner on the most grip, round
// it well inside the light cars, coasted or under throttle, and the heavy off-roaders run wider than the light cars.
// Under throttle the hypercars carry several km/h more through it, which widens their line a little.
TEST(Cars, RoundACityCornerAsTheirClassesDo) {
    for (const bool gas : {false, true}) {
        SCOPED_TRACE(gas ? "under throttle" : "coasted");
        const auto radii = [&](std::initializer_list<const char*> names) {
            std::vector<float> radius;
            for (const char* name : names)
                radius.push_back(TestDrive{name}.RightAngle(70.f, gas).radius);
            return radius;
        };
        const std::vector<float> hypercars = radii({"aurex", "solenne", "falcata", "ionara"}),
                                 light = radii({"amplet", "wisp", "pipit"});
        EXPECT_LT(std::ranges::max(hypercars) + (gas ? 1.f : 2.5f), std::ranges::min(light))
            << "the hypercars turn tighter";
        if (gas)
            continue;
        const float frontDriven = std::max(light[0], light[2]);
        for (const float offRoader : radii({"dunelark", "tuskar", "crag", "bastion"}))
            EXPECT_GT(offRoader, frontDriven + 1.5f) << "the off-roaders push wide";
    }
    // A slow corner taken on full lock under throttle: the heavy off-roaders, on the least grip, push wide of the
    // small front-driven cars at every frame rate.
    for (const int rate : {24, 60, 144}) {
        for (const float kmh : {40.f, 50.f, 60.f}) {
            SCOPED_TRACE(testing::Message() << kmh << " km/h under throttle, " << rate << " frames a second");
            const auto radius = [&](const char* name) { return TestDrive{name, rate}.RightAngle(kmh, true).radius; };
            const float frontDriven = std::max(radius("amplet"), radius("pipit"));
            for (const char* offRoader : {"dunelark", "tuskar", "crag", "bastion"}) {
                const float wide = radius(offRoader);
                std::printf("  %d fps, %.0f km/h: %s %.1f m aside, the front-driven cars %.1f\n", rate, kmh, offRoader,
                            wide, frontDriven);
                EXPECT_GT(wide, frontDriven + 1.5f) << offRoader << " pushes wide under power";
            }
        }
    }
}

// The airport's pair of big jumps, as they stand beside the runway, the take-off ramp's foot at `foot`, rising along
// +z. Turned about, the pair is taken the other way. Each jump, with the crest by which it eases into the table, is
// `BigJumpLength` long, and the table between them is `BigJumpsTable` long.
constexpr float BigJumpLength = 56.69f, BigJumpsTable = 57.63f;
void PlaceBigJumps(TestDrive& drive, float x, float foot, bool turned = false) {
    drive.world.Instantiate(fmt::format("{{position: [{}, 0, {}], rotation: [0, {}, 0], components: {{MeshCollider: "
                                        "{{mesh: world/baked/models#big-jumps, material: physics/asphalt}}}}}}",
                                        x, foot + 23.f + 62.5f, turned ? 180 : 0));
}

// The airport's pair of big jumps, as they stand beside the runway: flat out at its top speed, every car clears the
// table and lands on the far jump or on the runway beyond it, before the runway's end. Nothing holds it level in the
// air: it keeps the spin with which it left the lip, less what the air takes (the body's angular drag), and so comes
// down with the pitch and roll that it took off with and gravity gave it.
TEST_P(EveryCarAtEveryRate, FliesTheAirportJumpOntoTheRunway) {
    constexpr float takeOff = 400.f, lip = takeOff + 23.f, runwayLeft = 737.f, x = 1300.f;
    PlaceBigJumps(drive, x, takeOff - 23.f);
    drive.Launch(drive.car->maxspeed, {x, 0.f, takeOff - 80.f});
    float highest = 0.f, landedAt = 0.f, airborne = 0.f, worstSpin = 0.f;
    Vec3 takeOffSpin{};
    bool flew = false;
    const float frame = 1.f / static_cast<float>(std::get<1>(GetParam()));
    const float angularDrag = drive.car->rigid->AngularDrag();
    drive.Hold({.gas = true}, 20.f, [&] {
        const float y = drive.Position().y, z = drive.Position().z;
        if (drive.car->groundedWheels == 0 && y > 3.f) {
            if (!std::exchange(flew, true))
                takeOffSpin = drive.car->rigid->AngularVelocity();
            const Vec3 expected = takeOffSpin * std::exp(-angularDrag * airborne);
            worstSpin = std::max(worstSpin, glm::distance(drive.car->rigid->AngularVelocity(), expected));
            airborne += frame;
            highest = std::max(highest, y);
        } else if (flew && drive.car->groundedWheels > 0) {
            landedAt = z;
            return true;
        }
        return false;
    });
    std::printf("| %s | %d | %.1f m up | %.0f m along | %.1f deg/s | %.3f |\n", std::get<0>(GetParam()).name,
                std::get<1>(GetParam()), highest, landedAt - lip, glm::degrees(glm::length(takeOffSpin)), worstSpin);
    ASSERT_TRUE(flew);
    EXPECT_LT(worstSpin, 0.02f + 0.05f * glm::length(takeOffSpin)) << "something turned it in the air";
    EXPECT_GT(landedAt, takeOff - 23.f + BigJumpLength + BigJumpsTable) << "it clears the table";
    EXPECT_LT(landedAt, lip + runwayLeft) << "it lands before the runway's end";
}

// A car taken over the airport's big jumps flat out from where it was launched, until it has driven on its four wheels
// for a second, 20 m past the far jump's foot, or 15 s have passed.
struct OverTheBigJumps {
    float atLip = 0.f, slowest = 1e9f;            ///< km/h at the lip, and the least after it.
    float worstFrame = 0.f, worstOnRunway = 0.f;  ///< Most km/h lost in a frame, on the jumps and beyond them.
    float steadyFor = 0.f;                        ///< Seconds driven on past the far jump.
};
OverTheBigJumps DriveOverTheBigJumps(TestDrive& drive, int framesPerSecond, float lip, float farFoot) {
    OverTheBigJumps run;
    float before = drive.Kmh();
    const float frame = 1.f / static_cast<float>(framesPerSecond);
    drive.Hold({.gas = true}, 15.f, [&] {
        const float kmhNow = drive.Kmh();
        float& worst = drive.Position().z < farFoot ? run.worstFrame : run.worstOnRunway;
        worst = std::max(worst, before - kmhNow);
        before = kmhNow;
        if (run.atLip == 0.f && drive.Position().z >= lip)
            run.atLip = kmhNow;
        if (run.atLip > 0.f)
            run.slowest = std::min(run.slowest, kmhNow);
        const bool driving = drive.car->groundedWheels == 4 && drive.Position().z > farFoot + 20.f;
        run.steadyFor = driving ? run.steadyFor + frame : 0.f;
        return run.steadyFor > 1.f;
    });
    return run;
}

// Off the big jump at any speed from a short run-up to flat out, either way: the car comes down on the table between
// the jumps, on the far jump or on the runway beyond, drives on with most of its speed, and is on its wheels. Short
// of the far jump, it met a wall as high as the lip and stopped dead at its foot; landing on the table's last metres
// with its front wheels over the far jump's sharp crest, it was pitched over and could tumble.
TEST_P(EveryCarAtEveryRate, LandsOffTheAirportsBigJumpAtAnySpeed) {
    constexpr float x = 1300.f, otherWay = 1340.f, foot = 400.f, lip = foot + 46.f,
                    farFoot = foot + 2.f * BigJumpLength + BigJumpsTable;
    PlaceBigJumps(drive, x, foot);
    PlaceBigJumps(drive, otherWay, foot, true);
    const float flatOut = drive.car->maxspeed;
    for (const float lane : {x, otherWay}) {
        for (const float kmh : {60.f, 75.f, 90.f, 100.f, 110.f, 120.f, 130.f, 145.f, 170.f, 210.f, flatOut}) {
            if (kmh > flatOut)
                continue;
            SCOPED_TRACE(testing::Message() << kmh << " km/h" << (lane == x ? "" : ", the other way"));
            drive.NewCar();
            drive.Launch(kmh, {lane, 0.f, foot - 10.f});
            const OverTheBigJumps run = DriveOverTheBigJumps(drive, std::get<1>(GetParam()), lip, farFoot);
            std::printf("| %s | %d | %.0f km/h%s | %.0f at the lip | %.0f slowest | %.0f lost in a frame | %.0f on the "
                        "runway |\n",
                        std::get<0>(GetParam()).name, std::get<1>(GetParam()), kmh, lane == x ? "" : " back", run.atLip,
                        run.slowest, run.worstFrame, run.worstOnRunway);
            ASSERT_GT(run.atLip, 0.f) << "it reaches the lip";
            EXPECT_GT(run.steadyFor, 1.f) << "it drives on past the far jump";
            EXPECT_GT(run.slowest, 0.6f * run.atLip) << "it keeps its speed";
            EXPECT_LT(run.worstFrame, 25.f) << "nothing stops it short";
            // Flat out it comes down on the runway from 20 to 30 m up, and the suspension does not take it all.
            EXPECT_LT(run.worstOnRunway, 30.f) << "it lands too hard";
            EXPECT_LT(drive.Tilt(), 15.f) << "it is on its wheels";
        }
    }
}

// Off the big jump a few metres off its middle, or a few degrees off square, as a player lines up on it: the car comes
// down on the table, not on its side edge or off it, and drives on on its wheels. On a table as narrow as a road, four
// to seven metres aside rolled most cars onto their side or dropped them nine metres off it.
TEST_P(EveryCarAtEveryRate, LandsOnTheBigJumpsTableOffItsMiddle) {
    constexpr float x = 1300.f, foot = 400.f, lip = foot + 46.f, farFoot = foot + 2.f * BigJumpLength + BigJumpsTable;
    PlaceBigJumps(drive, x, foot);
    struct Line {
        float aside, degrees;
    };
    for (const float kmh : {90.f, 120.f})
        for (const Line line :
             {Line{-7.f, 0.f}, Line{-4.f, 0.f}, Line{4.f, 0.f}, Line{7.f, 0.f}, Line{0.f, -2.f}, Line{0.f, 2.f}}) {
            SCOPED_TRACE(testing::Message()
                         << kmh << " km/h, " << line.aside << " m aside, " << line.degrees << " deg");
            drive.NewCar();
            const float turn = glm::radians(line.degrees), back = 40.f;
            drive.Launch(kmh, {x + line.aside - back * std::sin(turn), 0.f, foot - back * std::cos(turn)},
                         line.degrees);
            const OverTheBigJumps run = DriveOverTheBigJumps(drive, std::get<1>(GetParam()), lip, farFoot);
            std::printf(
                "| %s | %d | %.0f km/h | %.0f m aside | %.0f deg | %.0f at the lip | %.0f slowest | %.0f tilt |\n",
                std::get<0>(GetParam()).name, std::get<1>(GetParam()), kmh, line.aside, line.degrees, run.atLip,
                run.slowest, drive.Tilt());
            ASSERT_GT(run.atLip, 0.f) << "it reaches the lip";
            EXPECT_GT(run.steadyFor, 1.f) << "it drives on past the far jump";
            EXPECT_GT(run.slowest, 0.5f * run.atLip) << "it keeps its speed";
            EXPECT_LT(drive.Tilt(), 15.f) << "it is on its wheels";
        }
}

// Up each ramp that the world places with the wheels of one side over its edge, on either side, the car's middle just
// inside or just outside the edge, at the speed that ramp is taken at: the car may tip and drop off the side, but
// nothing ahead of it stops it dead on the way up. The edge between the ramp's top and its side, taken for a post that
// the nose clipped, stopped it from 128 km/h in one frame.
TEST_P(EveryCarAtEveryRate, RunsUpEveryRampWithItsWheelsOverTheSide) {
    struct Ramp {
        const char* model;
        float halfWidth, foot, lip, kmh;  // the foot and the lip along the model's z, rising along +z
    };
    constexpr Ramp ramps[] = {
        {"kicker", 3.5f, -6.f, 6.f, 90.f},
        {"big-jump", 7.f, -23.f, 23.f, 128.f},
        {"big-jumps", 12.f, -85.5f, -39.5f, 128.f},
    };
    constexpr float z = 400.f;
    float x = 1000.f;  // the ramps stand 100 m apart, each alone
    for (const Ramp& ramp : ramps) {
        x += 100.f;
        drive.world.Instantiate(fmt::format("{{position: [{}, 0, {}], components: {{MeshCollider: "
                                            "{{mesh: world/baked/models#{}, material: physics/asphalt}}}}}}",
                                            x, z, ramp.model));
        const float edge = ramp.halfWidth;
        for (const float aside : {-edge - 0.3f, -edge + 0.6f, edge - 0.6f, edge + 0.3f}) {
            SCOPED_TRACE(testing::Message() << ramp.model << ", " << aside << " m aside");
            drive.NewCar();
            drive.Launch(ramp.kmh, {x + aside, 0.f, z + ramp.foot - 10.f});
            float worstFrame = 0.f, before = drive.Kmh(), falling = 0.f;
            drive.Hold({.gas = true}, 4.f, [&] {
                const Vec3 v = drive.car->rigid->Velocity();
                const float kmh = glm::length(Vec3{v.x, 0.f, v.z}) * 3.6f;
                // Coming down beside the ramp, having dropped off its side, is no stop.
                if (v.y < falling + 3.f)
                    worstFrame = std::max(worstFrame, before - kmh);
                before = kmh;
                falling = v.y;
                return drive.Position().z > z + ramp.lip;
            });
            std::printf("| %s | %d | %s | %.1f m aside | %.0f km/h lost in a frame |\n", std::get<0>(GetParam()).name,
                        std::get<1>(GetParam()), ramp.model, aside, worstFrame);
            EXPECT_LT(worstFrame, 25.f) << "it is stopped with nothing ahead";
        }
    }
}

// Flat out from 100 km/h onto the test ground's water, as into the lake: the wheels throw up spray, splash rather
// than squeal when they slide, grip far less than on asphalt, and the water holds the car back.
TEST_P(EveryCarAtEveryRate, WadesThroughWaterWithSprayAndDrag) {
    constexpr float waterX = -1500.f, shore = -400.f;
    constexpr std::size_t waterIndex = 4;
    using QOR::ZEPHON::VCT_WheelCollider;
    const VCT_WheelCollider& wheel = *drive.car->RearLeftWheelCollider;
    const float asphaltGrip = wheel.wheelCollider->forwardFriction.stiffness;
    drive.Launch(100.f, {waterX, 0.f, shore - 1.f});
    int sprayed = 0, frames = 0;
    float grip = asphaltGrip;
    std::shared_ptr<Engine::AudioClip> heard;
    drive.Hold({.gas = true}, 2.f, [&] {
        ++frames;
        sprayed += wheel.allWheelParticles.at(waterIndex)->emitting;
        grip = std::min(grip, wheel.wheelCollider->forwardFriction.stiffness);
        if (const auto& tyre = *drive.car->audioManager->wheelAudioSource_RL; tyre.IsPlaying())
            heard = tyre.clip;
        return false;
    });
    EXPECT_GT(sprayed, frames * 3 / 4);
    EXPECT_LT(grip, 0.75f * asphaltGrip);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->AssetName().substr(0, 6), "water-");
    EXPECT_LT(drive.Kmh(), 88.f) << "the water holds it back";
}

// Past a thin post, as a traffic light's or a young tree's, so close that the last hand's breadths of the nose clip it:
// the car glances off. It loses what it drove into the post, keeps most of its speed along it, and is turned and
// pushed away from the post. Taken as the flat corner of a box on the post's face, the blow fell head on, and the car
// stood dead at the post. Then it wobbles and drives on, with the wheel left alone or caught: struck at the corner of a
// rigid box, the kick spun it on round to face sideways or backwards. Met by the middle of the nose, the post still
// stops it.
TEST_P(EveryCarAtEveryRate, GlancesOffAThinPostThatClipsItsNose) {
    constexpr float x = -1250.f, post = 0.3f, after = 0.15f, settle = 1.5f;
    drive.world.Instantiate(fmt::format("{{position: [{}, 2, 0.5], scale: [{}, 4, {}], components: {{MeshCollider: "
                                        "{{mesh: meshes/cube, material: physics/asphalt}}}}}}",
                                        x, post, post));
    const float frame = 1.f / static_cast<float>(std::get<1>(GetParam()));
    struct Glance {
        float speed = 0.f, heading = 0.f, away = 0.f;  ///< A moment after the blow...
        float turned = 0.f;                            ///< ...the most that it turned from where it went before...
        float speedAfter = 0.f, yawAfter = 0.f;        ///< ...and how it goes a while after.
    };
    const auto heading = [&] {
        const Vec3 forward = drive.car->GetTransform().Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    // With `overlap` metres of its nose's width on the post, or none for the middle of the nose on it, on the throttle
    // all along. The wheel is left alone, or turned against the car's turn as a player catches it.
    const auto clip = [&](std::optional<float> overlap, float kmh, bool counterSteers) -> std::optional<Glance> {
        drive.NewCar();
        const auto& box = *drive.car->GetComponent<BoxCollider>();
        const float halfWidth = 0.5f * box.Size().x - box.Center().x;  // Of the body, on the post's side.
        float hit = -1.f, time = 0.f, turned = 0.f, last = 0.f;
        drive.Launch(kmh, {overlap ? x + 0.5f * post + halfWidth - *overlap : x - box.Center().x, 0.f, -6.f});
        drive.car->OnImpactEvent.AddListener(drive.car.Get(), [&] {
            if (hit < 0.f)
                hit = time;
        });
        Glance glance;
        Held held{.gas = true};
        while (time < 1.f + settle && (hit < 0.f || time <= hit + settle)) {
            drive.Hold(held, frame);
            time += frame;
            turned += std::remainder(heading() - std::exchange(last, heading()), 360.f);
            if (hit < 0.f)
                continue;
            if (time <= hit + after + 0.5f * frame)
                glance = {drive.Kmh(), turned, drive.car->rigid->Velocity().x * 3.6f};
            glance.turned = std::max(glance.turned, std::abs(turned));
            glance.speedAfter = drive.Kmh();
            glance.yawAfter = glm::degrees(drive.car->rigid->AngularVelocity().y);
            if (counterSteers)
                held = {.gas = true, .left = turned > 10.f, .right = turned < -10.f};
        }
        return hit >= 0.f ? std::optional{glance} : std::nullopt;
    };
    for (const bool counterSteers : {false, true}) {
        for (const auto& [overlap, kmh] : {std::pair{0.1f, 150.f}, std::pair{0.2f, 125.f}, std::pair{0.3f, 100.f}}) {
            SCOPED_TRACE(testing::Message() << overlap << " m of the nose at " << kmh << " km/h"
                                            << (counterSteers ? ", caught" : ", hands off"));
            const std::optional<Glance> glance = clip(overlap, kmh, counterSteers);
            ASSERT_TRUE(glance) << "it met the post";
            EXPECT_GT(glance->speed, 0.6f * kmh) << "it kept its speed";
            EXPECT_GT(glance->heading, 5.f) << "turned away from the post";
            EXPECT_GT(glance->away, 5.f) << "pushed away from the post";
            // A jolt and a wobble, not a spin: a half-turn was the rule.
            EXPECT_LT(glance->turned, 60.f) << "it spun";
            EXPECT_GT(glance->speedAfter, 0.5f * kmh) << "it drives on";
            if (!counterSteers)
                EXPECT_LT(std::abs(glance->yawAfter), 30.f) << "it still turns " << settle << " s after";
        }
    }
    const std::optional<Glance> headOn = clip(std::nullopt, 150.f, false);
    ASSERT_TRUE(headOn) << "it met the post";
    EXPECT_LT(headOn->speed, 30.f) << "it drove on past a post met head on";
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryCarAtEveryRate,
                         testing::Combine(testing::ValuesIn(Cars), testing::Values(24, 60, 144)), [](const auto& test) {
                             return std::string{std::get<0>(test.param).name} + "_at_" +
                                    std::to_string(std::get<1>(test.param));
                         });

}  // namespace
}  // namespace Testing
