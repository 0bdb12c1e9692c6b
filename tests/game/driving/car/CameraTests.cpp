/*
 * Tests the driving cameras and the minimap behind a simulated car. A test builds a `TestDrive`,
 * instantiates the rig or the map in its world, hands it the car and drives, then reads positions
 * and public fields. The rig must be given the car through `SetPlayerCar` before its views mean
 * anything, and is given it again when the scene's or the car's mounts have changed. Where
 * smoothness or pace matters, the same drive is repeated with different frame lengths.
 */
#include "engine/math/RandomSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "game/driving/camera/CameraMounts.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/minimap/FollowMinimapTarget.h"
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
    // Brings the car up to speed and into the bend before sampling, so that pulling away does not
    // count as a jolt.
    drive.Hold({.gas = true}, 3.f);
    drive.Hold({.gas = true, .left = true}, 0.5f);

    // A fixed seed gives the same uneven frames on each run, between 11 and 40 ms long.
    RandomSource random{7};
    std::vector<std::pair<double, Vec3>> eye;
    for (double time = 0.; time < 4.;) {
        const double frame = varyingFrames ? random.Range(1.f / 90.f, 1.f / 25.f) : 1. / 60.;
        drive.world.GetRuntime().Step(frame);
        time += frame;
        // Taken in the car's frame, where the car's own travel drops out and what is left is the
        // camera's movement about it.
        eye.emplace_back(time, drive.car->GetTransform().InverseTransformPoint(rig.cam->GetTransform().Position()));
        EXPECT_LT(eye.back().second.z, -3.f) << "it stays behind the car";
    }
    float largest = 0.f;
    // The first and last samples lack a neighbour and are skipped. Writing `i + 1 <` keeps the
    // unsigned sum from wrapping, and fewer than three samples give 0.
    for (std::size_t i = 1; i + 1 < eye.size(); ++i) {
        const auto& [before, from] = eye[i - 1];
        const auto& [after, to] = eye[i + 1];
        // Weighted by time, since uneven frames do not put the middle sample half way: after 10 ms
        // of a 40 ms gap it belongs at a quarter.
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

// The harder the crash, the harder and the longer the view shakes.
TEST(ChaseCamera, ShakesAsHardAsTheCarHits) {
    const auto shake = [](float kmh) {
        TestDrive drive{"stingfly"};
        VCT_Camera& rig = *drive.world.Instantiate("from: driving/camera").GetComponent<VCT_Camera>();
        rig.SetPlayerCar(drive.car->GetTransform());
        int impacts = 0;
        drive.car->OnImpactEvent.AddListener(drive.car.Get(), [&] { ++impacts; });
        drive.Launch(kmh, {-1100.f, 0.f, -6.f});
        // Waits at most 2 s for the first impact, so that the shake is read as that impact left it
        // and before it fades.
        drive.Hold({.gas = true}, 2.f, [&] { return impacts > 0; });
        return std::pair{rig.shakeIntensity, rig.shakeDuration};
    };
    const auto [softly, briefly] = shake(25.f);
    const auto [hard, long_] = shake(120.f);
    EXPECT_GT(softly, 0.f);
    EXPECT_GT(hard, 2.f * softly);
    EXPECT_GT(long_, 2.f * briefly);
}

/// The modes that one press after another of the camera button shows, from the chase view round to it again.
std::vector<CameraMode> CameraCycle(VCT_Camera& rig) {
    std::vector<CameraMode> seen;
    // The press comes before the test because the rig normally starts in TPS, where a plain
    // `while` would end at once. The limit of 20 stops a cycle that never returns to TPS.
    do {
        rig.ChangeCamera();
        seen.push_back(rig.cameraMode);
    } while (rig.cameraMode != CameraMode::TPS && seen.size() < 20);
    return seen;
}

TEST(CameraCycle, SkipsEveryViewWhoseMountIsMissingAndMountsTheOthers) {
    TestDrive drive{"pipit"};
    VCT_Camera& rig = *drive.world.Instantiate("from: driving/camera").GetComponent<VCT_Camera>();
    // Both modes are allowed, so a missing mount is the one reason left for them to be skipped.
    rig.useFixedCameraMode = rig.useCinematicCameraMode = true;
    rig.SetPlayerCar(drive.car->GetTransform());
    drive.world.GetRuntime().Step(1. / 60.);
    EXPECT_EQ(CameraCycle(rig), (std::vector{CameraMode::FPS, CameraMode::WHEEL, CameraMode::COCKPIT, CameraMode::TPS}))
        << "the scene has neither a fixed nor a cinematic camera";

    // A cinematic camera that lacks the crane's end is no mount either; once it has one, the view hangs there.
    auto& crane = drive.world.Instantiate("name: Crane").AddComponent<VCT_CinematicCamera>();
    // Hands over the car again now that the scene holds a crane. The pivot set further down needs
    // no such call: the rig has to notice it when the button is next pressed.
    rig.SetPlayerCar(drive.car->GetTransform());
    EXPECT_EQ(CameraCycle(rig),
              (std::vector{CameraMode::FPS, CameraMode::WHEEL, CameraMode::COCKPIT, CameraMode::TPS}));
    crane.pivot = drive.world.Instantiate("name: End").GetTransform();
    crane.pivot->SetParent(&crane.GetTransform());
    EXPECT_EQ(CameraCycle(rig), (std::vector{CameraMode::FPS, CameraMode::WHEEL, CameraMode::CINEMATIC,
                                             CameraMode::COCKPIT, CameraMode::TPS}));
    rig.ChangeCamera(CameraMode::CINEMATIC);
    EXPECT_EQ(rig.GetTransform().Parent(), crane.pivot.Get());
    drive.world.GetRuntime().Step(1. / 60.);
    EXPECT_EQ(crane.player, rig.playerCarPivot) << "the crane follows the car";

    // A car without a cockpit leaves that view out, and a rig that was in it goes back to the chase.
    rig.ChangeCamera(CameraMode::TPS);
    // Inactive children are included, as a cockpit mount that is switched off would otherwise
    // survive.
    for (const auto& cockpit : drive.car->GetComponentsInChildren<VCT_CockpitCamera>(Inactive::Include))
        Destroy(cockpit->GetSceneObject());
    drive.world.GetRuntime().Step(1. / 60.);
    // Written directly and not through `ChangeCamera`, to put the rig in a view whose mount is
    // gone. `SetPlayerCar` must then fall back by itself.
    rig.cameraMode = CameraMode::COCKPIT;
    rig.SetPlayerCar(drive.car->GetTransform());
    EXPECT_EQ(rig.cameraMode, CameraMode::TPS);
    EXPECT_EQ(CameraCycle(rig),
              (std::vector{CameraMode::FPS, CameraMode::WHEEL, CameraMode::CINEMATIC, CameraMode::TPS}));
}

TEST(ChaseCamera, DrawsSmallPropsAndTrafficOnlyNearAndTheWorldToTheHorizon) {
    TestDrive drive{"pipit"};
    VCT_Camera& rig = *drive.world.Instantiate("from: driving/camera").GetComponent<VCT_Camera>();
    rig.SetPlayerCar(drive.car->GetTransform());
    drive.world.GetRuntime().Step(1. / 60.);
    // The mounted camera wakes when a view from the car first needs it.
    rig.ChangeCamera(CameraMode::FPS);
    drive.world.GetRuntime().Step(1. / 60.);
    for (const auto& camera : {rig.cam, rig.camFixed}) {
        // At the origin and unrotated, the camera looks along +z, so the metres passed to `seesAt`
        // are plain distances ahead.
        camera->GetTransform().SetPositionAndRotation({}, {});
        const View view{*camera, 16.f / 9.f};
        // Tests a small box on the given layer. The pairs below bracket the cut-offs: props vanish
        // somewhere between 150 and 300 m, traffic between 400 and 600 m, and the default layer
        // still shows at 1200 m.
        const auto seesAt = [&](std::string_view layer, float metres) {
            return view.Sees(LayerNamed(layer), Bounds::Around({0.f, 0.f, metres}, Vec3{1.f}));
        };
        EXPECT_TRUE(seesAt("Props", 150.f));
        EXPECT_FALSE(seesAt("Props", 300.f));
        EXPECT_TRUE(seesAt("Traffic Cars", 400.f));
        EXPECT_FALSE(seesAt("Traffic Cars", 600.f));
        EXPECT_TRUE(seesAt("Default", 1200.f));
    }
}

TEST(Minimap, FollowsTheCarAndWidensWithItsSpeedAndJumpsWhereItWasPut) {
    TestDrive drive{"pipit"};
    SceneObject& minimap = drive.world.Instantiate(R"(
components: {FollowMinimapTarget: {Camera: ./Camera, TargetBlip: ./Arrow}}
children:
  Camera: {position: [0, 100, 0], components: {Camera: {orthographic: true, orthographicSize: 80}}}
  Arrow: {position: [0, 50, 0]}
)");
    auto& follow = *minimap.GetComponent<FollowMinimapTarget>();
    follow.Target = drive.car->GetTransform();
    drive.Hold({}, 0.1f);
    drive.car->GetTransform().SetPosition({200.f, 0.5f, 300.f});
    // One frame after a move of about 360 m, being within half a metre can only come from a jump;
    // trailing smoothly would leave the map far behind.
    drive.Hold({}, 1.f / 60.f);
    EXPECT_LT(glm::distance(minimap.GetTransform().Position(), drive.Position()), 0.5f)
        << "the car was put somewhere else, which the map shows at once";
    const Vec3 arrow = follow.TargetBlip->Position();
    EXPECT_NEAR(arrow.x, drive.Position().x, 0.01f);
    EXPECT_NEAR(arrow.z, drive.Position().z, 0.01f);

    drive.Launch(drive.car->maxspeed * 0.5f, {200.f, 0.f, 300.f});
    EXPECT_NEAR(follow.Camera->orthographicSize, 80.f * 1.025f, 0.3f) << "at half its top speed";
    // Km/h divided by 3.6 is metres per second, so the allowance grows with speed: at 90 km/h the
    // map may trail by 25 m.
    EXPECT_LT(glm::distance(minimap.GetTransform().Position(), drive.Position()), drive.Kmh() / 3.6f)
        << "it trails by less than a second's drive";

    // Without its camera it still follows, and without a target it stays.
    follow.Camera = nullptr;
    drive.Hold({}, 0.5f);
    EXPECT_LT(glm::distance(minimap.GetTransform().Position(), drive.Position()), drive.Kmh() / 3.6f);
    follow.Target = nullptr;
    const Vec3 stays = minimap.GetTransform().Position();
    drive.Hold({}, 0.5f);
    // Compared exactly, as a map without a target must not creep at all.
    EXPECT_EQ(minimap.GetTransform().Position(), stays);
}

TEST(ChaseCamera, RisesOverAVanThatStopsBehindAsFastAtAnyFrameRateAndComesDownOnceItGoes) {
    for (const int framesPerSecond : {24, 60, 144}) {
        SCOPED_TRACE(framesPerSecond);
        TestDrive drive{"pipit", framesPerSecond};
        VCT_Camera& rig = *drive.world.Instantiate("from: driving/camera").GetComponent<VCT_Camera>();
        rig.SetPlayerCar(drive.car->GetTransform());
        drive.Hold({}, 1.f);
        // Measured from the car's pivot, so that the car settling on its springs is not taken for
        // the camera rising.
        const auto eye = [&] { return rig.cam->GetTransform().Position() - rig.playerCarPivot->Position(); };
        const float rest = eye().y;

        // A van's body, stopped with its bonnet 1 m behind the car's tail, where the chase view stands.
        SceneObject& van = drive.world.Instantiate(
            "{layer: Traffic Cars, position: [0, 1.3, -6], components: {BoxCollider: {size: [2.2, 2.6, 5]}}}");
        // The van's box reaches from the ground to 2.6 m and from 3.5 to 8.5 m behind the origin.
        // A quarter of a second catches the view in mid-rise: 6 frames at 24 per second, 36 at
        // 144. A rise of a fixed amount per frame would differ sixfold between them, yet all must
        // reach about 0.6.
        drive.Hold({}, 0.25f);
        const float risen = rig.wantedHeightAdjustment;
        drive.Hold({}, 2.f);
        EXPECT_GT(eye().y - rest, 2.f) << "over the van's roof";
        // Looks for traffic alone, so the player's car or the road cannot fail the check.
        EXPECT_FALSE(Physics::Linecast(rig.playerCarPivot->Position(), rig.cam->GetTransform().Position(),
                                       LayerMask::Named({"Traffic Cars"})))
            << "nothing stands between the view and the car";
        EXPECT_NEAR(risen, 0.6f, 0.05f) << "it rises at the same pace at every frame rate";

        Destroy(van);
        // With the van gone, the raised height has to run down to the value measured before it
        // came.
        drive.Hold({}, 3.f);
        EXPECT_NEAR(eye().y, rest, 0.05f) << "back down behind the car";
    }
}

}  // namespace
}  // namespace Testing
