/*
 * Presses real button parts with a simulated finger and checks the colour of their labels, then
 * checks that the bake rejects objects with two controls. The screen tests share one pattern: show
 * a small YAML layout, send input, step the world, read the label. The step matters, as the colour
 * is read only after the world has handled the input. The bake test needs no canvas and works on
 * files in a temporary folder.
 */
#include "engine/canvas/Text.h"
#include "game/screens/windows/QORButton.h"
#include "tests/engine/canvas/CanvasFixture.h"
#include "tools/bake/pipeline/Baker.h"
#include "tools/bake/ui/Generators.h"

#include "app/Application.h"

namespace QOR::ZEPHON::UI::Components {
namespace {

using namespace Engine;

using Buttons = Testing::CanvasFixture;

TEST_F(Buttons, TheLabelOfEveryButtonPartTakesThePressedColourWhileItIsHeld) {
    Show(R"(Plain: {from: ui/parts/button, with: {text: Go}, rect: {left: 0, top: 0}},
            Icon: {from: ui/parts/icon-text-button, with: {text: Go}, rect: {right: 0, top: 0}},
            Menu: {from: ui/parts/menu-button, with: {title: Go}, rect: {left: 0, bottom: 0}},
            Side: {from: ui/parts/nav-button, with: {text: Go}, rect: {right: 0, bottom: 0}},
            Wallet: {from: ui/parts/pill, with: {text: "100"}})");
    // Each pair names a button and the path to its label, which the menu button keeps one level
    // deeper, under Texts.
    for (const auto& [button, label] : {std::pair{"Plain", "Plain/Label"},
                                        {"Icon", "Icon/Label"},
                                        {"Menu", "Menu/Texts/Title"},
                                        {"Side", "Side/Label"},
                                        {"Wallet", "Wallet/Label"}}) {
        SCOPED_TRACE(button);
        const QORButton& control = Get<QORButton>(button);
        Text& text = Get<Text>(label);
        const Color rest = text.color;
        // If both colours were equal, the checks below would pass without any change of colour.
        ASSERT_NE(rest, control.labelColorClick);
        // Changed since the button was made, which the release does not keep.
        text.color = Colors::Black;
        input.FingerDown(0, Middle(button));
        world.Step();
        EXPECT_EQ(text.color, control.labelColorClick);
        input.FingerUp(0);
        world.Step();
        // The colour that returns is the one the button was made with, not the black set just
        // before the press.
        EXPECT_EQ(text.color, rest);
    }
}

TEST_F(Buttons, OnlyAPressThatTheButtonTakesLightsItsLabelAndItNeverStaysLit) {
    Show("Ok: {from: ui/parts/button, with: {text: Go}}");
    QORButton& button = Get<QORButton>("Ok");
    const Text& text = Get<Text>("Ok/Label");
    const Color rest = text.color;

    button.interactable = false;
    input.FingerDown(0, Middle("Ok"));
    world.Step();
    EXPECT_EQ(text.color, rest) << "not while it cannot be used";
    input.FingerUp(0);
    world.Step();

    button.interactable = true;
    input.FingerDown(0, Middle("Ok"));
    world.Step();
    ASSERT_EQ(text.color, button.labelColorClick);
    // Its screen goes while the finger is still on it.
    button.GetSceneObject().SetActive(false);
    input.FingerUp(0);
    world.Step();
    button.GetSceneObject().SetActive(true);
    // The finger was lifted while the object was inactive, so the button cannot count on seeing
    // the release: it has to put the colour back by itself.
    EXPECT_EQ(text.color, rest);
}

// Naming the base class of an inherited button adds a second button, and both would take the taps.
TEST(ButtonParts, TheBakeRefusesAnObjectWithTwoControls) {
    const Testing::TemporaryFolder folder;
    folder.Write("content/part.yaml", "components: {QORButton: {pressedScale: 1}}");
    // Naming QORButton again only changes the inherited control, so this file must bake without a
    // message. The next one names Button, which becomes a second control beside the inherited one.
    folder.Write("content/fine.yaml", "children: {Ok: {from: part, components: {QORButton: {pressedScale: 0.9}}}}");
    folder.Write("content/twice.yaml", "children: {Ok: {from: part, components: {Button: {pressedScale: 0.9}}}}");
    Bake::Baker baker{App::AllClasses()};
    // The check belongs to the baker it is added to, so it has to be there before Bake runs.
    Bake::AddControlChecks(baker);
    EXPECT_THAT(baker.Bake({folder.Path() / "content"}, folder.Path() / "pack"),
                testing::ElementsAre("twice/Ok: one object has 2 controls: QORButton, Button"));
}

}  // namespace
}  // namespace QOR::ZEPHON::UI::Components
