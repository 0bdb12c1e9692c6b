/*
 * Tests the small components that windows use, each on an object built from a document in a
 * running game: a list that scrolls by itself, an image that shows a copy of the screen, and the
 * component with which a new scene releases the loading window. Each test steps the world and then
 * reads the component's visible effect.
 */
#include "ui/widgets/WindowUtilities.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "tests/ui/UiFixture.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace RozuVeviviv;
using Utilities = UiTest;

TEST_F(Utilities, AListScrollsToAndFroAndTurnsNearEachEnd) {
    Start();
    const SceneObject& canvas = game->World().Instantiate(R"(
components: {Canvas: }
children:
  List:
    from: ui/parts/scroll-row
    rect: {width: 500, height: 200}
    components: {AutoScrollList: {AutoMovementSpeedFactor: 0.1, ScrollPositionTreshold: 0.15}}
    children: {Content/Gap: {rect: {width: 2000}}})");
    auto& list = *canvas.GetTransform().Find("List")->GetComponent<ScrollView>();
    list.SetNormalizedPosition(0.5f);

    std::string positions;
    for (int frame = 0; frame < 14; ++frame) {
        game->World().Step();
        positions += fmt::format("{:.1f} ", list.NormalizedPosition());
    }
    // The list moves by 0.1 a frame and turns once it is within 0.15 of an end: at 0.1, which is
    // below 0.15, and at 0.9, which is above 0.85.
    EXPECT_EQ(positions, "0.4 0.3 0.2 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 0.8 0.7 ");
}

TEST_F(Utilities, ACopyOfTheScreenIsShownUntilTheImageIsDisabled) {
    Start();
    SceneObject& image = game->World().Instantiate("components: {RawImage: , BlurImage: {EffectTemplate: test/effect}}",
                                                   &Windows().Canvas()->GetTransform());
    const RawImage& shown = *image.GetComponent<RawImage>();
    game->World().Step();
    EXPECT_TRUE(shown.texture && shown.color.a == 1.f);

    // Held weakly, so that the check below can tell that the replaced copy has been released.
    const std::weak_ptr<Texture> first = shown.texture;
    image.GetComponent<BlurImage>()->DoEffect();
    game->World().Step();
    EXPECT_TRUE(first.expired() && shown.texture) << "a new copy replaces the old one";

    image.SetActive(false);
    EXPECT_TRUE(!shown.texture && shown.color.a == 0.f);
    image.SetActive(true);
    game->World().Step();
    EXPECT_FALSE(shown.texture) << "only a new capture brings a picture back";
}

TEST_F(Utilities, EachSceneThatStartsReleasesTheLoadingWindowOnceAndEndsThePause) {
    Start();
    Windows().ShowLoading();
    Windows().ShowLoading();
    // Two pauses and two shows are open. The first scene ends both pauses at once but takes back
    // only one show, so the window stays until the second scene.
    FindAddon<TimeManagerBackendAddon>()->PauseGame();
    FindAddon<TimeManagerBackendAddon>()->PauseGame();
    Rest();

    game->World().Instantiate("components: {HideLoadingWindow: }");
    Rest();
    EXPECT_TRUE(Windows().IsLoadingWindowShown());
    EXPECT_EQ(Time::TimeScale(), 1.f);

    game->World().Instantiate("components: {HideLoadingWindow: }");
    Rest();
    EXPECT_FALSE(Windows().IsLoadingWindowShown());
}

}  // namespace
}  // namespace Testing
