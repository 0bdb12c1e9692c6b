#include "tests/game/driving/car/TestDrive.h"

namespace Testing {
namespace {

using namespace Engine;

struct CarCase {
    const char* name;
    float quickest, slowest;  ///< Its class's seconds from 0 to 100 km/h, without upgrades.
};

// Hypercars, then sports cars, then the classics and the light ones, then the off-roaders. The two electric cars have
// nothing in common but their motor.
constexpr CarCase Cars[]{
    {"aurex", 3.f, 4.4f},    {"solenne", 3.f, 4.4f},   {"falcata", 3.f, 4.4f}, {"ionara", 3.f, 4.4f},
    {"tessark", 4.4f, 5.5f}, {"stingfly", 4.4f, 5.5f}, {"veldra", 4.4f, 5.5f}, {"rumbler", 5.5f, 7.f},
    {"marlowe", 5.5f, 7.f},  {"amplet", 5.5f, 7.f},    {"wisp", 6.f, 8.f},     {"pipit", 6.f, 8.f},
    {"dunelark", 6.f, 9.f},  {"tuskar", 6.f, 9.f},     {"crag", 6.f, 9.f},     {"bastion", 6.f, 9.f},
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
        EXPECT_GT(drive.HandbrakeSlide(), 25.f);
        EXPECT_LT(drive.SlideAngle(), 5.f) << "it comes out of the slide";
        ExpectNeitherSpinsNorRolls(drive);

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

}  // namespace
}  // namespace Testing
