/*
 * Exercises singletons, the logger, name lookups, stored dictionaries and cached lists. The tests
 * that need scene objects or frames make a world or game first and advance it with Step(), which
 * is when destroyed objects are gone and postponed list work is done. Event handlers write into an
 * EventLog, so the order of the events is checked together with their content.
 */
#include "core/addons/CacheList.h"
#include "core/util/Dictionaries.h"
#include "core/util/Extensions.h"
#include "core/util/SingletonArray.h"
#include "tests/fixtures/TestGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using testing::ElementsAre;

struct Radio : Singleton<Radio> {};
struct Channel : SingletonArray<Channel> {};

TEST(Singleton, IsMadeOnFirstUseRefusesTwinsAndIsNotMadeAfterQuitting) {
    TestWorld world;
    // Asking whether an instance is valid must not create one; Instance() does that on the next
    // line.
    EXPECT_FALSE(Radio::IsInstanceValid());
    const Engine::Ref<Radio> first = Radio::Instance();
    EXPECT_EQ(first->GetSceneObject().Name(), "Radio");

    const auto makeTwin = []() -> Radio& { return Engine::SceneObject::Create("Twin").AddComponent<Radio>(); };
    Radio& twin = makeTwin();
    // This makes and destroys a third Radio. The first twin is still there after the step, so
    // Instance() throws until that one has been destroyed too.
    Engine::Destroy(makeTwin());
    world.Step();
    EXPECT_THROW(Radio::Instance(), InvalidOperationException);
    Engine::Destroy(twin);
    world.Step();
    EXPECT_EQ(Radio::Instance(), first);

    world.GetRuntime().Quit();
    EXPECT_FALSE(Radio::IsInstanceValid());
    // After quitting, the result is an empty reference and not a newly made object.
    EXPECT_FALSE(Radio::Instance());
}

TEST(Singleton, NamedInstancesIgnoreCase) {
    TestWorld world;
    EXPECT_EQ(Channel::GetInstance("Foo"), Channel::GetInstance("foo"));
    // The name is folded to lower case, and the scene object shows the folded form.
    EXPECT_EQ(Channel::GetInstance("BAR")->GetSceneObject().Name(), "Channel - bar");
}

template <class T>
struct Gauge {
    // Logs from a static method of a class template, so the caller's name has to be cut out of a
    // signature with a template argument and a pointer result. The expected prefix is plain
    // "[Gauge] - Read".
    static const T* Read(const T& value) {
        // With an argument the text is a format: N0 groups the thousands and doubled braces become
        // single ones. The text below without arguments keeps its braces as they are.
        Logger::LogWarning("{0:N0} {{rpm}}", value);
        Logger::LogInfo(LogLevel::L1_DEBUG, "too quiet");
        Logger::LogInfo(LogLevel::L5_ALWAYS, LogColor::red, "{as is}");
        return &value;
    }
};

TEST(Logger, LinesNameTheirCallerAndPassTheLevelFilter) {
    TestWorld world;
    EventLog log;
    Logger& logger = Logger::Current();
    logger.OnLogWarning.Add([&](const std::string& line) { log.Note("warning " + line); });
    const auto info = logger.OnLogInfo.Add([&](const std::string& line) { log.Note(line); });
    Gauge<int>::Read(7000);
    EXPECT_THAT(log.Take(), ElementsAre("warning [Gauge] - Read: 7,000 {rpm}", "[Gauge] - Read: {as is}"));

    // At this level the warning is held back too, although its handler is still attached, so the
    // event log stays empty.
    logger.CurrentLogLevel = LogLevel::L5_ALWAYS;
    logger.OnLogInfo.Remove(info);
    logger.IsDebugBuild = false;
    testing::internal::CaptureStderr();
    Gauge<int>::Read(1);
    logger.IsDebugBuild = true;
    Gauge<int>::Read(2);
    // The pattern allows one line feed, at the very end. The two Read calls, made with different
    // IsDebugBuild values, may therefore write one line between them.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*as is[^\n]*\n"));
    EXPECT_THAT(log.Take(), ElementsAre());
}

TEST(Extensions, NamesFindValuesAndObjects) {
    EXPECT_EQ(StringExtensions::ToEnum<LogColor>("MARRON"), LogColor::marron);
    // Digits are taken as the enumerator's value, but the whole text must be a number, so "7up" is
    // not read as 7.
    EXPECT_EQ(StringExtensions::ToEnum<LogColor>("7"), LogColor::red);
    EXPECT_THROW(StringExtensions::ToEnum<LogColor>("7up"), std::invalid_argument);
    EXPECT_EQ(StringExtensions::Without("AddonConfigTestAddonConfig", "AddonConfig"), "Test");

    TestWorld world;
    auto& root = world.Instantiate("{name: R, children: {A: {active: false, children: {B: }}, B: }}");
    // The search goes depth first and includes inactive objects: it finds the B below the inactive
    // A before the B directly below R.
    EXPECT_EQ(SceneObjectExtensions::FindInHierarchy(root, "B")->Path(), "R/A/B");
    EXPECT_FALSE(SceneObjectExtensions::FindInHierarchy(root, "b"));
}

TEST(Dictionaries, AStoredMapDropsEmptyKeysAndRefusesUnevenLists) {
    const auto key = std::make_shared<int>();
    SerializableDictionary<std::shared_ptr<int>, int> stored;
    stored[nullptr] = 1;
    stored[key] = 2;
    // Saving copies the pairs into lists of keys and values, and loading rebuilds the map from
    // them. The null key is lost on the way, which leaves one pair of the two.
    stored.OnBeforeSerialize();
    stored.OnAfterDeserialize();
    const ReadOnlyDictionary view(stored);
    EXPECT_TRUE(view.Count() == 1 && view.Contains(key, 2));

    // A value without a key makes the two lists differ in length.
    stored._values.push_back(3);
    EXPECT_THROW(stored.OnAfterDeserialize(), std::runtime_error);
}

/// Words that start alike are duplicates, and "B" cannot be removed.
struct Words : CacheList<std::string> {
    using CacheList::CacheList;

    std::vector<std::string> source;
    bool isLocal = true;

    // Decides whether a populate request is carried out at once or waits for the next frame.
    bool DataIsLocal() const override { return isLocal; }
    bool IsDuplicatedImpl(const Item& held, const Item& added) const override {
        return held->front() == added->front();
    }
    void RemoveImpl(const Item& item, RemoveCallback callback) override { callback(*item != "B"); }
    void PopulateListImpl(PopulateCallback callback) override {
        std::vector<Item> items;
        for (const std::string& word : source)
            items.push_back(std::make_shared<std::string>(word));
        callback(items);
    }
};

TEST(CacheList, MergesOrReplacesAtOnceOrInTheNextFrame) {
    TestGame game{{.stage = TestGame::Stage::Ready}};
    const auto owner = game.App().GetAddon<IBackendAddon>("BinaryStream").As<Addon>();
    Words words(owner);
    EventLog log;
    words.OnCleanListEvent.AddListener(&log, [&] { log.Note(fmt::format("clean {}", words.Count())); });
    words.OnPopulateListEvent.AddListener(&log,
                                          [&](const auto& data) { log.Note(fmt::format("have {}", data.Count())); });
    words.OnDeletedItemEvent.AddListener(&log, [&](const Words::OnDeletedItemEventData& data) {
        log.Note(fmt::format("{} {}", *data.GetItem(), data.WasDeleted()));
    });

    words.source = {"B"};
    words.RequestPopulateList(false);
    // Merging into the held B adds A, then drops A2 as a duplicate of A and B as a duplicate of
    // the held one, so the list has 2 items.
    words.source = {"A", "A2", "B"};
    words.RequestPopulateList(false);
    for (const auto& word : words.GetItems())
        EXPECT_TRUE(words.RequestRemove(word));
    EXPECT_THAT(log.Take(), ElementsAre("have 1", "have 2", "B false", "A true"));

    words.isLocal = false;
    EXPECT_TRUE(words.RequestPopulateList(true));
    // A second request is refused while the first is still waiting for its frame.
    EXPECT_FALSE(words.RequestPopulateList(true));
    EXPECT_THAT(log.Take(), ElementsAre());
    game.World().Step();
    // The clean event comes while the old item can still be counted. Replacing skips the duplicate
    // check, so A and A2 both stay and the count is 3.
    EXPECT_THAT(log.Take(), ElementsAre("clean 1", "have 3"));

    auto abandoned = std::make_unique<Words>(owner);
    abandoned->isLocal = false;
    abandoned->RequestPopulateList(true);
    // The list dies with its request still waiting; the next step must cope with that.
    abandoned.reset();
    game.World().Step();

    owner->Deinitialize();
    EXPECT_FALSE(words.RequestPopulateList(true));
}

}  // namespace
