/*
 * Drives touch pressure gestures, a reading filter and screen recording through a small test
 * world, and checks what comes out as events, values or exceptions. The pressure tests feed finger
 * input to a detector whose events land in a log, and a helper runs the world for some seconds and
 * hands back that log with repeats folded. The recording tests call static functions of the
 * binding, which reach whatever desktop recorder component the world holds at that moment. In both
 * halves the order counts: input settings are changed before the detector is made, and the
 * recorder must be available before recording can start.
 */
#include "app/Application.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Input.h"
#include "engine/runtime/SceneObject.h"
#include "services/ios/ForceTouch.h"
#include "services/ios/ScreenRecording.h"
#include "standins/recording/DesktopScreenRecorder.h"
#include "tests/fixtures/TestGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using Engine::Service;

struct PressureTouch : testing::Test {
    PressureTouch() { Service<Engine::Input>().touchPressureSupported = true; }

    // Made on the first call, so a test can still change the input settings after the fixture is
    // built. Events raised before the first call are not logged, which is why tests call this
    // before they press a finger.
    ForceTouch& Detector() {
        if (!detector) {
            detector = world.Instantiate("components: {ForceTouch: }").GetComponent<ForceTouch>();
            log.Watch("disabled", detector->OnForceTouchDisableEvent);
            log.Watch("start", detector->OnForceTouchStartEvent);
            // The duration is kept out of the logged text because it grows from frame to frame,
            // and the repeats could then no longer be folded into one run.
            detector->OnForceTouchInProgressEvent.AddListener(&log, [this](float ratio, float duration, bool stable) {
                log.Note(fmt::format("progress {:.2f} {}", ratio, stable ? "stable" : "moving"));
                durations.push_back(duration);
            });
            log.Watch("end", detector->OnForceTouchEndEvent);
            log.Watch("cancel", detector->OnForceTouchCancelEvent);
        }
        return *detector;
    }
    Engine::Input& Input() { return Service<Engine::Input>(); }
    /// The events of those seconds, with runs of the same one shown once and counted.
    std::vector<std::string> During(double seconds) {
        Detector();
        world.Run(seconds);
        std::vector<std::string> runs;
        int count = 0;
        for (const std::string& entry : log.Take()) {
            // A folded entry already carries its count, so equality would fail from the third
            // repeat on. Three times "progress 0.50 stable" becomes "progress 0.50 stable x2",
            // then "progress 0.50 stable x3".
            if (!runs.empty() && runs.back().starts_with(entry)) {
                runs.back() = fmt::format("{} x{}", entry, ++count);
                continue;
            }
            count = 1;
            runs.push_back(entry);
        }
        return runs;
    }

    TestWorld world{{.types = App::AllClasses()}};
    Engine::Ref<ForceTouch> detector;
    EventLog log;
    std::vector<float> durations;
};

TEST_F(PressureTouch, AFingerHeldFirmlyStartsAGestureAfterTwoSecondsAndEndsItWhenLifted) {
    Detector();
    Input().FingerDown(0, {100, 100}, 0.5f);
    world.Step(2);
    Input().FingerMove(0, {100, 100}, 0.5f);  // The gesture reads pressure from the frames after the first.
    const auto events = During(2.5);
    // Two entries mean that the gesture started once and that every later reading folded into a
    // single run with the same ratio and stability.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "start");
    EXPECT_TRUE(events[1].starts_with("progress 0.50 stable x")) << events[1];
    ASSERT_FALSE(durations.empty());
    // The first progress report must already count the two seconds of holding, with up to three
    // frames of slack for when the finger was noticed.
    EXPECT_GE(durations.front(), 2.f);
    EXPECT_LT(durations.front(), 2.f + 3 * FrameSeconds);

    Input().FingerUp(0);
    EXPECT_EQ(During(0.5), std::vector<std::string>{"end"});
}

TEST_F(PressureTouch, TheThresholdIsAShareOfTheGreatestPressureInPercent) {
    // The two pressures lie on either side of the threshold: 0.1 must stay silent and 0.25 must
    // start a gesture.
    for (const auto& [pressure, starts] : {std::pair{0.1f, false}, {0.25f, true}}) {
        SCOPED_TRACE(pressure);
        Input().FingerDown(0, {10, 10}, pressure);
        world.Step(2);
        Input().FingerMove(0, {10, 10}, pressure);
        const auto events = During(3);
        EXPECT_EQ(!events.empty() && events[0] == "start", starts);
        Input().FingerUp(0);
        // Drains the end of this gesture, so that the next pressure begins with an empty log and
        // no finger down.
        During(0.5);
    }
}

TEST_F(PressureTouch, AScreenWithoutAGreatestPressureStartsNothing) {
    Input().maximumPossiblePressure = 0.f;
    Detector();
    Input().FingerDown(0, {10, 10}, 0.9f);
    world.Step(2);
    Input().FingerMove(0, {10, 10}, 0.9f);
    // With a greatest pressure of zero there is no share to compute, so even a hard press of 0.9
    // must give neither a start nor, below, an end.
    EXPECT_THAT(During(3), testing::IsEmpty());
    Input().FingerUp(0);
    EXPECT_THAT(During(0.5), testing::IsEmpty());
}

TEST_F(PressureTouch, ASecondFingerCancelsOnceAndNothingEndsAfterwards) {
    Detector();
    Input().FingerDown(0, {100, 100}, 0.9f);
    world.Step(2);
    Input().FingerMove(0, {100, 100}, 0.9f);
    // Takes the start and progress entries out of the log, leaving the cancel to stand alone in
    // the next check.
    During(2.5);
    Input().FingerDown(1, {300, 300});
    // The first finger is still pressing at 0.9 during this second, so a lone "cancel" also shows
    // that progress stops and no new gesture starts.
    EXPECT_EQ(During(1), std::vector<std::string>{"cancel"});
    Input().FingerUp(1);
    Input().FingerUp(0);
    EXPECT_EQ(During(1), std::vector<std::string>{});
}

TEST_F(PressureTouch, ADeviceWithoutPressureSaysSoOnceAndNothingElse) {
    Input().touchPressureSupported = false;
    Detector();
    EXPECT_EQ(Detector().Value(), -1.f);
    Input().FingerDown(0, {100, 100});
    // The result is dropped on purpose: it clears what was logged so far, so the empty list below
    // also rules out a late repeat.
    During(3);
    Input().FingerUp(0);
    EXPECT_EQ(During(1), std::vector<std::string>{});

    auto& demo = world.Instantiate(R"(
components: {ForceTouch: , ForceTouchDemo: {InfoText: ./Info}}
children: {Info: {components: {Text: }}}
)");
    world.Step();
    EXPECT_EQ(Engine::FindObjectNamed("Info")->GetComponent<Engine::Text>()->text, "Not supported");
    (void)demo;
}

TEST(LowPassFloatFilter, AveragesTheLastReadings) {
    float next = 0.f;
    LowPassFloatFilter filter([&next] { return next += 1.f; }, 3);  // Starts with 1, 2, 3.
    EXPECT_FLOAT_EQ(filter.LowPassValue(), 3.f);                    // 2, 3, 4
    EXPECT_FLOAT_EQ(filter.LowPassValue(), 4.f);                    // 3, 4, 5
    LowPassFloatFilter none([&next] { return next += 1.f; }, 0);
    // Five readings were drawn above, so the next is 6. A window of zero hands that reading on as
    // it is instead of averaging over nothing.
    EXPECT_FLOAT_EQ(none.LowPassValue(), 6.f);
}

struct ScreenRecorder : testing::Test {
    TestWorld world{{.types = App::AllClasses()}};
};

TEST_F(ScreenRecorder, WithoutARecorderNothingIsAvailableAndNothingHappens) {
    using ScreenRecording::Binding;
    EXPECT_FALSE(Binding::IsAvailable() || Binding::IsRecording() || Binding::IsMicrophoneEnabled() ||
                 Binding::HaveRecordingAvailable());
    EXPECT_EQ(Binding::LastError(), "");
    EXPECT_NO_THROW(Binding::StartRecording(true));
    EXPECT_NO_THROW(Binding::StopRecording());
    EXPECT_NO_THROW(Binding::Preview());
    EXPECT_NO_THROW(Binding::Discard());

    // A recorder that is present but not marked available must behave like none at all: starting
    // is ignored without an error.
    auto& desktop = world.Instantiate("components: {DesktopScreenRecorder: }");
    EXPECT_NO_THROW(Binding::StartRecording(false));
    EXPECT_FALSE(Binding::IsRecording());
    desktop.GetComponent<Standins::DesktopScreenRecorder>()->isAvailable = true;
    Binding::StartRecording(true);
    EXPECT_TRUE(Binding::IsRecording() && Binding::IsMicrophoneEnabled());
    Binding::StopRecording();
    EXPECT_TRUE(!Binding::IsRecording() && Binding::HaveRecordingAvailable());
    Binding::Discard();
    EXPECT_FALSE(Binding::HaveRecordingAvailable());
}

TEST_F(ScreenRecorder, ARefusalIsAnErrorThatSaysWhy) {
    using ScreenRecording::Binding;
    world.Instantiate("components: {DesktopScreenRecorder: {isAvailable: true, error: The disk is full}}");
    // Caught by hand instead of with EXPECT_THROW because the message has to be compared too.
    try {
        Binding::StartRecording(false);
        ADD_FAILURE() << "a refusal passed";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The disk is full");
    }
    // The binding turns a native call's false into an exception, whichever call it was.
    EXPECT_THROW(Binding::doInternalCall([] { return false; }), std::runtime_error);
    world.Instantiate("components: {DesktopScreenRecorder: }");
    world.Step();
}

// Needs a suite name of its own, since GoogleTest does not let TEST and TEST_F share one.
TEST(ScreenRecorderWithoutError, ARefusalWithoutATextSaysSo) {
    TestWorld world{{.types = App::AllClasses()}};
    try {
        ScreenRecording::Binding::doInternalCall([] { return false; });
        ADD_FAILURE() << "a refusal passed";
    } catch (const std::runtime_error& error) {
        // Compared letter for letter, so a change of this wording has to be made here and in the
        // binding together.
        EXPECT_STREQ(error.what(), "Unkown error occurred");
    }
}

TEST_F(ScreenRecorder, TheListenerTakesOnlyAnUpperCaseYesForAvailable) {
    auto& object = world.Instantiate("components: {RozuVeviviv.ScreenRecording.Listener: }");
    // The object was instantiated without a name, so the listener must have given it this one.
    EXPECT_EQ(object.Name(), "ReplayKitListener");
    EventLog log;
    log.Watch("available", object.GetComponent<ScreenRecording::Listener>()->OnChangeAvailabilityEvent);
    auto& recorder =
        *world.Instantiate("components: {DesktopScreenRecorder: }").GetComponent<Standins::DesktopScreenRecorder>();
    recorder.ChangeAvailability(true);
    object.GetComponent<ScreenRecording::Listener>()->ScreenRecorderDidChangeAvailability("yes");
    recorder.ChangeAvailability(false);
    // The middle entry comes from the lower case "yes", which counts as not available.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"available True", "available False", "available False"}));
}

TEST_F(ScreenRecorder, ControlsAndTheDebugPanelTakeThemselvesAway) {
    auto& full = world.Instantiate("components: {RozuVeviviv.ScreenRecording.FullController: }");
    auto& share = world.Instantiate("components: {RozuVeviviv.ScreenRecording.ShareOnlyController: }");
    world.Instantiate("{name: Debug, components: {RozuVeviviv.ScreenRecording.Debuger: }}");
    // One step without any recorder in the world is enough for the two controllers to switch their
    // objects off and for the debug panel to be gone from lookup.
    world.Step();
    EXPECT_FALSE(full.IsActiveSelf());
    EXPECT_FALSE(share.IsActiveSelf());
    EXPECT_FALSE(Engine::FindObjectNamed("Debug"));
}

}  // namespace
