/*
 * Drives the input components of the interface, namely clicks, the back key, trigger zones and
 * long presses, and reads the outcome from the window stack or from a log of events. Most tests
 * start a whole game through the fixture, place a component from YAML and let the world step so
 * that it starts. The last two work on a bare TestGame.
 */
#include "engine/platform/Input.h"
#include "engine/canvas/Button.h"
#include "tests/ui/UiFixture.h"
#include "ui/input/UIButtonPress.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace RozuVeviviv;

class Inputs : public UiTest {
protected:
    SceneObject& Place(std::string_view yaml) {
        SceneObject& object = game->World().Instantiate(yaml);
        // The step lets the new components start, so callers can use them at once.
        game->World().Step();
        return object;
    }

    void PressBack() {
        Service<Input>().PressBack();
        Rest();
    }
};

TEST_F(Inputs, AClickPassesOnlyAnOpenGateAndItsRestrictions) {
    Start();
    const SceneObject& button = Place("components: {Button: , InputEventAction: {UsePopUpOpenRestriction: true}}");
    EventLog log;
    log.Watch("action", button.GetComponent<InputEventAction>()->OnActionEvent);
    // The click is raised directly on the button, so only the action's own checks can stop it.
    // Taking the log also empties it, so each call judges its own click.
    const auto acts = [&] {
        game->World().Step();
        button.GetComponent<Button>()->onClick.Raise();
        return !log.Take().empty();
    };
    EXPECT_TRUE(acts());

    InputManager& gate = *FindInputManager();
    gate.AddLockContext(InputManagerLockContext::Purchasing);
    // Added twice but removed once below: a reason is held or not held, and is not counted.
    gate.AddLockContext(InputManagerLockContext::Purchasing);
    Go("Garage");
    EXPECT_FALSE(acts()) << "the window manager's readiness releases only its own reason";
    gate.RemoveLockContext(InputManagerLockContext::Purchasing);
    EXPECT_TRUE(acts());

    // Info opens as a popup, and UsePopUpOpenRestriction makes the action refuse clicks while one
    // is open.
    Go("Info");
    EXPECT_FALSE(acts());
    // The popup is closed first, so that the refusal below can be put down to the two fingers.
    Windows().Back();
    Service<Input>().multiTouchEnabled = true;
    Service<Input>().FingerDown(1, {});
    Service<Input>().FingerDown(2, {});
    EXPECT_FALSE(acts());
}

TEST_F(Inputs, ADelayedNavigationOutlivesItsButtonAndAPause) {
    Start();
    SceneObject& button = Place("components: {Button: , InputWindowNavigation: {WindowCfg: test/windows#Shop, "
                                "StartDelay: 0.5, UseLoadingWindow: true}}");
    // With game time standing still, the delay of 0.5 s can only run out if it is counted in real
    // time.
    Time::SetTimeScale(0.f);
    button.GetComponent<Button>()->onClick.Raise();
    Destroy(button);
    // At 0.4 s the delay still runs, though the button is gone, and only the loading window shows.
    // Another 0.2 s takes it past 0.5.
    game->Run(0.4);
    EXPECT_TRUE(Windows().IsLoadingWindowShown());
    EXPECT_EQ(Where(), "Home |");
    game->Run(0.2);
    // Windows stand before the bar and popups after it, with the front one first.
    EXPECT_EQ(Where(), "Shop Home |");
}

TEST_F(Inputs, ANavigationAskedForBeforeItsInputHasStartedStillHappens) {
    // As a neighbouring component does from its own start, when the offer that it shows has run out.
    Start();
    // Not made with Place, whose step would start the component before Action is called.
    SceneObject& button =
        game->World().Instantiate("components: {Button: , InputWindowNavigation: {WindowCfg: test/windows#Shop}}");
    button.GetComponent<InputWindowNavigation>()->Action();
    Rest();
    EXPECT_EQ(Where(), "Shop Home |");
}

TEST_F(Inputs, TheBackKeyPassesALockedGateAndOpensAndClosesTheQuitDialog) {
    Start();
    Go("Garage");
    // This reason stays in force to the end of the test, so each press of the back key below meets
    // a locked gate.
    FindInputManager()->AddLockContext(InputManagerLockContext::CheckingInternet);
    SceneObject& back = Place("components: {Button: , InputBackNavigation: }");
    PressBack();
    EXPECT_EQ(Where(), "Home |");

    // The button goes first, so that only AndroidPhysicalBack answers the next press.
    Destroy(back);
    Place("components: {AndroidPhysicalBack: {CloseAppWindowCfg: test/windows#Info}}");
    PressBack();
    EXPECT_EQ(Where(), "Home | Info");
    PressBack();
    EXPECT_EQ(Where(), "Home |");
}

TEST_F(Inputs, TheBackKeySpeaksOnlyToTheWindowInFront) {
    Start();
    const auto addBack = [&](const std::string& window) {
        // The button is placed under the window's own view, which is how it belongs to that
        // window. The window must therefore be open before this is called.
        Transform& view = Windows().GetWindow(Cfg(window))->ViewController()->GetTransform();
        game->World().Instantiate("components: {Button: , InputBackNavigation: }", &view);
    };
    Go("Garage");
    addBack("Garage");
    Go("Info");
    addBack("Info");
    Go("Blurred");
    addBack("Blurred");
    game->World().Step();
    EXPECT_EQ(Where(), "Garage Home | Blurred Info");
    // Three back buttons are alive by now, yet one press may close only Blurred. Were the others
    // to answer too, several windows would go at once.
    PressBack();
    EXPECT_EQ(Where(), "Garage Home | Info");
    PressBack();
    EXPECT_EQ(Where(), "Garage Home |");
    PressBack();
    EXPECT_EQ(Where(), "Home |");
}

TEST_F(Inputs, AZoneOpensItsPopupForThePlayerAndClosesItAWhileAfterLeaving) {
    Start();
    SceneObject& zone = Place(R"(
components:
  BoxCollider: {isTrigger: true, size: 10}
  TriggerPopupWindowNavigation:
    {LayerName: Player, NextWindowCfg: test/windows#Info, CloseDelay: 2, WindowConfiguration: {class: PopupWindowViewConfiguration}})");
    // A body at the centre of the zone but outside the Player layer. It must not open the popup,
    // as the first check below shows.
    Place("components: {BoxCollider: , Rigidbody: {isKinematic: true}}");
    Transform& car =
        Place("{layer: Player, position: [50, 0, 0], components: {BoxCollider: , Rigidbody: {isKinematic: true}}}")
            .GetTransform();
    // The zone reaches 5 to each side of the origin, so the car is inside at x = 3 and outside at
    // 50.
    const auto stayAt = [&](float x, double seconds) {
        car.SetPosition({x, 0.f, 0.f});
        game->Run(seconds);
        return Where();
    };

    EXPECT_EQ(stayAt(50.f, 1.), "Home |");
    EXPECT_EQ(stayAt(3.f, 1.), "Home | Info");
    // 1.5 s outside is less than the CloseDelay of 2, so the popup is still open. The next stay
    // lasts 5 s, long enough for a close that had not been cancelled to strike.
    EXPECT_EQ(stayAt(50.f, 1.5), "Home | Info");
    EXPECT_EQ(stayAt(3.f, 5.), "Home | Info") << "coming back cancels the close";
    EXPECT_EQ(stayAt(50.f, 2.5), "Home |");
    EXPECT_EQ(stayAt(3.f, 1.), "Home | Info");
    Destroy(zone);
    // The car has not moved, so it is the end of the zone that closes the popup.
    EXPECT_EQ(stayAt(3.f, 1.), "Home |");
}

TEST(InputsWithoutAnAddon, DoNothing) {
    TestGame game;
    // The components get neither settings nor the started game of the fixture. The test passes if
    // nothing throws or crashes and the pause action leaves the time scale at 1.
    const SceneObject& object = game.World().Instantiate(R"(
components:
  {Button: , InputWindowNavigation: , InputBackNavigation: , InputEventAction: , AndroidPhysicalBack: ,
   HideLoadingWindow: , UIBackendAddonProxy: , InputLockByAnimatorEvents: })");
    Service<Input>().PressBack();
    game.Run(0.1);
    object.GetComponent<Button>()->onClick.Raise();
    object.GetComponent<InputLockByAnimatorEvents>()->LockInputManager();
    PauseGameWindowAction{}.DoAction();
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST(ButtonPress, TellsATapFromALongPressInGameTimeAndADragFromATap) {
    TestGame game;
    auto& press =
        *game.World().Instantiate("components: {UIButtonPress: {LongPressTime: 0.25}}").GetComponent<UIButtonPress>();
    EventLog log;
    log.Watch("tap", press.OnTapEvent);
    log.Watch("long", press.OnPressedEvent);
    log.Watch("up", press.OnReleasedEvent);
    const auto hold = [&](double seconds) {
        press.OnPointerDown({});
        // A step of 0.0625 is a sixteenth, which floating point holds exactly. Four steps add up
        // to 0.25 without rounding, so the limit itself can be tested.
        game.World().Run(seconds, 0.0625);
        press.OnPointerUp({});
        press.OnPointerClick({});
        return log.Take();
    };
    game.World().Step();

    EXPECT_THAT(hold(0.25), testing::ElementsAre("up", "tap")) << "a press of exactly the time is not a long one";
    EXPECT_THAT(hold(1.), testing::ElementsAre("long", "up", "tap"));
    press.OnBeginDrag({});
    EXPECT_THAT(hold(0.5), testing::ElementsAre("long", "up")) << "a drag goes on counting but ends in no tap";
    press.OnEndDrag({});
    // The press is timed in game time, so while that stands still even a second's hold remains a
    // tap.
    Time::SetTimeScale(0.f);
    EXPECT_THAT(hold(1.), testing::ElementsAre("up", "tap"));
}

}  // namespace
}  // namespace Testing
