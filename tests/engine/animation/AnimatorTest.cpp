/*
 * Plays small clips on a probe object and checks the fields they drive, the events they raise and
 * the states they lead to. Each test describes its controller as text, which Make turns into an
 * object with an Animator, a Probe and a child named Lid. Time then moves either by direct calls
 * to Update, where exact frame lengths matter, or by running the test world, where the order
 * within a frame matters. The probe writes down what it hears as letters, so one string shows both
 * the number and the order of events.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Register.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Probe : public Component {
public:
    // The value at rest, distinct from the 0 and 10 at the ends of the clip "rise", so a test can
    // tell a released field from a driven one.
    float level = 7.f;
    Color color;
    std::string heard;
    // Starts as an empty lambda because calling a std::function that holds nothing throws.
    std::function<void()> onEnded = [] {};

    void Started() { heard += 'S'; }
    // The letter is noted before the callback, which may play, update or deactivate and so cause
    // further events.
    void Ended() {
        heard += 'E';
        onEnded();
    }

    // Tracks and events refer to these names, as in Probe.level and Probe.Started.
    ENGINE_CLASS(Probe, Component, level, color, heard, Started, Ended)
};

// Puts brackets around whatever the probe hears while the state is active.
class Doorbell : public AnimatorStateBehaviour {
public:
    void HandleStateEnter(Animator& animator) override { animator.GetComponent<Probe>()->heard += '('; }
    void HandleStateExit(Animator& animator) override { animator.GetComponent<Probe>()->heard += ')'; }
};

/// Switches another object on at a chosen point of the frame, after the animators have had their turn.
class Switcher : public Component {
public:
    enum class When { Never, LateUpdate, EndOfFrame };

    Ref<SceneObject> target;
    When when = When::Never;

    void HandleLateUpdate() override {
        // Resets the request as it is read, so the switch happens once and not on each later
        // frame.
        const When now = std::exchange(when, When::Never);
        if (now == When::LateUpdate)
            target->SetActive(true);
        else if (now == When::EndOfFrame)
            StartTask(AtEndOfFrame());
    }

    ENGINE_CLASS(Switcher, Component)

private:
    Task AtEndOfFrame() {
        co_await EndOfFrame{};
        target->SetActive(true);
    }
};

class Animation : public testing::Test {
protected:
    Animation() {
        RegisterAnimationClasses(world.Types());
        world.Types().Add<Probe, Doorbell, Switcher>();
        // A linear clip of one second in which the level is ten times the elapsed time, so 0.25 s
        // gives 2.5; many expected values below follow from this.
        world.AddDocument("rise", R"(
            class: AnimationClip
            linear: true
            tracks: {Probe.level: {0: 0, 1: 10}}
            events: {0: Probe.Started, 1: Probe.Ended})");
    }

    // The text goes between the braces of the controller, so callers leave out the outer pair.
    void Make(const std::string& controller) {
        const SceneObject& object = world.Instantiate(
            "{children: {Lid: }, components: {Probe: , Animator: {controller: {" + controller + "}}}}");
        animator = object.GetComponent<Animator>();
        probe = object.GetComponent<Probe>();
        lid = object.GetTransform().Find("Lid");
    }

    Testing::TestWorld world;
    Ref<Animator> animator;
    Ref<Probe> probe;
    Ref<Transform> lid;
};

TEST_F(Animation, KeysFieldsOfEveryKindAndEndsOnTheLastKey) {
    // Rotation runs over angles: 0 and 360 degrees are the same orientation, so a blend between
    // orientations would not turn at all, whereas the test expects 180 halfway.
    Make(R"(start: A, states: {A: {clip: {tracks: {
        "./Lid:rotation": {0: [0, 0, 0], 1: [0, 360, 0]}, "./Lid:scale": {0: 1, 1: 3}, "./Lid:active": {0: false, 0.75: true},
        Probe.color: {0: "#000000", 1: [1, 0, 1]}, Probe.enabled: {0: true, 0.25: false}}}}})");
    animator->Update(0.5f);
    EXPECT_NEAR(lid->LocalEulerAngles().y, 180.f, 0.1f);
    EXPECT_EQ(lid->LocalScale(), Vec3{2.f});
    // Switches do not blend but hold their last key: at 0.5 the lid still has the false from 0,
    // and the probe already the false from 0.25.
    EXPECT_FALSE(lid->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(probe->color, (Color{0.5f, 0.f, 0.5f, 1.f}));
    EXPECT_FALSE(probe->IsActiveAndEnabled());

    animator->Update(30.f);
    EXPECT_EQ(lid->LocalScale(), Vec3{3.f});
    EXPECT_TRUE(lid->GetSceneObject().IsActiveInHierarchy());
}

TEST_F(Animation, EachEventComesOnceHoweverLongTheFrames) {
    Make("states: {Once: {clip: rise}, Loop: {clip: {from: rise, loop: true}}}");
    // Each length adds up to 2.5 s, in 20, 5 or 1 updates, and is exact in binary, so no event is
    // missed by rounding. The loop starts at 0, 1 and 2 and ends at 1 and 2, which gives SESES
    // even within a single update.
    for (const float frame : {0.125f, 0.5f, 2.5f})
        for (const auto& [state, expected] : {std::pair{"Once", "SE"}, {"Loop", "SESES"}}) {
            probe->heard.clear();
            animator->Play(state);
            for (int i = 0; i < RoundToInt(2.5f / frame); ++i)
                animator->Update(frame);
            EXPECT_EQ(probe->heard, expected) << frame;
        }
}

TEST_F(Animation, AnEventCanJumpToTheEndOrDeactivateTheObject) {
    Make("states: {A: {clip: {from: rise, events: {0.5: Probe.Ended}}}}");
    // Runs inside the event at 0.5: the clip is sent to its end and updated without any time
    // passing, while the outer update is still under way. The single E shows that the jump does
    // not raise the event at 1.
    probe->onEnded = [&] {
        animator->Play("A", 1.f);
        animator->Update(0.f);
    };
    animator->Play("A");
    world.Run(2.);
    EXPECT_EQ(probe->heard, "SE");
    EXPECT_EQ(probe->level, 10.f);

    // One update of 5 s covers the events at 0, 0.5 and 1, but the object is switched off at 0.5,
    // so the last one must not come.
    probe->onEnded = [&] { probe->GetSceneObject().SetActive(false); };
    animator->Play("A");
    animator->Update(5.f);
    EXPECT_EQ(probe->heard, "SESE");
}

TEST_F(Animation, SwitchesTriggersAndEndsLeadFromStateToState) {
    Make(R"(start: Idle, states: {
        Idle: {transitions: [{to: Count, when: Go}, {to: Open, when: Opened}]},
        Count: {clip: rise, transitions: [{to: Idle}], behaviours: [{class: Doorbell}]},
        Open: {clip: rise, transitions: [{to: Idle, unless: Opened}]}})");
    // A transition without a condition waits for the clip to end, so Count returns to Idle after
    // one second. The trigger is spent by then; otherwise the remaining time would show a second
    // opening bracket.
    animator->SetTrigger("Go");
    world.Run(3.);
    EXPECT_EQ(probe->heard, "(SE)");
    EXPECT_EQ(probe->level, 7.f) << "a field that nothing drives goes back to its rest";

    // After 2 s the clip has long ended, yet the state stays, because its way out is barred while
    // the switch is on.
    animator->SetBool("Opened", true);
    world.Run(2.);
    EXPECT_TRUE(animator->IsState("Open"));
    animator->SetBool("Opened", false);
    world.Step();
    EXPECT_TRUE(animator->IsState("Idle"));
}

TEST_F(Animation, ACrossFadeBlendsBothRunningClips) {
    Make("start: Rise, states: {Rise: {clip: rise}, High: {clip: {tracks: {Probe.level: {0: 100}}}}}");
    animator->Update(0.25f);
    animator->CrossFade("High", 0.5f);
    animator->Update(0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    // The clip being left keeps running: it has reached 0.5 s and the level 5, and half of the
    // fade has passed, so the result is 52.5. Had it stopped at 0.25 s, this would be 51.25.
    EXPECT_FLOAT_EQ(probe->level, (5.f + 100.f) / 2.f);
    animator->Update(0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(probe->level, 100.f);
}

TEST_F(Animation, UnderAPauseOnlyUnscaledTimeRuns) {
    Make("start: A, states: {A: {clip: rise}}");
    Time::SetTimeScale(0.f);
    world.Run(0.5);
    // The start pose is applied although no time passes, hence 0 and not the 7 at rest, while the
    // event at 0 is held back.
    EXPECT_EQ(probe->level, 0.f);
    EXPECT_EQ(probe->heard, "");
    animator->updateMode = AnimatorUpdateMode::unscaled;
    world.Run(0.5);
    EXPECT_NEAR(probe->level, 5.f, 0.2f);
}

TEST_F(Animation, DisablingFreezesAndDeactivatingForgets) {
    Make("start: Idle, states: {Idle: {transitions: [{to: A, when: Open}]}, A: {clip: rise}}");
    animator->SetBool("Open", true);
    world.Run(0.25);
    animator->SetEnabled(false);
    world.Run(1.);
    animator->SetEnabled(true);
    world.Run(0.25);
    // Two runs of 0.25 s make about 0.5 s of clip. If the second spent disabled had counted, the
    // level would be 10.
    EXPECT_NEAR(probe->level, 5.f, 0.4f);

    probe->GetSceneObject().SetActive(false);
    probe->GetSceneObject().SetActive(true);
    // Two steps are enough to leave Idle if the switch were still on, so staying there shows that
    // it was forgotten along with the state.
    world.Step(2);
    EXPECT_TRUE(animator->IsState("Idle"));
    EXPECT_EQ(probe->level, 7.f);
}

// The frame after it came on, before the animators' turn, is when the touches are read: what a finger lands on then
// must be what was drawn.
TEST_F(Animation, OneSwitchedOnAfterItsTurnTakesItsStartPoseBeforeTheNextFrame) {
    Make("start: A, states: {A: {clip: rise}}");
    // Sits on an object of its own, since it has to keep running while the probe's object is
    // inactive.
    Switcher& switcher = *world.Instantiate("{components: {Switcher: }}").GetComponent<Switcher>();
    switcher.target = &probe->GetSceneObject();
    for (const Switcher::When when : {Switcher::When::LateUpdate, Switcher::When::EndOfFrame}) {
        // Lets the clip end at 10, so a 0 after the switch can only be a newly applied start pose
        // and not a leftover.
        world.Run(2.);
        ASSERT_EQ(probe->level, 10.f);
        probe->GetSceneObject().SetActive(false);
        const std::string heard = probe->heard;
        switcher.when = when;
        world.Step();
        EXPECT_TRUE(probe->IsActiveAndEnabled());
        EXPECT_TRUE(animator->IsState("A"));
        EXPECT_EQ(probe->level, 0.f) << static_cast<int>(when);
        EXPECT_EQ(probe->heard, heard) << "the events at its start wait for the clip to move on";
    }
}

TEST_F(Animation, ATrackThatLeadsNowhereIsReportedAndTheRestPlays) {
    Make(R"(start: A, states: {A: {clip: {from: rise, tracks: {
        "./Hinge:scale": {0: 1}, Probe.heard: {0: 1}, "./Lid:scale": {0: 1, 1: 2}}}}})");
    world.Step();
    // The lid was there on the first step, so its track had a target; losing it later must add no
    // error to the two expected below.
    Destroy(lid->GetSceneObject());
    world.Run(2.);
    // Two seconds of frames yield one report for each bad track, not one for each frame.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Hinge"), HasSubstr("Probe.heard")));
    EXPECT_EQ(probe->heard, "SE");
    EXPECT_THROW(animator->Play("Typo"), ContentError);
}

TEST_F(Animation, AMalformedControllerDoesNotLoad) {
    // Each row breaks a different rule, and the fragment of the message shows that the intended
    // check refused it.
    const std::pair<const char*, const char*> cases[] = {
        {"start: B, states: {A: {}}", "no state 'B'"},
        {"states: {A: {transitions: [{to: C}]}}", "no state 'C'"},
        {"states: {A: {clip: {loop: true}}}", "needs a length"},
        {"states: {A: {clip: {tracks: {size: {0: 1}}}}}", "a track drives"},
        {"states: {A: {clip: {tracks: {scale: {1: 1, 0: 2}}}}}", "must rise"},
        {"states: {A: {clip: {events: {0: Started}}}}", "Class.Operation"},
    };
    for (const auto& [controller, message] : cases)
        EXPECT_THAT([&] { Make(controller); }, ThrowsMessage<ContentError>(HasSubstr(message)));
}

}  // namespace
}  // namespace Engine
