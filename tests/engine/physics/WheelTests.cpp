#include "tests/engine/physics/PhysicsFixture.h"

namespace Testing {
namespace {

using namespace Engine;

TEST(Wheel, ABrakedCarStaysPut) {
    struct Case {
        const char* name;
        Vec3 tilt;
        float brakes;
    };
    for (const Case& c : {Case{"flat, unbraked", {}, 0.f}, Case{"nose down", {15, 0, 0}, 2000.f},
                          Case{"across the slope", {0, 0, 15}, 2000.f}}) {
        TestWorld world;
        const Quat slope = Euler(c.tilt);
        AddBlock(slope * Vec3{0, -1, 0}, {100, 2, 100}, slope);
        PlainCar car{{}, slope};
        car.SetBrakes(c.brakes);
        Simulate(3.f);
        const Vec3 settled = car.Position();
        Simulate(30.f);
        EXPECT_LT(glm::distance(car.Position(), settled), 0.001f) << c.name;
        EXPECT_LT(glm::length(settled), 0.05f) << c.name;
        EXPECT_TRUE(car.IsOnItsWheels()) << c.name;
    }
}

TEST(Wheel, RunsStraightTo260BrakesAndReverses) {
    TestWorld world;
    AddGround();
    PlainCar car{{0, 0, -3000}};
    car.SetMotor(1000.f);
    for (int step = 0; step < 2000 && car.Kmh() < 260.f; ++step)
        Simulate(0.02f);
    EXPECT_GE(car.Kmh(), 260.f);
    EXPECT_NEAR(car.Position().x, 0.f, 0.5f);
    EXPECT_GT(car.wheels[2]->GroundHit().forwardSlip, 0.02f);
    EXPECT_NEAR(car.wheels[0]->Rpm(), car.Kmh() / 3.6f / 0.34f * 60.f / (2.f * Pi), 100.f);

    car.SetMotor(0.f);
    car.SetBrakes(3000.f);
    Simulate(1.f);
    EXPECT_FLOAT_EQ(car.wheels[0]->GroundHit().forwardSlip, -1.f);
    Simulate(10.f);
    EXPECT_LT(car.Kmh(), 0.01f);

    car.SetBrakes(0.f);
    car.SetMotor(-500.f);
    Simulate(3.f);
    EXPECT_LT(car.body.LocalVelocity().z, -4.f);
    EXPECT_LT(car.wheels[0]->Rpm(), 0.f);
}

TEST(Wheel, CornersTheWayItIsSteeredWithTheTyresSlidingOutwards) {
    for (const float side : {1.f, -1.f}) {
        TestWorld world;
        AddGround();
        PlainCar car;
        car.Launch(60.f);
        car.SetSteering(5.f * side);
        Simulate(2.f);
        EXPECT_GT(car.Position().x * side, 5.f);
        EXPECT_GT(car.body.AngularVelocity().y * side, 0.3f);
        for (const WheelCollider* wheel : car.wheels)
            EXPECT_LT(wheel->GroundHit().sidewaysSlip * side, -0.02f);
        const Vec3 axle = car.wheels[0]->WorldPose().rotation * Axis::Right;
        EXPECT_NEAR(SignedAngle(car.transform.Right(), axle, Axis::Up), 5.f * side, 0.1f);
        EXPECT_NEAR(car.wheels[0]->WorldPose().position.y, 0.34f, 0.01f);
    }
}

// Steered past what its tyres can hold, a car scrubs off speed when it coasts, and the grip that holds it in the bend
// is not there to drive it: the motor that speeds it up along a straight cannot hold its speed in the bend.
TEST(Wheel, ATyreAtItsLimitScrubsAndHasLittleLeftToDrive) {
    const auto change = [](float steering, float motor) {
        TestWorld world;
        AddGround();
        PlainCar car;
        car.Launch(80.f);
        car.SetSteering(steering);
        car.SetMotor(motor);
        Simulate(2.f);
        return car.Kmh() - 80.f;
    };
    const float coasting = change(0.f, 0.f), scrubbing = change(20.f, 0.f);
    const float pulling = change(0.f, 600.f), cornering = change(20.f, 600.f);
    EXPECT_LT(scrubbing, coasting - 10.f);
    EXPECT_GT(pulling, 10.f);
    EXPECT_LT(cornering, -5.f);
}

// A tyre scrubs where it is twisted, most at the peak of its grip, and so a motor that pulls along a straight cannot
// hold the speed in a bend taken at that peak. Steered far beyond it, the tread slides and the twist's scrub fades:
// what is lost there comes from the sideways force leaning back, and is not much more than at the peak.
TEST(Wheel, ScrubsAtThePeakOfItsGripAndLittleMoreBeyond) {
    const auto change = [](float steering, float motor) {
        TestWorld world;
        AddGround();
        PlainCar car;
        car.Launch(100.f);
        car.SetSteering(steering);
        car.SetMotor(motor);
        Simulate(2.f);
        return car.Kmh() - 100.f;
    };
    EXPECT_GT(change(0.f, 700.f), 10.f);
    const float farBeyond = change(20.f, 0.f);
    for (const float atThePeak : {4.f, 6.f, 8.f}) {
        SCOPED_TRACE(atThePeak);
        EXPECT_LT(change(atThePeak, 700.f), -10.f);
        const float coasting = change(atThePeak, 0.f);
        EXPECT_LT(coasting, -25.f);
        EXPECT_GT(farBeyond, coasting - 8.f);
    }
}

TEST(Wheel, TakesAKerbAtSixty) {
    TestWorld world;
    AddGround();
    AddBlock({0, 0, 120}, {20, 0.3f, 200});
    PlainCar car;
    car.Launch(62.f);
    float highest = 0.f;
    Simulate(4.f, [&] { highest = std::max(highest, car.Position().y); });
    EXPECT_LT(highest, 0.3f);
    EXPECT_NEAR(car.Position().y, 0.15f, 0.01f);
    EXPECT_GT(car.Kmh(), 50.f);
    EXPECT_TRUE(car.IsOnItsWheels());
}

TEST(Wheel, FeelsNoSeamsInAMeshOrAHeightField) {
    for (const bool heightField : {false, true}) {
        TestWorld world;
        if (heightField) {
            SceneObject& terrain = SceneObject::Create("Terrain");
            terrain.GetTransform().SetPosition({-10, 0, -10});
            terrain.AddComponent<HeightFieldCollider>().SetHeights(std::vector(11 * 150, 0.f), 11, 2.f);
        } else {
            MeshScenery{}.Sheet({-10, 0, -10}, {2, 0, 0}, {0, 0, 2}, {10, 150}).Add();
        }
        PlainCar car{{0.8f, 0, 0}};  // The left wheels run exactly along a seam.
        car.Launch(120.f);
        Simulate(2.f);
        Simulate(5.f, [&] {
            ASSERT_TRUE(car.IsOnItsWheels());
            ASSERT_NEAR(car.body.Velocity().y, 0.f, 0.005f);
        });
    }
}

TEST(Wheel, LandsAJumpAndReportsNothingInTheAir) {
    TestWorld world;
    AddGround();
    AddBlock({0, 0.8f, 30}, {8, 1, 14}, Euler(-12, 0, 0));
    PlainCar car;
    car.Launch(90.f);
    Simulate(2.f);
    ASSERT_GT(car.Position().y, 2.f);
    const WheelHit hit = car.wheels[0]->GroundHit();
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.point + hit.normal + hit.forwardSlip + hit.sidewaysSlip, Vec3{});
    Simulate(4.f);
    EXPECT_TRUE(car.IsOnItsWheels());
    EXPECT_GT(car.Kmh(), 60.f);
}

TEST(Wheel, SurvivesAFallOfAHundredMetres) {
    for (const Vec3& attitude : {Vec3{}, Vec3{90, 0, 0}, Vec3{0, 0, 180}, Vec3{30, 20, 50}}) {
        TestWorld world;
        MeshScenery{}.Sheet({-100, 0, -100}, {10, 0, 0}, {0, 0, 10}, {20, 20}).Add();
        PlainCar car{{0, 100, 0}, Euler(attitude)};
        Simulate(12.f, [&] { ASSERT_GT(car.transform.TransformPoint({0, 0.8f, 0}).y, 0.f); });
        EXPECT_LT(car.Position().y, 2.5f);
    }
}

/// A wall 0.3 m thick whose near face is the plane z = 0.
void AddWall(bool ofTriangles) {
    if (!ofTriangles) {
        AddBlock({0, 2, 0.15f}, {400, 4, 0.3f});
        return;
    }
    MeshScenery{}
        .Sheet({-200, 0, 0}, {4, 0, 0}, {0, 4, 0}, {100, 1})
        .Sheet({-200, 0, 0.3f}, {4, 0, 0}, {0, 4, 0}, {100, 1})
        .Sheet({-200, 4, 0}, {4, 0, 0}, {0, 0, 0.3f}, {100, 1})
        .Add();
}

TEST(Crash, NeverPassesThroughAWallNorFlies) {
    for (const bool ofTriangles : {false, true}) {
        TestWorld world;
        AddGround();
        AddWall(ofTriangles);
        for (int run = 0; run < 150; ++run) {
            // Every angle of approach and every phase of the step; every third car arrives in a spin.
            const float approach = static_cast<float>(run) * 0.58f;
            const float heading = run % 3 == 2 ? static_cast<float>(run) * 37.f : approach;
            PlainCar car{{-150, 0, -3.f - static_cast<float>(run % 7) * 0.21f}, Euler(0, heading, 0)};
            car.body.SetVelocity(Euler(0, approach, 0) * Vec3{0, 0, 260.f / 3.6f});
            Simulate(2.f, [&] {
                ASSERT_LT(car.Position().z, 0.f) << "run " << run;
                ASSERT_LT(car.Position().y, 2.f) << "run " << run;
            });
            car.transform.GetSceneObject().SetActive(false);
        }
    }
}

// Steered into a wall, a car scrapes along it: the body rubs the wall as hard as the wall's surface, so that it loses
// speed that it keeps on open road, and under throttle gains far less than there.
TEST(Crash, ScrapesAlongAWallItGrazesAndBacksAwayFromOne) {
    for (const bool ofTriangles : {false, true}) {
        for (const float motor : {0.f, 1000.f}) {
            SCOPED_TRACE(testing::Message() << (ofTriangles ? "triangles, " : "box, ") << "motor " << motor);
            TestWorld world;
            AddGround();
            AddWall(ofTriangles);
            PlainCar grazing{{-150, 0, -2}, Euler(0, 82, 0)};
            grazing.Launch(120.f);
            grazing.SetSteering(-2.f);
            grazing.SetMotor(motor);
            PlainCar open{{-150, 0, -60}, Euler(0, 82, 0)};
            open.Launch(120.f);
            open.SetMotor(motor);
            PlainCar headOn{{150, 0, -10}};
            headOn.Launch(100.f);
            Simulate(4.f);
            EXPECT_GT(grazing.Position().z, -1.5f) << "it stays against the wall";
            EXPECT_GT(grazing.Kmh(), 50.f) << "it slides on along the wall";
            if (motor == 0.f)
                EXPECT_LT(grazing.Kmh(), open.Kmh() - 15.f) << "the wall takes speed";
            else
                EXPECT_LT(grazing.Kmh() - 120.f, 0.5f * (open.Kmh() - 120.f)) << "the wall holds it back";

            headOn.SetMotor(-500.f);
            Simulate(3.f);
            EXPECT_LT(headOn.Position().z, -8.f);
        }
    }
}

/// A post of triangles, as the scenery's trunks are, 0.7 m square and turned by `yaw` degrees, standing at z = 0.5.
void AddPost(float yaw, float x) {
    const Vec3 centre{x, 0, 0.5f};
    const auto corner = [&](int k) {
        return centre + Euler(0, yaw + 45.f + 90.f * static_cast<float>(k), 0) * Vec3{0, 0, 0.5f};
    };
    MeshScenery post;
    for (int k = 0; k < 4; ++k)
        post.Sheet(corner(k), corner(k + 1) - corner(k), {0, 4, 0}, {1, 1});
    post.Add();
}

// Whatever the angle, the impact ends in the step that meets the post or the next: the speed is where the car goes,
// so the distance read from it is the distance driven, even with the throttle held against the post.
TEST(Crash, AnImpactEndsAtOnceAndTheSpeedFollowsTheCar) {
    for (const float yaw : {0.f, 17.f, 34.f, 51.f}) {
        for (const float x : {0.f, 0.4f, 0.8f}) {
            SCOPED_TRACE(testing::Message() << "post turned " << yaw << " degrees, " << x << " m aside");
            TestWorld world;
            AddGround();
            AddPost(yaw, x);
            PlainCar car{{0, 0, -30}};
            car.Launch(160.f);
            car.SetMotor(1500.f);
            float odometer = 0.f, driven = 0.f, fastestAfterImpact = 0.f;
            int stepsSinceImpact = -1;
            Vec3 last = car.Position();
            Simulate(4.f, [&] {
                const Vec3 now = car.Position();
                driven += glm::distance(now, std::exchange(last, now));
                odometer += car.Kmh() / 3.6f * Time::FixedDeltaTime;
                if (stepsSinceImpact < 0 && car.Kmh() < 120.f)
                    stepsSinceImpact = 0;
                else if (stepsSinceImpact >= 0 && ++stepsSinceImpact > 2)
                    fastestAfterImpact = std::max(fastestAfterImpact, car.Kmh());
            });
            EXPECT_NEAR(odometer, driven, 0.03f * driven + 1.f);
            if (x < 0.5f) {
                EXPECT_GE(stepsSinceImpact, 0) << "it hit the post";
                EXPECT_LT(fastestAfterImpact, 40.f);
                EXPECT_TRUE(car.Position().z < 0.f || std::abs(car.Position().x - x) > 1.f)
                    << "it stopped or went round, not through: " << car.Position().x << ", " << car.Position().z;
            }
        }
    }
}

TEST(Crash, TwoCarsCollideAndPart) {
    for (const float angle : {180.f, 90.f, 150.f}) {
        TestWorld world;
        AddGround();
        PlainCar first{{0, 0, -15}};
        PlainCar second{Euler(0, angle, 0) * Vec3{0, 0, -17}, Euler(0, angle, 0)};
        first.Launch(100.f);
        second.Launch(100.f);
        Simulate(1.f);
        EXPECT_GT(glm::distance(first.body.Velocity() * 3.6f, Vec3{0, 0, 100}), 20.f) << angle;
        first.SetBrakes(3000.f);
        second.SetBrakes(3000.f);
        Simulate(6.f);
        ASSERT_TRUE(first.IsOnItsWheels() && second.IsOnItsWheels()) << angle;

        const Vec3 gap = second.Position() - first.Position();
        first.SetBrakes(0.f);
        first.SetMotor(glm::dot(gap, first.transform.Forward()) > 0.f ? -600.f : 600.f);
        const Vec3 left = second.Position();
        Simulate(3.f);
        EXPECT_GT(glm::distance(first.Position(), second.Position()), glm::length(gap) + 3.f) << angle;
        EXPECT_LT(glm::distance(second.Position(), left), 0.3f) << angle;
    }
}

}  // namespace
}  // namespace Testing
