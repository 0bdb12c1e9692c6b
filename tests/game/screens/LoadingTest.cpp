/*
 * Drives the loading window through show and hide requests and counts how many level loads come
 * out of them. The fixture owns one real loader and wraps it in the records that the window
 * receives. Tests let the game settle after each request, then read the labels or raise the events
 * of SubstanceLoader by hand in place of real material work. The last test checks the percentage
 * text of QORProgress alone, in a bare world.
 */
#include "core/app/GameApp.h"
#include "core/scenes/WaitForNextLevel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"
#include "game/driving/graphics/SubstanceLoader.h"
#include "game/driving/zones/LoadingWindowViewConfiguration.h"
#include "game/screens/boot/LoadingWindowViewController.h"
#include "tests/game/screens/ScreensFixture.h"

#include <set>

namespace QOR::ZEPHON::UI::Windows {
namespace {

using namespace Engine;
using namespace RozuVeviviv;
using Gameplay::MaterialTools::SubstanceLoader;

class LoadingWindow : public Testing::ScreensTest {
protected:
    LoadingWindow() {
        SceneObject& object = SceneObject::Create("Loader");
        object.KeepAcrossScenes();
        // The fields are filled in by the function given to AddComponent, so the loader has its
        // level name and modes from the start. The additive load adds the level beside what is
        // already loaded.
        loader = object.AddComponent<WaitForNextLevelName>([](WaitForNextLevelName& level) {
            level.WaitForLevelName = "empty";
            level.LoadLevelAsync = true;
            level.LoadLevelAdditive = true;
        });
        // Counts finished loads, not requests, so a test has to let the game settle before it
        // reads the number.
        loader->OnLoadFinishedEvent.AddListener(&*loader, [this] { ++loads; });
    }

    // Every record shares the fixture's single loader, which is why one counter covers all
    // requests of a test.
    std::shared_ptr<LoadingWindowViewConfiguration> Record(bool substances) {
        auto record = std::make_shared<LoadingWindowViewConfiguration>();
        record->LoadSubstances4Level = substances;
        record->NextLevelLoader = loader;
        return record;
    }

    // This name hides the base's View template, hence the qualified call.
    LoadingWindowViewController& View() { return ScreensTest::View<LoadingWindowViewController>("Loading"); }

    Ref<WaitForNextLevelName> loader;
    int loads = 0;
};

TEST_F(LoadingWindow, LoadsTheLevelExactlyOncePerRequest) {
    for (const bool substances : {true, false}) {
        // Both passes run in the same fixture, so the count of the first must not leak into the
        // second.
        loads = 0;
        // The first show hands its record over twice, once as it shows and once as it is reconfigured.
        Windows().ShowLoading(Record(substances));
        Rest();
        EXPECT_EQ(loads, 1) << (substances ? "with" : "without") << " materials";
        // A further request while it shows is a further load.
        Windows().ShowLoading(Record(substances));
        Rest();
        EXPECT_EQ(loads, 2);
        // Two shows are followed by two hides. The assertion below ends the test if the window is
        // still up, as the next pass needs to begin with a first show.
        Windows().HideLoading();
        Windows().HideLoading();
        Rest();
        ASSERT_FALSE(Windows().IsLoadingWindowShown());
    }
}

TEST_F(LoadingWindow, WithoutARecordOnlyShowsProgressAndTips) {
    Windows().ShowLoading();
    Rest();
    EXPECT_EQ(loads, 0);
    LoadingWindowViewController& view = View();
    view.OnAppProgressEventHandler(0.3f, "Starting");
    EXPECT_EQ(view.LoadinProgressLabel->text, "30%");
    view.OnAppProgressEventHandler(1.f, "App Ready");
    EXPECT_EQ(view.LoadinProgressLabel->text, "100%");
    // The message "App Ready" only came along with the progress; this label does not take it over.
    EXPECT_EQ(view.LoadingLabel->text, "Loading");

    // Tips come from the eight translated ones, and change on real time even in a pause.
    const auto& tips = view.Tips();
    EXPECT_EQ(std::ranges::count(tips, std::string()), 0);
    EXPECT_NE(std::ranges::find(tips, view.TipText->text), tips.end());
    EXPECT_TRUE(view.LoadingScreen->texture) << "the first cycle picks a picture";
    // Game time stands still from here, so a tip that waited for scaled time would never change.
    Engine::Time::SetTimeScale(0.f);
    std::set<std::string> seen;
    // Each turn lasts as long as one tip. The set drops repeated tips, so the test asks only for
    // more than two different ones in twelve turns.
    for (int cycle = 0; cycle < 12; ++cycle) {
        game.Run(view.timeForNextTip);
        seen.insert(view.TipText->text);
    }
    EXPECT_GT(seen.size(), 2u);
    // The time scale is global state and has to be put back for whatever runs next.
    Engine::Time::SetTimeScale(1.f);
}

TEST_F(LoadingWindow, TheProgressOfTheMaterialsFollowsThatOfTheStart) {
    Windows().ShowLoading(Record(true));
    Rest();
    LoadingWindowViewController& view = View();
    SubstanceLoader::OnSubstanceProcessEvent().Raise(0.05f);
    EXPECT_EQ(view.LoadinProgressLabel->text, "05%");
    // Readiness alone moves the text from 05% to 100%; no progress of 1 has to come first.
    SubstanceLoader::OnSubstanceReadyEvent().Raise();
    EXPECT_EQ(view.LoadinProgressLabel->text, "100%");
}

TEST_F(LoadingWindow, AHideStopsTheMaterialsAndDropsEveryReadyListener) {
    Windows().ShowLoading();
    Rest();
    Testing::EventLog other;
    int heard = 0;
    // The log serves only as the owner of a listener that has nothing to do with the window.
    SubstanceLoader::OnSubstanceReadyEvent().AddListener(&other, [&heard] { ++heard; });
    Windows().HideLoading();
    Rest();
    SubstanceLoader::OnSubstanceReadyEvent().Raise();
    // Hiding clears the event's whole list, foreign listeners included. Code that waits for the
    // materials has to subscribe again after a hide.
    EXPECT_EQ(heard, 0);
}

TEST(QORProgress, ShowsWholePercentsWithTwoDigits) {
    Testing::TestWorld world;
    SceneObject& object = SceneObject::Create("Progress");
    auto& text = object.AddComponent<Text>();
    auto& progress =
        object.AddComponent<Components::QORProgress>([&](Components::QORProgress& p) { p.progressText = text; });
    // The value is rounded and not cut off: 0.999 is 99.9 percent and reads 100%, while 0.05 is
    // padded to 05%.
    for (const auto& [value, shown] :
         std::vector<std::pair<float, const char*>>{{0.05f, "05%"}, {0.5f, "50%"}, {0.999f, "100%"}}) {
        progress.OnSubstanceProgressEventHandler(value);
        EXPECT_EQ(text.text, shown);
    }
    // Goes back to 20% first, so that the 100% below can come only from the ready handler and not
    // from the last row above.
    progress.OnSubstanceProgressEventHandler(0.2f);
    progress.OnSubstanceReadyEventHandler();
    EXPECT_EQ(text.text, "100%");
}

}  // namespace
}  // namespace QOR::ZEPHON::UI::Windows
