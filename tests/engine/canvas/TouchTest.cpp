/*
 * Feeds fingers, keys and typed text to a canvas and checks which controls answer. Input takes
 * effect as the world steps, so a test steps between giving input and looking. Pedal and Dial
 * record the pointer calls they get, and clicks counts the buttons that CountClicks listens to.
 * ScrollingList builds on the same fixture for lists that are dragged, coast and spring back.
 */
#include "engine/canvas/Gui.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Held for as long as a finger is on it, like a pedal.
struct Pedal : Component, HoverHandler {
    bool held = false;

    void OnPointerEnter(const PointerEvent&) override { held = true; }
    void OnPointerExit(const PointerEvent&) override { held = false; }
};

// Keeps where the drag last was, in its own coordinates. Zero means that nothing is dragging it,
// since the end of a drag resets it.
struct Dial : Component, DragHandler {
    Vec2 grip;

    void OnDrag(const PointerEvent& pointer) override {
        grip = GetComponent<RectTransform>()->ScreenToLocal(pointer.position);
    }
    void OnEndDrag(const PointerEvent&) override { grip = {}; }
};

class Touches : public Testing::CanvasFixture {
protected:
    // The classes have to be known before Show reads YAML that names them.
    Touches() { world.Types().Add<Pedal, Dial>(); }

    // Cover comes last and so lies over the rest once it is active. It starts inactive, which
    // leaves everything within reach.
    void ShowPedals() {
        Show(R"(Left: {rect: {left: 0, width: 100}, components: {Pedal: }},
                Gas: {rect: {right: 0, width: 100}, components: {Pedal: }},
                Pause: {from: ui/parts/button},
                Cover: {active: false, components: {Image: }})");
        CountClicks("Pause");
    }
    void CountClicks(std::string_view path) {
        Get<Button>(path).onClick.AddListener(root.Get(), [this] { ++clicks; });
    }
    bool Held(std::string_view path) const { return Get<Pedal>(path).held; }
    void Cover(bool covered) const { root->GetTransform().Find("Cover")->GetSceneObject().SetActive(covered); }

    // Steps once for each move, so every position is seen as a frame of its own. Positions are
    // counted from the start: a step of 50 over 3 frames lets go 150 units away.
    void Drag(Vec2 from, Vec2 step, int frames) {
        input.FingerDown(0, from);
        world.Step();
        for (int i = 1; i <= frames; ++i) {
            input.FingerMove(0, from + step * float(i));
            world.Step();
        }
        input.FingerUp(0);
        world.Step();
    }

    int clicks = 0;
};

TEST_F(Touches, TwoFingersHoldTwoControlsAndEachLetsGoByItself) {
    ShowPedals();
    input.FingerDown(1, Middle("Left"));
    input.FingerDown(2, Middle("Gas"));
    world.Step();
    EXPECT_TRUE(Held("Left") && Held("Gas"));

    // Gas now has two fingers on it but only one flag. If an exit were sent for each finger that
    // leaves, lifting finger 2 would clear the flag while finger 1 still holds it.
    input.FingerMove(1, Middle("Gas"));
    world.Step();
    EXPECT_TRUE(!Held("Left") && Held("Gas"));
    input.FingerUp(2);
    world.Step();
    EXPECT_TRUE(Held("Gas")) << "the other finger is still there";
    input.FingerUp(1);
    world.Step();
    EXPECT_FALSE(Held("Gas"));
}

TEST_F(Touches, WithoutMultiTouchASecondFingerIsIgnored) {
    ShowPedals();
    input.multiTouchEnabled = false;
    input.FingerDown(1, Middle("Gas"));
    Tap(Middle("Pause"));
    EXPECT_TRUE(Held("Gas"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, OnlyAWholeTapOnAnOpenButtonClicks) {
    ShowPedals();
    Tap(Middle("Pause"));
    Tap(Middle("Pause"));
    EXPECT_EQ(clicks, 2);

    // From here on each tap or drag has one thing in its way: a cover, a release 150 units off, a
    // disabled button, a disabled group. Each of the first three is undone before the next, so no
    // failure hides another, and clicks stays at 2.
    Cover(true);
    Tap(Middle("Pause"));
    EXPECT_THAT(TouchTargets().Controls(), IsEmpty());
    Cover(false);
    Drag(Middle("Pause"), {0.f, 50.f}, 3);
    Get<Button>("Pause").interactable = false;
    Tap(Middle("Pause"));
    Get<Button>("Pause").interactable = true;
    root->AddComponent<CanvasGroup>().interactable = false;
    Tap(Middle("Pause"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touches, ControlsOfOneNameAreCountedAmongThoseThatCanBeReached) {
    Show(R"(Low: {rect: {left: 0, width: 200}, children: {Ok: {from: ui/parts/button}}},
            High: {rect: {right: 0, width: 200}, children: {Ok: {from: ui/parts/button}}})");
    // Both buttons are called Ok, so the name of the parent tells them apart.
    const auto under = [](std::string_view name) -> std::string {
        const auto control = TouchTargets().FindControl(name);
        return control ? control->object->GetTransform().Parent()->GetSceneObject().Name() : "none";
    };
    EXPECT_EQ(under("Ok"), "Low");
    // The number counts from one, over the controls that can be reached at that moment. With
    // Low/Ok disabled, High/Ok becomes the first and there is no second.
    EXPECT_EQ(under("Ok[2]"), "High");
    EXPECT_EQ(under("High/Ok"), "High");

    Get<Button>("Low/Ok").interactable = false;
    EXPECT_EQ(under("Ok"), "High") << "the first that can be pressed";
    EXPECT_EQ(under("Ok[2]"), "none");
    EXPECT_EQ(under("Low/Ok"), "none");
    EXPECT_EQ(under("Missing"), "none");
}

TEST_F(Touches, LosingTheFocusLetsGoOfEverythingWithoutAClick) {
    ShowPedals();
    input.FingerDown(1, Middle("Pause"));
    input.KeyDown("Up");
    world.Step(2);
    // Checked with ASSERT, because letting go proves nothing if nothing was held. The Up key is
    // what holds Gas.
    ASSERT_TRUE(Held("Gas") && Get<Button>("Pause").IsPressed());
    // Lifting finger 1 over the button would have clicked it; letting go of everything must not.
    input.ReleaseAll();
    world.Step(2);
    EXPECT_FALSE(Held("Gas") || Get<Button>("Pause").IsPressed());
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, AButtonMayBeDestroyedUnderTheFinger) {
    ShowPedals();
    input.FingerDown(1, Middle("Pause"));
    input.FingerDown(2, Middle("Gas"));
    world.Step();
    // Both fingers are still down on controls that now vanish. Stepping, and then lifting one of
    // them, must cope with targets that are gone.
    Destroy(root);
    world.Step();
    input.FingerUp(1);
    world.Step(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, KeysAreFingersForAsLongAsTheirControlsCanBeReached) {
    ShowPedals();
    input.KeyDown("W");
    input.KeyDown("Left");
    input.KeyDown("P");
    // Pressed and let go before any step, yet the tap must still arrive as one click.
    input.KeyUp("P");
    world.Step(3);
    EXPECT_TRUE(Held("Gas") && Held("Left"));
    EXPECT_EQ(clicks, 1);

    Cover(true);
    world.Step(2);
    EXPECT_EQ(input.TouchCount(), 0) << "a held key must not keep the mouse from a popup";
    // W was never let go, so its finger comes back to Gas once the cover is gone. Left was, so its
    // pedal stays free.
    Cover(false);
    input.KeyUp("Left");
    input.KeyDown("Escape");
    world.Step();
    EXPECT_TRUE(Held("Gas") && !Held("Left") && input.BackKeyPressed());
    // The back key counts as pressed for a single step.
    world.Step();
    EXPECT_FALSE(input.BackKeyPressed());
}

TEST_F(Touches, ArrowKeysAlsoTiltAndTurnTheWheel) {
    Show("SteeringWheel: {rect: {width: 200, height: 200}, components: {Dial: }}");
    input.KeyDown("Right");
    world.Run(0.12);
    EXPECT_GT(Get<Dial>("SteeringWheel").grip.x, 30.f);
    EXPECT_GT(input.Acceleration().x, 0.2f);
    input.KeyUp("Right");
    world.Run(0.5);
    // Exactly zero: the drag must have ended, as a wheel merely turned back could leave a small
    // rest.
    EXPECT_EQ(Get<Dial>("SteeringWheel").grip.x, 0.f);
    EXPECT_EQ(input.Acceleration().x, 0.f);
}

TEST_F(Touches, AGroupKeepsExactlyOneToggleOn) {
    Show(R"(Tabs: {components: {ToggleGroup: , Row: }, children: {
        A: {from: ui/parts/tab, with: {isOn: true}}, B: {from: ui/parts/tab}}})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"})
        Get<Toggle>("Tabs/" + name).onValueChanged.AddListener(root.Get(), [&changes, name](bool on) {
            changes.push_back(name + (on ? " on" : " off"));
        });
    Tap(Middle("Tabs/B"));
    Tap(Middle("Tabs/B"));
    // The old toggle goes off before the new one comes on. The second tap on B changes nothing,
    // since a tap cannot leave the group with none on.
    EXPECT_THAT(changes, ElementsAre("A off", "B on"));
    EXPECT_TRUE(Get<Toggle>("Tabs/B").whenOn->IsActiveSelf());
    EXPECT_FALSE(Get<Toggle>("Tabs/A").whenOn->IsActiveSelf());
}

TEST_F(Touches, ASliderFollowsTheFingerUpToItsEnds) {
    Show("S: {from: ui/parts/slider, rect: {width: 436}, components: {Slider: {maxValue: 8}}}");
    Tap(Middle("S") + Vec2{100.f, 0.f});
    // The track is 400 wide, so 100 right of its middle is 300 of 400, and three quarters of 8 is
    // 6.
    EXPECT_FLOAT_EQ(Get<Slider>("S").Value(), 6.f);
    EXPECT_EQ(Box("S/Track/Fill").z, 300);
    EXPECT_FLOAT_EQ(Middle("S/Track/Handle").x, 740.f);
    // Ends 400 to the left, 200 beyond the end of the track, and 160 off to the side. The value
    // stops at 0 and the drag is not lost.
    Drag(Middle("S"), {-100.f, 40.f}, 4);
    EXPECT_EQ(Get<Slider>("S").Value(), 0.f);
}

class ScrollingList : public Touches {
protected:
    ScrollingList() {
        Show(
            R"(List: {from: ui/parts/scroll-row, with: {gap: 0, padding: 0}, rect: {width: 500, height: 200}, children: {
            Content/First: {from: ui/parts/button}, Content/Gap: {rect: {width: 2000}},
            Content/Last: {from: ui/parts/tile}}})");
        // Game time stands still, so coasting and springing back have to run on unscaled time.
        Time::SetTimeScale(0.f);
    }
    float Position() const { return Get<ScrollView>("List").NormalizedPosition(); }
};

TEST_F(ScrollingList, ADragScrollsInsteadOfClickingAndCoastsToRest) {
    CountClicks("List/Content/First");
    // Starts on a button but travels 96 units, so the list takes the finger over and the button
    // must not click.
    Drag(Middle("List/Content/First"), {-12.f, 0.f}, 8);
    const float released = Position();
    world.Run(4.);
    const float rested = Position();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(released, 0.04f);
    EXPECT_GT(rested, released + 0.05f);
    world.Step();
    // Compared exactly, because the list has to come to a real stop and not creep on.
    EXPECT_EQ(Position(), rested);
    EXPECT_EQ(Get<Scrollbar>("List/Scrollbar").Value(), rested);
    EXPECT_FALSE(TouchTargets().FindControl("First")) << "it has gone under the mask";
}

TEST_F(ScrollingList, SpringsBackFromAnEndAndObeysItsScrollbarAndSelection) {
    // Pulls the content 240 units past its beginning, from where it must return until the left
    // edges meet.
    Drag(Middle("List"), {30.f, 0.f}, 8);
    world.Run(1.);
    EXPECT_EQ(Box("List/Content").x, Box("List").x);

    Get<Scrollbar>("List/Scrollbar").SetValue(0.5f);
    world.Step();
    EXPECT_FLOAT_EQ(Position(), 0.5f);
    // Halfway along, the wide gap fills the view. Turning on Last has to scroll it into reach.
    Get<Toggle>("List/Content/Last").SetIsOn(true);
    world.Run(1.);
    EXPECT_TRUE(TouchTargets().FindControl("Content/Last"));
}

TEST_F(Touches, AFieldTakesTheKeyboardWhileItHasTheFocus) {
    Show("Gas: {rect: {top: 0, height: 9}, components: {Pedal: }}, Field: {from: ui/parts/text-field}");
    input.Type("x");
    Tap(Middle("Field"));
    // Backspace takes away the whole last letter, though it is two bytes in UTF-8, and leaves
    // "wa". The x before the focus and the x after it are both dropped.
    input.Type("wañ");
    input.KeyDown("W");
    input.KeyDown("Backspace");
    world.Step();
    EXPECT_FALSE(Held("Gas"));
    Tap({5.f, 5.f});
    input.Type("x");
    world.Step();
    EXPECT_EQ(Get<InputField>("Field").GetText(), "wa");
}

struct DevelopmentPanel : Component {
    int clicks = 0;

    // Adds one in the update in which the click is reported. The button lasts only as long as each
    // update asks for it.
    void HandleUpdate() override { clicks += Gui::Button({10.f, 10.f, 200.f, 50.f}, "Record"); }
};

TEST_F(Touches, AnImmediateButtonExistsWhileItIsAskedFor) {
    auto& panel = SceneObject::Create("Panel").AddComponent<DevelopmentPanel>();
    world.Step();
    EXPECT_THAT(VisibleTexts(), ElementsAre("Record"));
    // Pointer and rectangle count y from opposite edges: 720 - 700 is 20, which lies within the 10
    // to 60 of the button.
    Tap({20.f, 700.f});
    world.Step(2);
    EXPECT_EQ(panel.clicks, 1);
    panel.SetEnabled(false);
    world.Step();
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

}  // namespace
