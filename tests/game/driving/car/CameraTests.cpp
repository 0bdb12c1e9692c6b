#include "engine/math/RandomSource.h"
#include "engine/render/Camera.h"
#include "game/driving/camera/VCT_Camera.h"
#include "tests/game/driving/car/TestDrive.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace QOR::ZEPHON;

/// How far the eye strays, in the car's own frame, from the line between where it was a frame before and a frame
/// after: a frame that the camera gets wrong shows as a jolt, while a smooth chase, however it swings, stays near.
float LargestJolt(bool varyingFrames) {
    TestDrive drive{"pipit"};
    VCT_Camera& rig = *drive.world.Instantiate("from: driving/camera").GetComponent<VCT_Camera>();
    rig.SetPlayerCar(drive.car->GetTransform());
    drive.Hold({.gas = true}, 3.f);
    drive.Hold({.gas = true, .left = true}, 0.5f);

    RandomSource random{7};
    std::vector<std::pair<double, Vec3>> eye;
    for (double time = 0.; time < 4.;) {
        const double frame = varyingFrames ? random.Range(1.f / 90.f, 1.f / 25.f) : 1. / 60.;
        drive.world.GetRuntime().Step(frame);
        time += frame;
        eye.emplace_back(time, drive.car->GetTransform().InverseTransformPoint(rig.cam->GetTransform().Position()));
        EXPECT_LT(eye.back().second.z, -3.f) << "it stays behind the car";
    }
    float largest = 0.f;
    for (std::size_t i = 1; i + 1 < eye.size(); ++i) {
        const auto& [before, from] = eye[i - 1];
        const auto& [after, to] = eye[i + 1];
        const Vec3 between = Lerp(from, to, float((eye[i].first - before) / (after - before)));
        largest = std::max(largest, glm::distance(eye[i].second, between));
    }
    return largest;
}

TEST(ChaseCamera, FollowsABendSmoothlyWhetherFramesComeEvenlyOrNot) {
    const float even = LargestJolt(false), uneven = LargestJolt(true);
    EXPECT_LT(even, 0.025f);
    EXPECT_LT(uneven, 0.03f);
}

}  // namespace
}  // namespace Testing
