/*
 * Checks rotations, smoothing, curves and noise with plain values, without building a world.
 * Expected results are worked out by hand, or compared between two routes to the same answer, such
 * as one second cut into few or many frames. Random inputs come from a RandomSource with a fixed
 * seed, so a failure repeats on the next run.
 */
#include "engine/math/Curve.h"
#include "engine/math/Noise.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

bool Near(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    return glm::distance(a, b) < tolerance;
}

TEST(Rotation, PositiveYawTurnsRightAndPositivePitchLooksDown) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::Forward, -Axis::Up));
    // Roll takes Right to Up, pitch takes Up to Forward and yaw takes Forward to Right. Another
    // order would end on a different axis.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Axis::Right, Axis::Right)) << "roll, then pitch, then yaw";
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90.f);
}

TEST(Rotation, EulerAnglesReadBackWithinAFullTurn) {
    EXPECT_TRUE(Near(EulerAngles(Euler(-10, -20, 30)), {350, 340, 30}, 1e-2f));
    EXPECT_EQ(EulerAngles(Euler(0, 123, 0)).x, 0.f);

    RandomSource random{7};
    // At a pitch of 90 yaw and roll turn about the same axis, and 170 can be read back as another
    // triple. So the rotations are compared, not the angles.
    for (const float pitch : {-90.f, -45.f, 0.f, 89.f, 90.f, 170.f}) {
        const Quat rotation = Euler(pitch, random.Range(-360.f, 360.f), random.Range(-360.f, 360.f));
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.1f) << pitch;
    }
}

TEST(Rotation, LooksAlongAnyDirection) {
    // Up and down run along the usual up axis, and backwards is exactly opposite to Forward, so a
    // plain cross product gives no axis to turn about.
    for (const Vec3& direction : {Vec3{1, 2, 3}, Axis::Up, -Axis::Up, -Axis::Forward}) {
        EXPECT_TRUE(Near(LookRotation(direction) * Axis::Forward, Normalized(direction)));
        EXPECT_TRUE(Near(FromToRotation(Axis::Forward, direction) * Axis::Forward, Normalized(direction)));
    }
}

TEST(Math, DegenerateInputGivesNoNaN) {
    EXPECT_EQ(Normalized(Vec3{}), Vec3{});
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(Angle(Vec3{}, Axis::Up), 0.f);
    EXPECT_EQ(InverseLerp(2, 2, 5), 0.f);

    float velocity = 0.f;
    EXPECT_EQ(SmoothDamp(1.f, 5.f, velocity, 0.3f, 0.f), 1.f);
    EXPECT_EQ(SmoothDamp(1.f, 5.f, velocity, 0.f, 0.02f), 5.f);
    EXPECT_EQ(velocity, 0.f);
}

TEST(Math, SmoothingIsTheSameAtAnyFrameRateAndTakesTheShortWayRound) {
    const auto afterOneSecond = [](int frames) {
        float angle = 350.f, velocity = 0.f;
        for (int i = 0; i < frames; ++i)
            angle = SmoothDampAngle(angle, 10.f, velocity, 0.5f, 1.f / static_cast<float>(frames));
        return angle;
    };
    EXPECT_NEAR(afterOneSecond(10), afterOneSecond(200), 0.01f);
    // The short way from 350 to 10 leads up to 370, and the result isn't wrapped. Critically
    // damped at a rate of 2 / 0.5 = 4, the rest is 20 * (1 + 4) * e^-4 = 1.8 degrees.
    EXPECT_NEAR(afterOneSecond(60), 368.2f, 0.1f);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootingAndIsFlatBeyondThem) {
    // The keys are out of order on purpose, and the steep climb to 9.9 before a nearly level
    // stretch tempts a spline to swing above 10.
    const Curve curve = Curve::Smooth({{2, 10}, {0, 0}, {0.1f, 9.9f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 9.9f);
    EXPECT_EQ(curve.Evaluate(-1), 0.f);
    EXPECT_EQ(curve.Evaluate(3), 10.f);
    for (int step = 0; step < 200; ++step)
        EXPECT_LE(curve.Evaluate(static_cast<float>(step) / 100.f), 10.f);
    EXPECT_FLOAT_EQ(Curve::Linear(0, 2, 4, 10).Evaluate(1), 4.f);
}

TEST(Chance, NoiseIsContinuousAndRangesExcludeTheirEnd) {
    RandomSource random{1};
    std::set<int> drawn;
    float highest = 0.f;
    for (int i = 0; i < 2000; ++i) {
        drawn.insert(random.Range(-1, 2));
        const float x = random.Range(-50.f, 50.f), y = random.Range(-50.f, 50.f);
        EXPECT_NEAR(PerlinNoise(x, y), PerlinNoise(x + 0.01f, y - 0.01f), 0.03f);
        highest = std::max(highest, PerlinNoise(x, y));
    }
    // All three values must turn up, and 2, the end of the range, must not.
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_GT(highest, 0.8f);
}

}  // namespace
}  // namespace Engine
