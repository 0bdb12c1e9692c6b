/*
 * Checks how the player's controls become the car's steering, throttle and boost inputs, and which
 * on-screen controls show for a chosen scheme. A test sets the scheme and sensitivity in the
 * current `ZEPHONAppConfig`, feeds keys, a finger or a tilt, and then lets `TestDrive` run some
 * frames. Those frames are needed before a check, since the controls take up new settings and
 * input as the world runs.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/TouchTargets.h"
#include "engine/platform/Input.h"
#include "game/driving/controls/VCT_MobileButtons.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "tests/game/driving/car/TestDrive.h"

#include <numbers>

namespace Testing {
namespace {

using namespace Engine;
using namespace QOR::ZEPHON;

// Asks for the state in the hierarchy, so a control under a hidden parent counts as hidden too.
// The control must exist by that name, even when it is not shown.
bool Shown(std::string_view control) {
    return FindFirst<VCT_MobileButtons>()->GetTransform().Find(control)->GetSceneObject().IsActiveInHierarchy();
}

TEST(Controls, ArrowsCancelOutAndScaleWithTheSettingAndNitrousBoostsOnlyWhileHeld) {
    TestDrive drive{"pipit"};
    struct Case {
        Held held;
        float sensitivity, steer, boost;
    };
    // The arrow's full turn is scaled by the sensitivity and limited to 1: a setting of 0 still
    // gives 0.25, 0.5 gives the full 1, and 1 gives no more than that. Left is negative, and both
    // arrows together give 0. The boost is 2.5 with nitrous held and 1 without.
    for (const Case& test :
         {Case{{.left = true, .right = true}, 1.f, 0.f, 1.f}, Case{{.right = true}, 0.f, 0.25f, 1.f},
          Case{{.right = true}, 0.5f, 1.f, 1.f}, Case{{.left = true}, 1.f, -1.f, 1.f},
          Case{{.gas = true, .nitrous = true}, 0.5f, 0.f, 2.5f}, Case{{.gas = true}, 0.5f, 0.f, 1.f}}) {
        SCOPED_TRACE(testing::Message() << "sensitivity " << test.sensitivity << ", boost " << test.boost);
        ZEPHONAppConfig::Current().ControlSensitivity = test.sensitivity;
        drive.Hold(test.held, 0.5f);
        EXPECT_NEAR(drive.car->steerInput, test.steer, 1e-4f);
        EXPECT_NEAR(drive.car->boostInput, test.boost, 1e-4f);
    }
}

TEST(Controls, LeaveACarAloneThatAnotherDrives) {
    TestDrive drive{"pipit"};
    // With the flag set the keys must change nothing. The same keys work once it is cleared, which
    // shows that the flag, and not the keys, made the zeros.
    drive.car->AIController = true;
    drive.Hold({.gas = true, .right = true}, 0.5f);
    EXPECT_EQ(drive.car->gasInput, 0.f);
    EXPECT_EQ(drive.car->steerInput, 0.f);
    drive.car->AIController = false;
    drive.Hold({.gas = true, .right = true}, 0.5f);
    EXPECT_EQ(drive.car->gasInput, 1.f);
}

TEST(Controls, TheWheelTurnsWithAFingerUpToItsLockAndNotFromItsMiddle) {
    TestDrive drive{"pipit"};
    ZEPHONAppConfig::Current().ControlSensitivity = 0.5f;  // The wheel's input as it is.
    ZEPHONAppConfig::Current().Control = ControlSquema::Wheel;
    // The switch to the wheel needs a few frames to show, and the wheel's place on the screen is
    // looked up only after that.
    drive.Hold({}, 0.1f);
    EXPECT_TRUE(Shown("SteeringWheel"));
    EXPECT_FALSE(Shown("Left"));
    EXPECT_FALSE(Shown("Right"));
    EXPECT_TRUE(Shown("Brake"));

    constexpr float Lock = 140.f;  // The wheel's, in the driving controls.
    const Vec2 centre = TouchTargets().FindControl("SteeringWheel").value().bounds.Center();
    constexpr int finger = Input::ScriptFingers + 50;
    // Degrees clockwise from the top; the screen's pixels count from its bottom left.
    const auto at = [&](float pixels, float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.f;
        return centre + pixels * Vec2{std::sin(radians), std::cos(radians)};
    };
    // From the top, one step a frame, the finger this far from the middle. It is put down well away from the middle,
    // so that the drag begins.
    const auto turn = [&](float pixels, float from, float to) {
        for (float degrees = from; from < to ? degrees <= to : degrees >= to; degrees += from < to ? 10.f : -10.f) {
            Service<Input>().FingerMove(finger, at(pixels, degrees));
            drive.Hold({}, 1.f / 60.f);
        }
    };
    const auto putDown = [&] {
        Service<Input>().FingerDown(finger, at(60.f, 0.f));
        drive.Hold({}, 1.f / 60.f);
    };

    const RectTransform& rim =
        *FindFirst<VCT_MobileButtons>()->GetTransform().Find("SteeringWheel/Rim")->GetComponent<RectTransform>();
    putDown();
    turn(60.f, 0.f, 60.f);
    // The finger has gone 60 of the 140 degrees to the lock, so the input is about 0.43.
    EXPECT_NEAR(drive.car->steerInput, 60.f / Lock, 0.02f) << "a turn to the right steers right, as far as the finger";
    // The rim's top as seen from its middle. Turned 60 degrees clockwise, a point 50 above the
    // middle lies about 43 to the right and 25 up.
    const Vec2 rimTop = rim.LocalToScreen({0.f, 50.f}) - rim.LocalToScreen({});
    EXPECT_NEAR(rimTop.x, 50.f * std::sin(std::numbers::pi_v<float> / 3.f), 2.f) << "the picture turns with the finger";
    EXPECT_GT(rimTop.y, 0.f);
    turn(60.f, 60.f, 330.f);
    EXPECT_EQ(drive.car->steerInput, 1.f);
    // Coming back 60 degrees from the lock at 140 leaves 80, an input of about 0.57. Had the wheel
    // wound on to 330 with the finger, it would now stand at 270 and still steer fully.
    turn(60.f, 330.f, 270.f);
    EXPECT_NEAR(drive.car->steerInput, (Lock - 60.f) / Lock, 0.02f) << "it stops at its lock and does not wind on";
    Service<Input>().FingerUp(finger);
    drive.Hold({}, 0.5f);
    EXPECT_EQ(drive.car->steerInput, 0.f) << "let go, it returns to the middle";

    putDown();
    // The finger goes down 60 pixels out and then circles only 2 pixels from the middle, where a
    // tiny movement is a large angle. That must not steer.
    turn(2.f, 0.f, 330.f);
    EXPECT_EQ(drive.car->steerInput, 0.f) << "circling the middle does not turn it";
    Service<Input>().FingerUp(finger);
}

TEST(Controls, TiltSteersAndTheBrakeMovesToTheOtherThumb) {
    TestDrive drive{"pipit"};
    ZEPHONAppConfig::Current().ControlSensitivity = 0.5f;
    ZEPHONAppConfig::Current().Control = ControlSquema::Acelerometer;
    Service<Input>().SetAcceleration({-0.4f, 0.f, 0.f});
    drive.Hold({}, 0.1f);
    // At a sensitivity of 0.5 the sideways tilt comes through unscaled, sign included.
    EXPECT_NEAR(drive.car->steerInput, -0.4f, 1e-4f);
    EXPECT_TRUE(Shown("TiltBrake"));
    EXPECT_FALSE(Shown("Brake"));
    EXPECT_FALSE(Shown("SteeringWheel"));

    // A higher sensitivity raises the tilt of 0.8 beyond full steering, and the input must stop at
    // exactly 1.
    ZEPHONAppConfig::Current().ControlSensitivity = 1.f;
    Service<Input>().SetAcceleration({0.8f, 0.f, 0.f});
    drive.Hold({}, 0.1f);
    EXPECT_EQ(drive.car->steerInput, 1.f);

    // The tilt of 0.8 is still set, so a steering input of 0 shows that this scheme ignores it.
    ZEPHONAppConfig::Current().Control = ControlSquema::Arrow;
    drive.Hold({}, 0.1f);
    EXPECT_EQ(drive.car->steerInput, 0.f) << "the arrows take no notice of the tilt";
    EXPECT_TRUE(Shown("Left"));
    EXPECT_TRUE(Shown("Brake"));
    EXPECT_FALSE(Shown("TiltBrake"));
    Service<Input>().SetAcceleration({});
}

}  // namespace
}  // namespace Testing
