/*
 * Follows a loader that prepares procedural materials for a scene, by the order of the progress
 * and ready events it raises. One library finishes at once, the other holds materials that stay
 * busy for good. For a scene with a library, one ready lets the scene go on without waiting and
 * another marks the end of the preparation; the proxy's notice goes by the same events.
 */
#include "game/driving/graphics/SubstanceLoaderProxy.h"

#include "engine/canvas/Text.h"
#include "engine/render/ProceduralMaterial.h"
#include "tests/fixtures/TestGame.h"

using namespace Engine;
using namespace QOR::ZEPHON::Gameplay::MaterialTools;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct EndlessMaterial : ProceduralMaterial {
    bool IsProcessing() override { return true; }
};

class Substances : public testing::Test {
protected:
    static constexpr int QuickScene = 2, SlowScene = 3;

    Substances() {
        TestWorld& world = game.World();
        // The null counts as an entry, so progress goes in halves, but nothing is generated for
        // it.
        world.AddDocument("quick", R"({class: SubstanceLibrary, substancesToLoad:
            [{from: materials/grass, pattern: {size: 16}}, null]})");
        world.AddDocument("slow", "class: SubstanceLibrary");
        // Filled in code, since the endless material is a type of this test; both entries share
        // one object.
        LoadAsset<SubstanceLibrary>("slow")->substancesToLoad.assign(2, std::make_shared<EndlessMaterial>());
        loader = world
                     .Instantiate(R"(components: {SubstanceLoader: {substanceLibraries:
                         [{sceneIdx: 2, substanceLibraryName: quick}, {sceneIdx: 3, substanceLibraryName: slow}]}})")
                     .GetComponent<SubstanceLoader>();
        events.Watch("at", SubstanceLoader::OnSubstanceProcessEvent());
        events.Watch("ready", SubstanceLoader::OnSubstanceReadyEvent());
    }

    TestGame game{{.stage = TestGame::Stage::Ready}};
    Ref<SubstanceLoader> loader;
    EventLog events;
};

TEST_F(Substances, AreGeneratedWithProgressAndTheSceneNeverWaits) {
    // No library is listed for scene 9, so there is no progress to report, just the ready.
    loader->LoadSceneSubstances(9);
    EXPECT_THAT(events.Take(), ElementsAre("ready"));

    loader->LoadSceneSubstances(QuickScene);
    // The quick library is done within the call itself, which puts the two ready events next to
    // each other.
    EXPECT_THAT(events.Take(), ElementsAre("at 0", "at 0.5", "ready", "ready"));
    EXPECT_EQ(LoadAsset<SubstanceLibrary>("quick")->substancesToLoad[0]->GetTexture("_MainTex")->Width(), 16);
    loader->StopRunning();
    EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(Substances, ThatTakeLongAreLeftAfterTwoRealSecondsEach) {
    // With game time stopped, only real time can bring the limit about.
    Time::SetTimeScale(0.f);
    loader->LoadSceneSubstances(SlowScene);
    game.Run(1.9);
    EXPECT_THAT(events.Take(), ElementsAre("at 0", "ready"));
    // That makes 2.2 s: the first material was given up at 2 s, and one of two entries done is
    // 0.5. The second is given up at about 4 s, before the next check at 4.2 s.
    game.Run(0.3);
    EXPECT_THAT(events.Take(), ElementsAre("at 0.5"));
    game.Run(2.);
    EXPECT_THAT(events.Take(), ElementsAre("ready"));
}

TEST_F(Substances, ShowANoticeFromAProgressEventToTheNextReadyEvent) {
    game.World().Instantiate("{components: {SubstanceLoaderProxy: {WarningParent: ./Notice}}, children: {Notice: }}");
    EXPECT_FALSE(FindObjectNamed("Notice"));
    loader->LoadSceneSubstances(SlowScene);
    // The ready that follows "at 0" in the same call has hidden the notice again. By 2.5 s "at
    // 0.5" has come with no ready after it, so it shows.
    EXPECT_FALSE(FindObjectNamed("Notice"));
    game.Run(2.5);
    EXPECT_TRUE(FindObjectNamed("Notice"));
    loader->StopRunning();
    EXPECT_FALSE(FindObjectNamed("Notice"));
}

TEST_F(Substances, ShowTheirNoticeOnTheLoadingWindow) {
    const auto proxy = game.World().Instantiate("from: screens/loading").GetComponentInChildren<SubstanceLoaderProxy>();
    ASSERT_TRUE(proxy);
    loader->LoadSceneSubstances(SlowScene);
    game.Run(2.5);
    const auto notice = FindObjectNamed("Notice");
    ASSERT_TRUE(notice);
    EXPECT_EQ(proxy->WarningParent, notice);
    EXPECT_EQ(proxy->WarningLabel, notice->GetComponentInChildren<Text>()) << "the notice says what it is waiting for";
    loader->StopRunning();
    EXPECT_FALSE(FindObjectNamed("Notice"));
}

TEST_F(Substances, LeaveNoPreparationBehindOnASecondRequestOrWhenTheLoaderGoes) {
    loader->LoadSceneSubstances(SlowScene);
    loader->LoadSceneSubstances(SlowScene);
    events.Take();
    Destroy(loader->GetSceneObject());
    // Longer than the 4 s two endless materials take, so a preparation left running would have
    // added its events to the log.
    game.Run(5.);
    EXPECT_THAT(events.Take(), ElementsAre("ready"));
}

}  // namespace
