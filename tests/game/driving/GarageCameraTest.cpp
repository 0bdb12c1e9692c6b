/*
 * Drives the garage's camera rig through its modes in a test world and checks where the view ends
 * up. The fixture instantiates the "garage/cameras" template; a test then calls a mode change on
 * the manager, runs the world so that the glide, orbit or animation can play out, and reads
 * transforms and public fields back. A change of view shows as a new parent of `cameraParent`,
 * while the idle drift shifts the camera itself by small local offsets. Travel is therefore
 * checked tightly on `cameraParent` and more loosely on the camera.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Service.h"
#include "game/driving/garage/GarageCameraManager.h"
#include "game/driving/garage/QOR_OrbitCamera.h"
#include "tests/fixtures/GameContent.h"

namespace QOR::ZEPHON {
namespace {

using namespace Engine;

/// The garage's own rig, as the garage scene has it.
class GarageCameras : public testing::Test {
protected:
    GarageCameras()
        : rig{LoadAsset<Template>("garage/cameras")->Instantiate()}, manager{*rig.GetComponent<GarageCameraManager>()},
          camera{*manager.garageCamera}, orbit{*manager.orbitCamera} {
        world.Step();
    }

    Vec3 CameraPosition() const { return camera.GetTransform().Position(); }

    // Must stay the first member. Members are initialised in this order, so the world exists
    // before the template is instantiated, and the references below are then found one through
    // another.
    Testing::TestWorld world{Testing::GameContent()};
    SceneObject& rig;
    GarageCameraManager& manager;
    Camera& camera;
    QOR_OrbitCamera& orbit;
};

TEST_F(GarageCameras, EachScreenGlidesTheCameraToItsViewpointAndFieldOfView) {
    // A row ties a change method to the manager's own viewpoint and field of view, so the expected
    // values come from the rig and retuning it does not break the test.
    const std::tuple<void (GarageCameraManager::*)(), Ref<Transform> GarageCameraManager::*, int GarageCameraManager::*>
        screens[] = {
            {&GarageCameraManager::ChangeToPaintJobCamera, &GarageCameraManager::PaintJobPosition,
             &GarageCameraManager::PaintJobFOV},
            {&GarageCameraManager::ChangeToUpgradeCamera, &GarageCameraManager::UpgradePosition,
             &GarageCameraManager::UpgradePositionFOV},
            {&GarageCameraManager::ChangeToZoneSelectionCamera, &GarageCameraManager::ZoneSelectionPosition,
             &GarageCameraManager::ZoneSelectionFOV},
            {&GarageCameraManager::ChangeToSelectionCamera, &GarageCameraManager::SelectionPosition,
             &GarageCameraManager::SelectionFOV},
        };
    // The screens follow one another on the same rig, so after the first one a glide starts from
    // the viewpoint that the row before reached.
    for (const auto& [change, viewpoint, fov] : screens) {
        const Vec3 before = CameraPosition();
        (manager.*change)();
        // A single frame separates a glide from a cut: a camera set straight onto a viewpoint a
        // unit or more away fails the next check.
        world.Step();
        EXPECT_LT(glm::distance(CameraPosition(), before), 1.f) << "it glides, and does not jump";

        world.Run(4.);
        const Transform& target = *(manager.*viewpoint);
        EXPECT_EQ(manager.cameraParent->Parent(), &target);
        EXPECT_FALSE(manager.updatePosition);
        EXPECT_LT(glm::distance(CameraPosition(), target.Position()), 0.2f) << "within the idle drift";
        EXPECT_NEAR(camera.fieldOfView, static_cast<float>(manager.*fov), 0.5f);
        // Both vectors have unit length, so 0.99 allows about 8 degrees between the two
        // directions.
        EXPECT_GT(glm::dot(camera.GetTransform().Forward(), target.Forward()), 0.99f);
    }
}

TEST_F(GarageCameras, ANarrowerScreenSeesAsFarToEachSideAndMoreAboveAndBelow) {
    // The width that the camera sees at one metre, on each screen.
    const auto seenAcross = [&](PixelSize size) {
        Service<Window>().SetSize(size);
        manager.ChangeToUpgradeCamera();
        world.Run(4.);
        // Half the height seen at one metre, times width over height, gives half the width, which
        // is enough to compare screens. From 16:9 (1.78) to 4:3 (1.33) the tangent has to grow by
        // a third to keep this value.
        return std::tan(camera.fieldOfView * DegToRad / 2.f) * camera.Aspect();
    };
    const float framed = seenAcross({1280, 720});
    EXPECT_NEAR(camera.fieldOfView, static_cast<float>(manager.UpgradePositionFOV), 0.5f);
    EXPECT_NEAR(seenAcross({1024, 768}), framed, 0.01f);
    // Reads the field of view that the 4:3 call on the line before left behind, so the order of
    // these two checks matters.
    EXPECT_GT(camera.fieldOfView, static_cast<float>(manager.UpgradePositionFOV) + 10.f);
    // A wider screen keeps the height and sees more to the sides.
    EXPECT_GT(seenAcross({2400, 1080}), framed * 1.2f);
    // The height is back to the framed one. At 2400 by 1080 the aspect is 2.22 against 1.78, so
    // the same height shows 1.25 times the width, which clears the 1.2 asked for above.
    EXPECT_NEAR(camera.fieldOfView, static_cast<float>(manager.UpgradePositionFOV), 0.5f);
}

TEST_F(GarageCameras, ATravelDuringAnotherStartsFromWhereTheCameraIs) {
    manager.ChangeToPaintJobCamera();
    world.Run(0.3);
    // Taken from `cameraParent` and not from the camera, whose drift would blur the tight
    // comparison below.
    const Vec3 midway = manager.cameraParent->Position();
    manager.ChangeToUpgradeCamera();
    // The new parent is in place at once, before any frame runs. The world position must survive
    // that change: keeping the local one instead would throw the view across the garage.
    EXPECT_EQ(manager.cameraParent->Parent(), manager.UpgradePosition.Get());
    EXPECT_LT(glm::distance(manager.cameraParent->Position(), midway), 1e-3f);
    world.Run(4.);
    EXPECT_LT(glm::distance(manager.cameraParent->Position(), manager.UpgradePosition->Position()), 0.01f);
}

TEST_F(GarageCameras, TheOrbitTurnsOnAfterTheFingerAndKeepsItsDistanceWithinLimits) {
    manager.ChangeToOrbitCamera();
    EXPECT_TRUE(orbit.enableOrbit);
    EXPECT_EQ(manager.lastKnownPosition.Get(), &orbit.GetTransform());
    EXPECT_FALSE(manager.garageCameraIdleMovement->animationActive);
    // Checked before a frame has run, so the orbit must take over the view's place within the call
    // itself.
    EXPECT_LT(glm::distance(orbit.GetTransform().Position(), CameraPosition()), 0.2f) << "it starts from the view";
    world.Run(1.);
    EXPECT_LT(glm::distance(orbit.GetTransform().Position(), CameraPosition()), 0.05f) << "a still orbit stays put";

    Input& input = Service<Input>();
    // The press gets a frame of its own, so that the moves after it count as a drag from this
    // point. The finger then goes 6 pixels a frame to the side, 60 in all, at a constant height.
    input.FingerDown(Input::ScriptFingers, {400.f, 300.f});
    world.Step();
    for (int frame = 0; frame < 10; ++frame) {
        input.FingerMove(Input::ScriptFingers, {400.f + 6.f * static_cast<float>(frame + 1), 300.f});
        world.Step();
    }
    input.FingerUp(Input::ScriptFingers);
    world.Step(2);
    // Sampled two frames after the release, so what is measured from here on is the orbit's own
    // momentum and not the finger.
    const float released = orbit.smoothedOrbitX, speed = orbit.OrbitXOffset;
    EXPECT_GT(speed, 0.f);
    world.Step(30);
    EXPECT_GT(orbit.smoothedOrbitX, released + 10.f * speed) << "it keeps turning";
    EXPECT_LT(orbit.OrbitXOffset, speed) << "and slows";
    // The orbit turns about `demoObject`, and `possZ` is its radius: a turn must leave the orbit
    // on that sphere.
    const Vec3 toCar = orbit.GetTransform().Position() - orbit.demoObject->Position();
    EXPECT_NEAR(glm::length(toCar), orbit.possZ, 1e-3f);

    orbit.possZSmoother = 20.f;  // so that either pinch spans more than the whole range
    // The fingers start 200 pixels apart. A spread of -180 brings them to 20 apart and must end at
    // the farthest distance; 900 takes them to 1100 apart and must end at the nearest.
    for (const float spread : {-180.f, 900.f}) {
        input.FingerDown(Input::ScriptFingers, {300.f, 300.f});
        input.FingerDown(Input::ScriptFingers + 1, {500.f, 300.f});
        world.Step();
        for (int frame = 1; frame <= 60; ++frame) {
            input.FingerMove(Input::ScriptFingers + 1, {500.f + spread * static_cast<float>(frame) / 60.f, 300.f});
            world.Step();
        }
        input.FingerUp(Input::ScriptFingers);
        input.FingerUp(Input::ScriptFingers + 1);
        // Time for the smoothed distance to settle. Both fingers are up by now, so the next pass
        // begins a fresh pinch.
        world.Run(3.);
        EXPECT_NEAR(orbit.smoothedPossZ, spread < 0.f ? orbit.maxPossZ : orbit.minPossZ, 1e-4f);
        EXPECT_GE(orbit.possZ, orbit.minPossZ);
        EXPECT_LE(orbit.possZ, orbit.maxPossZ);
    }

    manager.ExitOrbitCamera();
    EXPECT_FALSE(orbit.enableOrbit);
    EXPECT_EQ(manager.cameraParent->Parent(), &orbit.GetTransform()) << "the camera stays where the orbit left it";
    EXPECT_TRUE(manager.garageCameraIdleMovement->animationActive);
}

TEST_F(GarageCameras, TheDriftMovesTheCameraByStepsAndGoesOnFromWhereItIsPut) {
    const GarageCameraIdle& drift = *manager.garageCameraIdleMovement;
    Transform& moved = camera.GetTransform();
    // The drift sits on the camera's own object, so the local position read below is the one it
    // writes.
    ASSERT_EQ(&drift.GetTransform(), &moved);
    ASSERT_GT(drift.step, 0.f);
    constexpr int frames = 600;
    int moves = 0;
    // The last place at which the transform was seen to change; comparing against it counts moves
    // and not frames.
    Vec3 placed = moved.LocalPosition();
    for (int frame = 0; frame < frames; ++frame) {
        world.Step();
        if (const Vec3 now = moved.LocalPosition(); now != placed) {
            ++moves;
            EXPECT_GE(glm::distance(now, placed), drift.step * 0.999f);
            EXPECT_LT(glm::distance(now, placed), drift.step * 2.f);
            placed = now;
        }
        // `currentPosition` runs on ahead, and the transform catches up once the gap reaches a
        // step. This holds in frames without a move too.
        EXPECT_LT(glm::distance(placed, drift.currentPosition), drift.step) << "it lags by less than a step";
        EXPECT_LE(glm::length(placed), drift.distanceLimit * 1.5f);
    }
    EXPECT_GT(moves, 10);
    // Fewer than 200 of the 600 frames may move the transform, so it rests for at least two thirds
    // of the time.
    EXPECT_LT(moves, frames / 3);

    const Vec3 put{0.05f, -0.02f, 0.f};
    // Written from outside the drift. It has to take this up as its new place; going on from its
    // old `currentPosition` would pull the camera back.
    moved.SetLocalPosition(put);
    world.Step(5);
    EXPECT_LT(glm::distance(moved.LocalPosition(), put), 0.01f) << "it drifts on from there";
    EXPECT_LT(glm::distance(drift.currentPosition, put), 0.01f);
}

TEST_F(GarageCameras, ThePurchaseCameraCirclesBehindTheCarAndZoneSelectionEndsEveryMode) {
    QorCinematicCameraBehaviour& purchase = *manager.animatedPurchaseCamera;
    ASSERT_TRUE(purchase.pivot) << "made when the template has none";
    EXPECT_EQ(purchase.pivot->GetTransform().Parent(), &purchase.GetTransform());
    // Given to the behaviour so that the "play" flag, which the manager's mode changes switch, can
    // be read back here.
    Animator& animator = purchase.GetSceneObject().AddComponent<Animator>();
    purchase.animationMachine = &animator;
    // Starts turned away, so that the heading checked after four seconds has to come from the
    // behaviour.
    purchase.GetTransform().SetEulerAngles({6.f, 40.f, 0.f});

    manager.ChangeToAnimatedPurchaseCamera();
    EXPECT_TRUE(animator.GetBool("play"));
    EXPECT_FALSE(manager.garageCameraIdleMovement->animationActive);
    EXPECT_EQ(manager.cameraParent->Parent(), &purchase.pivot->GetTransform());
    world.Run(4.);
    const Transform& car = *purchase.target;
    EXPECT_NEAR(glm::distance(purchase.GetTransform().Position(), car.Position()), 10.f, 1e-3f);
    EXPECT_NEAR(purchase.GetTransform().EulerAngles().y, car.EulerAngles().y + 180.f, 0.5f);
    EXPECT_GT(glm::dot(camera.GetTransform().Forward(), Normalized(car.Position() - CameraPosition())), 0.98f)
        << "the camera looks at the car";

    // The test ends neither mode itself: the one call to zone selection has to leave both off and
    // the idle drift on again.
    manager.ChangeToOrbitCamera();
    manager.ChangeToZoneSelectionCamera();
    EXPECT_FALSE(purchase.enableAnimation);
    EXPECT_FALSE(animator.GetBool("play"));
    EXPECT_FALSE(orbit.enableOrbit);
    EXPECT_TRUE(manager.garageCameraIdleMovement->animationActive);
    EXPECT_EQ(manager.cameraParent->Parent(), manager.ZoneSelectionPosition.Get());
}

TEST_F(GarageCameras, ANewCarIsShownTurningCloseUpWithTheCameraOnIt) {
    const Transform& car = *manager.animatedPurchaseCamera->target;
    const auto bearing = [&] {
        const Vec3 from = CameraPosition() - car.Position();
        // Degrees about the vertical, 0 when the camera stands on the car's +z side and 90 on its
        // +x side.
        return std::atan2(from.x, from.z) / DegToRad;
    };
    manager.ChangeToAnimatedPurchaseCamera();
    world.Run(3.);
    float turned = 0.f, last = bearing();
    for (int second = 0; second < 10; ++second) {
        world.Run(1.);
        EXPECT_GT(glm::dot(camera.GetTransform().Forward(), Normalized(car.Position() - CameraPosition())), 0.97f);
        const float distance = glm::distance(CameraPosition(), car.Position());
        EXPECT_GT(distance, 4.f);
        EXPECT_LT(distance, 6.f) << "near enough for the car to fill the picture";
        // `std::remainder` takes the short way round: from 179 to -179 the raw difference is -358,
        // which counts as 2 degrees. Sampling once a second therefore relies on less than half a
        // turn between samples.
        turned += std::abs(std::remainder(bearing() - last, 360.f));
        last = bearing();
    }
    EXPECT_GT(turned, 120.f) << "it goes round the car";
}

TEST_F(GarageCameras, TheDevelopmentCycleVisitsTheFourViewpointsInTurn) {
    // The selection view stands at both ends, so the fifth call proves that the cycle wraps. No
    // frames are needed in between, as `lastKnownPosition` changes within the call.
    const Ref<Transform> expected[] = {manager.SelectionPosition, manager.PaintJobPosition, manager.UpgradePosition,
                                       manager.ZoneSelectionPosition, manager.SelectionPosition};
    for (const Ref<Transform>& viewpoint : expected) {
        manager.nextCamera();
        EXPECT_EQ(manager.lastKnownPosition.Get(), viewpoint.Get());
    }
}

}  // namespace
}  // namespace QOR::ZEPHON
