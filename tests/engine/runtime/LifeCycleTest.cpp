/*
 * Drives a small scene frame by frame and checks the order in which components, tasks and events
 * are called. Probes write each callback to a shared journal, and Journal::Take returns what was
 * noted since the last call and empties it, so each expectation covers just the steps before it.
 * Journal::On plants an action that runs inside a chosen callback, which is how the tests change
 * the scene while a frame is under way. Destroy takes effect at the end of a frame, so many tests
 * need a world.Step() before an object counts as gone.
 */
#include "engine/runtime/ObjectPool.h"
#include "tests/engine/runtime/Probe.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using LifeCycle = RuntimeTest;

// Each wait resumes at its own point of a frame, so the two notes show where fixed steps and the
// frame's end fall among the component callbacks.
Task NoteEachWait() {
    co_await NextFixedStep{};
    Journal::Note("task fixed");
    co_await EndOfFrame{};
    Journal::Note("task end");
}

Task NoteNextFrame() {
    co_await NextFrame{};
    Journal::Note("task");
}

TEST_F(LifeCycle, AFrameMakesItsCallsInOrder) {
    SceneObject& a = world.Instantiate("{name: A, components: {FrameProbe: }, children: {B: {components: {Probe: }}}}");
    EXPECT_EQ(Journal::Take(), "A created, B created, A enabled, B enabled");

    Probe& probe = *a.GetComponent<Probe>();
    probe.StartTask(NoteEachWait());
    probe.StartTask(NoteNextFrame());
    // Destroying before the frame shows that the object still gets its start, its updates and its
    // tasks, and goes only after the last of them.
    Destroy(a);
    // In 0.045 seconds there is room for two fixed steps and not for a third. \"A fixed\"
    // therefore appears twice, and the task waiting for one step resumes between them.
    world.GetRuntime().Step(0.045);
    EXPECT_EQ(Journal::Take(), "A started, B started, A fixed, task fixed, A fixed, A update, task, A late, task end, "
                               "A disabled, B disabled, A destroyed, B destroyed");
}

TEST_F(LifeCycle, AComponentWaitsForItsObjectAndStartsOnlyOnce) {
    SceneObject& a = world.Instantiate("{name: A, active: false, components: {FrameProbe: {enabled: false}}}");
    world.Step();
    // A component on an inactive object is not even told that it was created. That call comes when
    // the object is first activated, and the enabling waits further until the component itself is
    // enabled.
    EXPECT_EQ(Journal::Take(), "");
    a.SetActive(true);
    world.Step();
    EXPECT_EQ(Journal::Take(), "A created");

    // With game time stopped no fixed step comes due, so the journal below holds no \"A fixed\".
    // Updates still run.
    Time::SetTimeScale(0.f);
    a.GetComponent<Probe>()->SetEnabled(true);
    world.Step();
    a.SetActive(false);
    world.Step();
    a.SetActive(true);
    world.Step();
    // The second activation brings another \"A enabled\" but no second \"A started\".
    EXPECT_EQ(Journal::Take(), "A enabled, A started, A update, A late, A disabled, A enabled, A update, A late");
}

TEST_F(LifeCycle, ACallbackMayCreateSwitchAndDestroyAnything) {
    Time::SetTimeScale(0.f);
    for (const char* name : {"A", "B", "C"})
        SceneObject::Create(name).AddComponent<FrameProbe>();
    world.Step();
    Journal::Take();

    const Ref a = &Named("A");
    // This runs in the middle of the update round. B is switched off before its turn and gets no
    // update. D comes too late for this round, yet it is started and gets its late update in the
    // same frame.
    Journal::On("A update", [&] {
        Destroy(a);
        Named("B").SetActive(false);
        SceneObject::Create("D").AddComponent<FrameProbe>();
    });
    // Children are added here to an object that is already being destroyed, and they must go with
    // it. Heir notes nothing, because it is created under an inactive parent, while C is active
    // until it is moved and so is disabled first.
    Journal::On("A destroyed", [&] {
        SceneObject::Create("Heir", &a->GetTransform()).AddComponent<Probe>();
        Named("C").GetTransform().SetParent(&a->GetTransform());
    });
    world.Step();
    EXPECT_EQ(Journal::Take(),
              "A update, B disabled, D created, D enabled, C update, D started, A late, C late, D late, "
              "A disabled, A destroyed, C disabled, C destroyed");
    // B and D are left. B is inactive, so the count needs Inactive::Include.
    EXPECT_EQ(FindAll<Probe>(Inactive::Include).size(), 2u);
}

TEST_F(LifeCycle, FindingByTagOrClassSeesWhatIsActiveUnlessAskedForMore) {
    SceneObject& root = world.Instantiate(R"(
children:
  A: {tag: Cone, components: {Probe: }}
  B: {tag: Cone, active: false, components: {Probe: }}
  Shed: {active: false, children: {C: {tag: Cone, components: {FrameProbe: }}}}
  D: {tag: Sign, components: {FrameProbe: {enabled: false}}})");
    // Takes both components and scene objects: whatever has GetSceneObject is named through its
    // object. Sorting keeps the checks independent of the order in which a search returns its
    // finds.
    const auto names = [](const auto& found) {
        std::vector<std::string> result;
        for (const auto& each : found) {
            if constexpr (requires { each->GetSceneObject(); })
                result.push_back(each->GetSceneObject().Name());
            else
                result.push_back(each->Name());
        }
        std::ranges::sort(result);
        return result;
    };

    EXPECT_THAT(names(FindObjectsWithTag("Cone")), ElementsAre("A"));
    EXPECT_EQ(FindObjectWithTag("Sign")->Name(), "D");
    EXPECT_FALSE(FindObjectWithTag("Tree"));
    EXPECT_THAT(names(FindAll<Probe>()), ElementsAre("A", "D")) << "a disabled component is still there";
    EXPECT_THAT(names(FindAll<Probe>(Inactive::Include)), ElementsAre("A", "B", "C", "D"));
    // A search by class finds the derived classes as well, but not the base: A and B hold a plain
    // Probe and drop out here.
    EXPECT_THAT(names(FindAll<FrameProbe>(Inactive::Include)), ElementsAre("C", "D"));

    Destroy(Named("A"));
    // C was active itself and hidden only by its parent, so activating Shed is enough to bring it
    // into the searches.
    root.GetTransform().Find("Shed")->GetSceneObject().SetActive(true);
    EXPECT_THAT(names(FindObjectsWithTag("Cone")), ElementsAre("A", "C")) << "it goes at the end of the frame";
    world.Step();
    EXPECT_THAT(names(FindObjectsWithTag("Cone")), ElementsAre("C"));
    EXPECT_THAT(names(FindAll<Probe>()), ElementsAre("C", "D"));
}

TEST_F(LifeCycle, ASearchFindsClassesThatCameIntoTheSceneAfterItWasFirstMade) {
    SceneObject::Create("A").AddComponent<Probe>();
    // This search comes before any FrameProbe exists, so an empty answer for the class must not be
    // kept once b adds one.
    EXPECT_TRUE(FindAll<FrameProbe>().empty());
    SceneObject& b = SceneObject::Create("B");
    b.AddComponent<FrameProbe>();
    EXPECT_EQ(FindFirst<FrameProbe>()->GetSceneObject().Name(), "B");
    EXPECT_EQ(FindAll<Probe>().size(), 2u);

    // A class whose last one has gone, and that comes back.
    Destroy(b);
    world.Step();
    EXPECT_TRUE(FindAll<FrameProbe>().empty());
    SceneObject::Create("C").AddComponent<FrameProbe>();
    EXPECT_EQ(FindFirst<FrameProbe>()->GetSceneObject().Name(), "C");
}

TEST_F(LifeCycle, ADestroyedObjectReadsAsAbsentToReferencesAndEvents) {
    // A Ref does not keep its object alive. Both are taken while the object lives, so that the
    // checks after the step can see them turn absent.
    const Ref probe = &SceneObject::Create("A").AddComponent<Probe>();
    const Ref transform = &probe->GetTransform();
    Event<std::string> event;
    event.AddListener(probe.Get(), &Probe::Note);

    Destroy(probe->GetSceneObject());
    EXPECT_TRUE(probe) << "until the end of the frame";
    world.Step();
    Journal::Take();
    // The listener was not removed by hand. Raising the event after its probe has gone must
    // neither call it nor fail.
    event.Raise("called");

    EXPECT_EQ(Journal::Take(), "");
    EXPECT_FALSE(probe || transform || probe.As<Component>());
    EXPECT_THROW(probe->Note("used"), AbsentReferenceError);
}

TEST_F(LifeCycle, TheCountsOfObjectsAndListenersGoBackWhenTheyAreGone) {
    const std::size_t objects = Object::LiveCount(), listeners = EventBase::HeldListenerCount();
    {
        const Object original;
        // The copy must be a real one, since a copied Object counts as a live object of its own.
        const Object copy = original;  // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_EQ(Object::LiveCount(), objects + 2);
    }
    EXPECT_EQ(Object::LiveCount(), objects);

    Probe& probe = SceneObject::Create("A").AddComponent<Probe>();
    Event<std::string> event;
    event.AddListener(&probe, &Probe::Note);
    {
        // This event ends with a listener still attached, which must lower the count from +2 to +1
        // without a RemoveListener call.
        Event<std::string> other;
        other.AddListener(&probe, &Probe::Note);
        EXPECT_EQ(EventBase::HeldListenerCount(), listeners + 2);
    }
    EXPECT_EQ(EventBase::HeldListenerCount(), listeners + 1) << "an event takes its listeners with it";
    event.RemoveListener(&probe, &Probe::Note);
    EXPECT_EQ(EventBase::HeldListenerCount(), listeners);
}

TEST_F(LifeCycle, AnExceptionEndsOneCallbackAndNamesTheObject) {
    world.Instantiate("{name: A, children: {B: {components: {Probe: }}, C: {components: {Probe: }}}}");
    Journal::Take();
    Journal::On("B started", [] {
        // Using an empty reference throws from inside B's start callback, after \"B started\" has
        // been noted. C must still be started in the same frame, and the error gives the object's
        // path, the component's class and the message.
        Ref<Transform> {
        } -> Position();
    });
    world.Step();
    EXPECT_EQ(Journal::Take(), "B started, C started");
    EXPECT_THAT(world.TakeErrors(), ElementsAre("A/B: Probe: used an absent Transform"));
}

TEST_F(LifeCycle, ListenersMayChangeTheEventThatCallsThem) {
    Probe &a = SceneObject::Create("A").AddComponent<Probe>(), &b = SceneObject::Create("B").AddComponent<Probe>();
    Probe &c = SceneObject::Create("C").AddComponent<Probe>(), &d = SceneObject::Create("D").AddComponent<Probe>();
    // A few listeners and many are held in different ways while they are called.
    for (const int quiet : {0, 5, 12}) {
        SCOPED_TRACE(quiet);
        Journal::Take();
        auto event = std::make_unique<Event<const std::string&>>();
        int heard = 0;
        for (int i = 0; i < quiet; ++i)
            event->AddListener(&d, [&] { ++heard; });
        event->AddListener(&a, &Probe::Note);
        event->AddListener(&b, &Probe::Note);
        // A is called before B, so B is removed ahead of its turn and does not hear \"one\". C and
        // D are added during that call and first hear \"two\".
        Journal::On("A one", [&] {
            event->RemoveListener(&b, &Probe::Note);
            event->AddListener(&c, &Probe::Note);
            event->AddListener(&d, &Probe::Note);
        });
        // The event is destroyed while it is calling its listeners. The rest of that round, C and
        // D, must still be called, so the round cannot depend on the event object staying alive.
        Journal::On("A two", [&] { event.reset(); });

        event->Raise("one");
        event->Raise("two");
        EXPECT_EQ(Journal::Take(), "A one, A two, C two, D two");
        // Each quiet listener hears both calls, including the one in which the event is destroyed.
        // With 5 of them that makes 10.
        EXPECT_EQ(heard, 2 * quiet);
    }
}

TEST_F(LifeCycle, ALongFrameCatchesUpOnlySoFar) {
    SceneObject::Create("A").AddComponent<FrameProbe>();
    world.GetRuntime().Step(60.);
    // The fixed steps of one frame stop at five however much time has passed, so a long stall
    // cannot cause a longer one. Real time still moves on by the full 60 seconds.
    EXPECT_EQ(std::ranges::count(Service<Journal>().entries, "A fixed"), 5);
    EXPECT_EQ(Time::RealTime(), 60.);
}

TEST_F(LifeCycle, ATransformFollowsItsParentAndKeepsItsPoseWhenMoved) {
    Transform& parent =
        world
            .Instantiate("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2, children: {A: {position: [0, 0, 1]}}}")
            .GetTransform();
    Transform& child = *parent.Find("A");
    const auto isAt = [&](const Vec3& point) { return glm::distance(child.Position(), point) < 1e-4f; };
    // The child's offset (0, 0, 1) is doubled by the scale to (0, 0, 2), turned by 90 degrees
    // about y to (2, 0, 0) and added to the parent's (10, 0, 0).
    EXPECT_TRUE(isAt({12, 0, 0}));
    // The move is along the parent's own axes and is not scaled: (0, 1, 1) turns into (1, 1, 0),
    // which takes the child from (12, 0, 0) to (13, 1, 0).
    parent.Translate({0, 1, 1});
    EXPECT_TRUE(isAt({13, 1, 0}));
    child.SetPosition({1, 2, 3});
    EXPECT_TRUE(isAt({1, 2, 3}));

    // Hanging a parent under its own child would close a loop in the hierarchy, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
    child.SetParent(nullptr);
    EXPECT_TRUE(isAt({1, 2, 3}));
    EXPECT_NEAR(child.EulerAngles().y, 90.f, 1e-3f);
    // On leaving its parent the child takes over the scale of 2 and the rotation of 90 degrees
    // that it had inherited, so that its pose in the world stays the same.
    EXPECT_EQ(child.LocalScale(), Vec3{2.f});
}

TEST_F(LifeCycle, APoolReusesLimitsAndCullsItsInstances) {
    world.AddDocument("cone", "components: {Probe: }");
    const auto cone = LoadAsset<Template>("cone");
    ObjectPool& pool = ObjectPool::Create("Cones", SceneObject::Create(""));
    pool.AddTemplate(cone, {.preloadAmount = 2, .limit = 3, .cullAbove = 1, .cullDelay = 1.f});
    const auto instances = [] { return FindAll<Probe>(Inactive::Include).size(); };
    EXPECT_EQ(instances(), 2u);

    // Two of these come from the preloaded pair and the third is made on demand, which reaches the
    // limit of 3. A further request gets an empty reference and not an exception.
    const std::array out{pool.Spawn(cone, nullptr), pool.Spawn(cone, nullptr), pool.Spawn(cone, nullptr)};
    EXPECT_FALSE(pool.Spawn(cone, nullptr)) << "at the limit";
    pool.Despawn(*out[1]);
    EXPECT_FALSE(out[1]->IsActiveInHierarchy());
    // The instance just returned is the only idle one, so it must be handed out again and not
    // replaced by a new one.
    EXPECT_EQ(pool.Spawn(cone, nullptr), out[1]);

    for (const auto& instance : out)
        pool.Despawn(*instance);
    // All three are idle now, two more than cullAbove permits. Running 1.1 seconds passes the cull
    // delay of 1 second, after which one is left.
    world.Run(1.1);
    EXPECT_EQ(instances(), 1u);

    pool.Spawn(cone, nullptr);
    ObjectPool::Find("Cones")->Dissolve();
    // The pool's name is free at once, but its instances go only with the step below.
    EXPECT_FALSE(ObjectPool::Find("Cones"));
    world.Step();
    EXPECT_EQ(instances(), 0u);
}

}  // namespace
}  // namespace Testing
