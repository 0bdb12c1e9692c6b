/*
 * Checks when coroutine tasks resume, how they end and what their waits are measured by. Tasks are
 * started on a component, which owns them, and run at once up to their first wait; world.Step()
 * then carries them on. NoteAfter wraps any awaitable and journals when it is over, so nested
 * calls of it show how ends and exceptions pass from a called task to its caller. The last two
 * tests cover background jobs under the virtual clock.
 */
#include "engine/runtime/BackgroundJob.h"
#include "engine/runtime/Clock.h"
#include "tests/engine/runtime/Probe.h"

#include <latch>

namespace Testing {
namespace {

using namespace Engine;

class Tasks : public RuntimeTest {
protected:
    Component& host = SceneObject::Create("Host").AddComponent<Component>();
};

/// Holds a share in `frames`, by which a test sees whether the coroutine has been freed.
Task Count(std::shared_ptr<int> frames) {
    // The count goes up before the first wait, so starting the task already gives 1.
    for (;; co_await NextFrame{})
        ++*frames;
}

template <class Awaited>
Task NoteAfter(std::string entry, Awaited awaited) {
    co_await std::move(awaited);
    Journal::Note(entry);
}

TEST_F(Tasks, EndWithTheirOwnerButNotWhenItIsOnlyDisabled) {
    // The expected count is 1 for the start plus one for each of the three frames the task lives
    // through. Disabling leaves it running, which gives 4. Stopping the tasks or deactivating a
    // parent ends it before the next frame, which gives 1. Destroying waits for the end of the
    // frame, so one more is counted, which gives 2.
    const std::pair<int, std::function<void(Component&)>> cases[] = {
        {4, [](Component& owner) { owner.SetEnabled(false); }},
        {1, [](Component& owner) { owner.StopAllTasks(); }},
        {1, [](Component& owner) { owner.GetTransform().Parent()->GetSceneObject().SetActive(false); }},
        {2, [](Component& owner) { Destroy(owner); }},
        {2, [](Component& owner) { Destroy(owner.GetSceneObject()); }},
    };
    for (const auto& [expected, act] : cases) {
        auto& owner =
            SceneObject::Create("Owner", &SceneObject::Create("Parent").GetTransform()).AddComponent<Component>();
        const auto frames = std::make_shared<int>();
        const TaskHandle task = owner.StartTask(Count(frames));
        act(owner);
        world.Step(3);
        EXPECT_EQ(*frames, expected);
        // A second share exists only inside the coroutine, so the use count shows that an ended
        // task has been freed and not merely left suspended.
        EXPECT_EQ(frames.use_count() > 1, task.IsRunning());
        EXPECT_EQ(task.IsRunning(), expected == 4);
    }
}

struct Worker : Tracked {
    std::string name = "worker";

    // The name is read through the worker after the wait, so the coroutine must not be resumed
    // once its worker is gone.
    Task Work() {
        co_await WaitSeconds{1};
        Journal::Note(name);
    }
};

TEST_F(Tasks, AMemberCoroutineEndsWithItsObjectAndItsCallerGoesOn) {
    auto worker = std::make_unique<Worker>();
    const TaskHandle alone = host.StartTask(worker->Work());
    // Here the member coroutine is awaited by a task that the host owns. Losing the worker ends
    // the inner wait, and the outer task goes on to its note.
    host.StartTask(NoteAfter("caller", worker->Work()));
    worker.reset();
    world.Run(2);
    EXPECT_EQ(Journal::Take(), "caller");
    EXPECT_FALSE(alone.IsRunning());
}

TEST_F(Tasks, ACallLosesNoFrameAndAHandleLosesOne) {
    // An awaited task hands control back in the frame in which it ends, so \"called\" and
    // \"caller\" come together. Waiting on a handle notices the end one frame later, and an empty
    // handle also costs one frame.
    const TaskHandle first = host.StartTask(NoteAfter("caller", NoteAfter("called", NextFrame{})));
    host.StartTask(NoteAfter("follower", first));
    host.StartTask(NoteAfter("no handle", TaskHandle{}));
    world.Step();
    EXPECT_EQ(Journal::Take(), "called, caller, no handle");
    world.Step();
    EXPECT_EQ(Journal::Take(), "follower");
}

Task Nothing() {
    co_return;
}

Task CallManyTimes() {
    for (int i = 0; i < 200'000; ++i)
        co_await Nothing();
}

TEST_F(Tasks, ALongRunOfCallsNeedsNoStack) {
    // All 200,000 calls finish inside StartTask without a single wait. If each return to the
    // caller were nested in the last, the stack would run out.
    EXPECT_FALSE(host.StartTask(CallManyTimes()).IsRunning());
}

TEST_F(Tasks, OneThatStopsItselfRunsOnToItsNextWait) {
    // The task is stopped from within its own note. The innermost call may finish, but the return
    // to its caller counts as a wait, so \"never\" is not reached.
    Journal::On("called", [this] { host.StopAllTasks(); });
    host.StartTask(NoteAfter("never", NoteAfter("called", NextFrame{})));
    world.Step(2);
    EXPECT_EQ(Journal::Take(), "called");
}

TEST_F(Tasks, AnExceptionPassesThroughCallersAndEndsOneTask) {
    Journal::On("thrower", [] { throw std::runtime_error("flat tyre"); });
    // The exception leaves the inner task, passes through the outer one before its note and is
    // reported under the owner's path and class. The other task of the same owner is untouched.
    host.StartTask(NoteAfter("never", NoteAfter("thrower", NextFrame{})));
    host.StartTask(NoteAfter("other", NextFrame{}));
    world.Step();
    EXPECT_EQ(Journal::Take(), "thrower, other");
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre("Host: Component: flat tyre"));
}

TEST_F(Tasks, APauseStopsGameTimeButNotRealTime) {
    host.StartTask(NoteAfter("game", WaitSeconds{1}));
    host.StartTask(NoteAfter("real", WaitRealSeconds{1}));
    host.CallLater(1.f, [] { Journal::Note("delayed"); });
    Time::SetTimeScale(0.f);
    // Sixty frames make one second here, so after 59 nothing is due and the next one ends the
    // real-time wait alone.
    world.Step(59);
    EXPECT_EQ(Journal::Take(), "");
    world.Step();
    EXPECT_EQ(Journal::Take(), "real");
    Time::SetTimeScale(2.f);
    // At double speed 30 frames give the full second of game time. Nothing was credited during the
    // pause.
    world.Step(30);
    EXPECT_EQ(Journal::Take(), "game, delayed");
}

TEST_F(Tasks, RepeatedCallsKeepTheirRhythmAndSurviveDeactivation) {
    int calls = 0;
    host.CallRepeatedly(0.05f, 0.05f, [&calls] { ++calls; });
    host.GetSceneObject().SetActive(false);
    // The frames last 0.033 seconds and the calls are due every 0.05, so they rarely coincide.
    // Counting from due time to due time gives 200 calls by 10.00 seconds; counting from the frame
    // that made the last call would stretch each gap to two frames and give about 150.
    world.Run(10.02, 1. / 30.);
    EXPECT_EQ(calls, 200);
    host.CancelDelayedCalls();
    world.Run(1);
    EXPECT_EQ(calls, 200);
}

TEST_F(Tasks, AJobsPausesPassOnTheVirtualClockUnlessItIsHurried) {
    const auto work = [] {
        BackgroundJob::Pause(100.);
        throw std::runtime_error("done");
    };
    BackgroundJob job{work}, hurried{work};
    // Finishing cuts the job's pause short without moving the clock. The exception thrown
    // afterwards stays with the job, to be read through Error.
    hurried.Finish();
    EXPECT_TRUE(hurried.IsDone() && hurried.Error());
    // The virtual clock must pass all 100 seconds before the job goes on: 99 leave it pausing and
    // one more lets it end.
    world.GetRuntime().Step(99.);
    EXPECT_FALSE(job.IsDone());
    world.GetRuntime().Step(1.);
    EXPECT_TRUE(job.IsDone());
}

// A frame's own time is what it took less this, so a join that went uncounted would pass for the frame's work.
TEST_F(Tasks, WaitingOnTheVirtualClockForAJobToEndIsCountedAsWaiting) {
    // Holds the job back until the first reading has been taken, so that its sleep cannot begin
    // before the measurement does.
    std::latch asked{1};
    BackgroundJob job{[&asked] {
        asked.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds{50});
    }};
    const double before = VirtualWait::Seconds();
    asked.count_down();
    // On the virtual clock this call waits for a job that is really working, and does not simply
    // answer that it is unfinished. That wait is what the counter must include.
    EXPECT_TRUE(job.IsDone());
    EXPECT_GE(VirtualWait::Seconds() - before, 0.05);
}

}  // namespace
}  // namespace Testing
