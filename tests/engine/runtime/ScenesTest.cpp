/*
 * Loads, adds and unloads small scenes and checks when their objects come and go. The constructor
 * registers three documents, loads the first scene and marks one object to be kept, then empties
 * the journal so that each test sees only its own changes. Loads take effect during later steps,
 * so the order of request, step and check matters.
 */
#include "engine/runtime/Scenes.h"
#include "tests/engine/runtime/Probe.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class SceneLoading : public RuntimeTest {
protected:
    SceneLoading() {
        world.AddDocument("levels/first", "children: {A: {components: {Probe: }}, Kept: {components: {Probe: }}}");
        world.AddDocument("levels/second", "children: {B: {components: {Probe: }}}");
        world.AddDocument("levels/extra", "children: {X: {components: {Probe: }}}");
        scenes.Load(0);
        world.Step(2);
        Named("Kept").KeepAcrossScenes();
        Journal::Take();
    }

    Scenes& scenes = Service<Scenes>();
};

TEST_F(SceneLoading, AWholeLoadReplacesAllButWhatIsKeptAndThatGoesLast) {
    // Loose belongs to no scene document and was made after the first load, yet it must go with
    // the old scene because it was not marked to be kept.
    const Ref madeMeanwhile = &SceneObject::Create("Loose");
    scenes.Load("second");
    world.Step();
    EXPECT_EQ(Journal::Take(), "A disabled, A destroyed, B created, B enabled");
    EXPECT_FALSE(madeMeanwhile);
    // Scenes are numbered by their place in the project's list, where levels/second is 1. The
    // short name is enough to load it.
    EXPECT_THAT(scenes.Loaded(), ElementsAre(1));

    world.GetRuntime().Quit();
    EXPECT_THAT(Journal::Take(), testing::EndsWith("quit, B disabled, B destroyed, Kept disabled, Kept destroyed"));
}

TEST_F(SceneLoading, AHeldLoadWaitsToBeActivatedAndUnloadsAlone) {
    const auto load = scenes.LoadAsync("extra", LoadMode::Additive);
    load->allowSceneActivation = false;
    world.Step(5);
    // A held load stops at 0.9 and stays there however many frames pass. The scene then counts as
    // loading and not as loaded, so an unload is refused with an empty result.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(scenes.IsLoading("extra") && !scenes.IsLoaded("extra"));
    EXPECT_FALSE(scenes.UnloadAsync("extra"));

    load->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(load->IsDone());
    const auto unload = scenes.UnloadAsync("extra");
    world.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(Journal::Take(), "X created, X enabled, X started, X disabled, X destroyed");
}

TEST_F(SceneLoading, AnAdditionDoesNotFollowIntoTheNextScene) {
    const auto addition = scenes.LoadAsync("extra", LoadMode::Additive);
    // The whole load is requested while the addition is still pending. The addition must still
    // end, so that nobody waits on it for good, but its scene must not appear beside the new one.
    scenes.Load("second");
    world.Step(5);
    EXPECT_TRUE(addition->IsDone());
    EXPECT_THAT(scenes.Loaded(), ElementsAre(1));
    EXPECT_THROW(scenes.Load("third"), std::out_of_range);
}

}  // namespace
}  // namespace Testing
