/*
 * Drives a scene-loading component in a running game and checks which scenes are loaded afterwards
 * and which events were raised. A test describes the component as text; the fixture instantiates
 * it and hooks its four events to the log, then runs the game for half a second at a time before
 * reading the engine's scene list. Scenes are known by their position in the project, so 0 is
 * start, 1 is void and 2 is town.
 */
#include "core/scenes/WaitForNextLevel.h"
#include "engine/runtime/Scenes.h"
#include "tests/fixtures/TestGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using testing::ElementsAre;

struct SceneLoader : testing::Test {
    WaitForNextLevel& Loader(std::string_view component) {
        // The tripled braces print one literal pair around the text, as in components:
        // {WaitForNextLevelIdx: {WaitForLevelIdx: 0}}.
        auto& loader =
            *game.World().Instantiate(fmt::format("components: {{{}}}", component)).GetComponent<WaitForNextLevel>();
        log.Watch("loading", loader.OnLoadProgressEvent);
        log.Watch("loaded", loader.OnLoadFinishedEvent);
        log.Watch("unloading", loader.OnUnLoadProgressEvent);
        log.Watch("unloaded", loader.OnUnLoadFinishedEvent);
        return loader;
    }

    std::vector<int> ScenesAfterAWhile() {
        game.Run(0.5);
        return Engine::Service<Engine::Scenes>().Loaded();
    }

    TestGame game{{.prepare =
                       [](TestWorld& world) {
                           for (const char* scene : {"start", "void", "town"})
                               world.AddDocument(scene, "children: {Thing: }");
                           Engine::Service<Engine::Scenes>().Load(0);
                       },
                   .stage = TestGame::Stage::Ready,
                   .project = "{scenes: [start, void, town], layers: [Default]}"}};
    EventLog log;
};

TEST_F(SceneLoader, AWholeLoadReportsToTheEndThoughItDestroysTheLoader) {
    const Engine::Ref loader = &Loader("WaitForNextLevelName: {WaitForLevelName: town, EmptyLevelName: void, "
                                       "LoadLevelAsync: true, AutoLoadLevelOnStart: true, DelayBeforeLevelLoad: 0.7}");
    // The delay of 0.7 seconds has not run out after the first 0.5, so start is still there; by
    // 1.0 town has replaced it.
    EXPECT_THAT(ScenesAfterAWhile(), ElementsAre(0));
    EXPECT_THAT(ScenesAfterAWhile(), ElementsAre(2));
    EXPECT_FALSE(loader);
    const std::vector<std::string> events = log.Take();
    // This has to stop the test, since front() and last(2) are undefined on a shorter list.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "loading 0");
    EXPECT_THAT(std::span(events).last(2), ElementsAre("loading 1", "loaded"));
}

TEST_F(SceneLoader, AnAddedSceneComesOnceAndGoesWithItsLoader) {
    WaitForNextLevel& loader = Loader("WaitForNextLevelIdx: {WaitForLevelIdx: 2, LoadLevelAdditive: true, "
                                      "AllowToReloadCurrentScene: false, AutoUnLoadLevelOnDestroy: true}");
    // With nothing loaded yet, this unload leaves no event. The second load adds no second copy of
    // scene 2, but still reports "loaded".
    loader.UnLoadNextLevel();
    loader.LoadNextLevel();
    loader.LoadNextLevel();
    EXPECT_THAT(ScenesAfterAWhile(), ElementsAre(0, 2));
    EXPECT_THAT(log.Take(), ElementsAre("loaded", "loaded"));

    Engine::Destroy(loader);
    EXPECT_THAT(ScenesAfterAWhile(), ElementsAre(0));
    EXPECT_THAT(log.Take(), ElementsAre("unloading 0", "unloading 1", "unloaded"));
}

TEST_F(SceneLoader, NeitherTheBootSceneNorAnUnknownOneIsLoaded) {
    Loader("WaitForNextLevelIdx: {WaitForLevelIdx: 0}").LoadNextLevel();
    Loader("WaitForNextLevelName: {WaitForLevelName: nowhere, AutoLoadLevelOnStart: true}").LoadNextLevel();
    EXPECT_THAT(ScenesAfterAWhile(), ElementsAre(0));
    EXPECT_THAT(log.Take(), ElementsAre());
}

}  // namespace
