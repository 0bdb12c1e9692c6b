/*
 * Drives scene entry points by handing colliders straight to their trigger handlers and then
 * reading which scenes are loaded. The fixture starts a small world on scene 0 and keeps a level
 * loader for scene 1; GenericEntryPoint objects get that loader as their SceneToHandle, while the
 * by-name components find the scene through its name. Loads and unloads take frames to finish, so
 * a test has to run the world between an entry and its check. The cases cover layers, cooldown,
 * one-time use, scenes already present and a loading window that cannot be shown.
 */
#include "core/scenes/WaitForNextLevel.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Service.h"
#include "game/driving/zones/GenericEntryPoint.h"
#include "tests/fixtures/GameContent.h"

namespace QOR::ZEPHON::SceneTools {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// A base scene 0 and a zone scene 1 with its level loader, on the game's layers. The loader would load the zone again
/// beside itself, so only the entry points keep it from doing so.
class SceneEntries : public testing::Test {
protected:
    // Static, because it supplies the initial value of `world` while the fixture is still being
    // built. The order of `scenes` gives the build indices: base is 0 and zone is 1.
    static Testing::TestWorld::Settings Settings() {
        auto settings = Testing::GameContent();
        settings.project = "{scenes: [base, zone], layers: [Default, UI, Player, Traffic Cars, Ground, Props, "
                           "Triggers, VisibleInMiniMap, Preview]}";
        return settings;
    }

    // Both documents are added before scene 0 is loaded, and the loader is made after a step so
    // that it lives in a running world. LoadLevelAsync spreads the load over frames, which lets a
    // test catch it halfway.
    SceneEntries() {
        world.AddDocument("base", "children: {Ground: }");
        world.AddDocument("zone", "children: {Trees: }");
        Service<Scenes>().Load(0);
        world.Step();
        zone = world
                   .Instantiate("components: {WaitForNextLevelName: {WaitForLevelName: zone, LoadLevelAsync: true, "
                                "LoadLevelAdditive: true}}")
                   .GetComponent<RozuVeviviv::WaitForNextLevel>();
    }

    // `fields` is spliced into the component's mapping, so it has to be written as "name: value"
    // pairs separated by commas. The doubled braces are fmt's escapes for single ones. The loader
    // already exists as an object, so it is assigned after the entry has been made.
    GenericEntryPoint& EntryPoint(std::string_view fields) {
        auto& entry = *world
                           .Instantiate(fmt::format("components: {{GenericEntryPoint: {{UseLoadingWindow: false, "
                                                    "detectedLayer: [Traffic Cars], {}}}}}",
                                                    fields))
                           .GetComponent<GenericEntryPoint>();
        entry.SceneToHandle = zone;
        return entry;
    }

    Collider& On(std::string_view layer) {
        return *world.Instantiate(fmt::format("layer: {}\ncomponents: {{BoxCollider: }}", layer))
                    .GetComponent<Collider>();
    }

    // A scene loaded twice is listed twice, so a repeated load shows up as 0, 1, 1 instead of 0,
    // 1.
    std::vector<int> ScenesAfter(double seconds) {
        world.Run(seconds);
        return Service<Scenes>().Loaded();
    }

    Testing::TestWorld world{Settings()};
    Ref<RozuVeviviv::WaitForNextLevel> zone;
};

TEST_F(SceneEntries, OnlyTheFirstOfTwoQuickEntriesCountsAndALoadOnItsWayIsNotRepeated) {
    GenericEntryPoint& entry = EntryPoint("cooldown: 0.5");
    GenericEntryPoint& other = EntryPoint("cooldown: 0");
    entry.HandleTriggerEnter(On("Traffic Cars"));
    EXPECT_FALSE(entry.used) << "a layer that is listed does not set it off";
    // -1 is the value before a first activation, so a refused collider has not started the
    // cooldown either.
    EXPECT_EQ(entry.nextActivationTime, -1.);

    entry.HandleTriggerEnter(On("Player"));
    EXPECT_TRUE(entry.used);
    world.Step();
    // Without this check the next entry might meet a scene that is already loaded, and the case of
    // a load still running would go untested.
    ASSERT_TRUE(Service<Scenes>().IsLoading(1));
    other.HandleTriggerEnter(On("Player"));
    EXPECT_FALSE(other.used) << "a scene on its way counts as there";

    // `used` is true from the first entry on and cannot show whether a second one was accepted. An
    // accepted one would move nextActivationTime, and 0.2 s lies within the cooldown of 0.5 s.
    const double firstUntil = entry.nextActivationTime;
    world.Run(0.2);
    entry.HandleTriggerEnter(On("Player"));
    EXPECT_EQ(entry.nextActivationTime, firstUntil) << "within the cooldown";
    EXPECT_THAT(ScenesAfter(2.), ElementsAre(0, 1));
}

TEST_F(SceneEntries, AnEntryThatFindsItsSceneAlreadyThereIsNotUsedUp) {
    GenericEntryPoint& load = EntryPoint("onlyOneTime: true, cooldown: 0");
    GenericEntryPoint& unload = EntryPoint("unload: true, onlyOneTime: true, cooldown: 0");
    unload.HandleTriggerEnter(On("Default"));
    EXPECT_FALSE(unload.used) << "nothing to unload";

    // The loader brings the scene in by itself, so `load` meets a present scene with its single
    // use still unspent.
    zone->LoadNextLevel();
    ASSERT_THAT(ScenesAfter(1.), ElementsAre(0, 1));
    load.HandleTriggerEnter(On("Player"));
    EXPECT_FALSE(load.used);

    unload.HandleTriggerEnter(On("Player"));
    EXPECT_TRUE(unload.used);
    ASSERT_THAT(ScenesAfter(1.), ElementsAre(0));

    // Same entry and same layer as in the refused attempt above; only the absence of the scene
    // differs.
    load.HandleTriggerEnter(On("Player"));
    EXPECT_TRUE(load.used);
    ASSERT_THAT(ScenesAfter(1.), ElementsAre(0, 1));
    // Taken out through the loader again: the scene is absent and the cooldown is 0, so only the
    // spent single use can keep `load` from bringing it back.
    zone->UnLoadNextLevel();
    ASSERT_THAT(ScenesAfter(1.), ElementsAre(0));
    load.HandleTriggerEnter(On("Player"));
    unload.HandleTriggerEnter(On("Player"));
    EXPECT_THAT(ScenesAfter(1.), ElementsAre(0)) << "each was for one time only";
}

TEST_F(SceneEntries, AnEntryThatCannotShowTheLoadingWindowIsNotUsedUp) {
    // Built without EntryPoint(), which would switch the loading window off.
    auto& entry = *world
                       .Instantiate("components: {GenericEntryPoint: {onlyOneTime: true, cooldown: 0, "
                                    "LoadingConfiguration: {class: LoadingWindowViewConfiguration}}}")
                       .GetComponent<GenericEntryPoint>();
    entry.SceneToHandle = zone;
    // There is no window manager here to show the loading window.
    entry.HandleTriggerEnter(On("Player"));
    EXPECT_FALSE(entry.used);
    EXPECT_THAT(ScenesAfter(1.), ElementsAre(0));

    // The same one-time entry is tried again, which can only succeed if the failed attempt left
    // its use unspent.
    entry.UseLoadingWindow = false;
    entry.HandleTriggerEnter(On("Player"));
    EXPECT_TRUE(entry.used);
    EXPECT_THAT(ScenesAfter(1.), ElementsAre(0, 1));
}

TEST_F(SceneEntries, ByNameAScenesComesOnceAndEveryCopyGoes) {
    auto& load =
        *world.Instantiate("components: {LoadSceneByName: {sceneNameToLoad: zone}}").GetComponent<LoadSceneByName>();
    auto& unload = *world.Instantiate("components: {UnloadSceneByName: {sceneNameToUnload: zone}}")
                        .GetComponent<UnloadSceneByName>();
    load.HandleTriggerEnter(On("Traffic Cars"));
    world.Step(2);
    load.HandleTriggerEnter(On("Player"));
    EXPECT_THAT(ScenesAfter(1.), ElementsAre(0, 1));
    load.HandleTriggerEnter(On("Player"));
    EXPECT_THAT(ScenesAfter(1.), ElementsAre(0, 1));

    // Loading through the service goes past the check in LoadSceneByName and so gives a second
    // copy. One entry into `unload` then has to take the list from 0, 1, 1 to 0.
    Service<Scenes>().Load(1, LoadMode::Additive);
    ASSERT_THAT(ScenesAfter(0.1), ElementsAre(0, 1, 1));
    unload.HandleTriggerEnter(On("Default"));
    EXPECT_THAT(ScenesAfter(1.), ElementsAre(0));
}

}  // namespace
}  // namespace QOR::ZEPHON::SceneTools
