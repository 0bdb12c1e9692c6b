/*
 * Drives the window manager through navigation, popups, queued requests, the loading window and
 * the memory strategies, and compares what the fixture reports. Most tests begin a game, make
 * requests and let it rest before they look; those about transitions look while one is still under
 * way, which needs the animated setup. The random test at the end of the navigation tests checks
 * only what must hold once the manager has settled. The last test needs no game and runs the bake
 * on small folders of configuration.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "tests/ui/UiFixture.h"
#include "tools/bake/pipeline/Baker.h"

#include "app/Application.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace RozuVeviviv;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum NavigationActionPriority;
using Navigation = UiTest;

TEST_F(Navigation, AViewSeesItsLifeCycleInOrder) {
    Start();
    Go("Garage");
    // With the default strategy Home is unloaded during the change itself, after Garage has come
    // to the front and before its show is reported.
    EXPECT_EQ(Hooks(), "Home prehide, Home hide, Home back, Garage initialize, Garage configure, Garage translate, "
                       "Garage preshow, Garage front, Home terminate, Garage show");
    Go("Info");
    Hooks();
    Windows().Back();
    EXPECT_EQ(Hooks(), "Info prehide, Info hide, Info back, Info terminate, Garage front");

    // Both requests name the window that is already open and differ only in the last argument.
    // Together they cause one configure and no hide or show.
    Windows().NavigateTo(Cfg("Garage"), nullptr, true);
    Windows().NavigateTo(Cfg("Garage"), nullptr, false);
    EXPECT_EQ(Hooks(), "Garage configure");
}

TEST_F(Navigation, AnExitKeepsTheManagerBusyAndGoingBackPlaysTheReturningOne) {
    Start({.animated = true});
    Go("Garage");
    Hooks();
    Windows().Back();
    // No frame has run since Back, so the exit has only begun: Home is entering already, while
    // Garage's hide and Home's show are still to come.
    EXPECT_EQ(Hooks(), "Garage prehide, Garage ExitReturning, Home initialize, Home configure, "
                       "Home translate, Home preshow, Home Entry");
    EXPECT_TRUE(InputIsLocked());
    // The manager is busy and drops this request, but the rest inside Go lets the running change
    // finish, which brings the show and the loop expected below.
    Go("Shop");
    EXPECT_EQ(Where(), "Home |") << "dropped";
    EXPECT_THAT(Hooks(), HasSubstr("Home show, Home Loop"));
    EXPECT_FALSE(InputIsLocked());
}

TEST_F(Navigation, FollowsConnectionsAndGoesBackByHistory) {
    // Each case gives the steps and the expected Where, newest first. "Home | Modal Info" means
    // that Modal lies over Info; asking again for Info, which is open, moves it to the top and
    // does not open it twice.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"Paint"}, "Home |"},
        {{"back"}, "Home |"},
        {{"Garage", "Shop", "Paint"}, "Paint Shop Garage Home |"},
        {{"Garage", "Shop", "Paint", "back"}, "Shop Garage Home |"},
        {{"Garage", "Shop", "Paint", "Home"}, "Home |"},
        {{"Garage", "Paint", "back"}, "Home |"},
        {{"Info", "Modal", "back"}, "Home | Modal Info"},
        {{"Modal", "Info", "back"}, "Home | Modal"},
        {{"Info", "Modal", "Info"}, "Home | Info Modal"},
        {{"Garage", "HomeOnly"}, "Garage Home |"},
        // A popup that may not open over the next window closes with the change; the others stay.
        {{"HomeOnly", "Info", "Garage"}, "Garage Home | Info"},
        {{"Info", "HomeOnly", "Garage", "back", "back"}, "Home |"},
        {{"Loading"}, "Home |"},
    };
    for (const auto& [steps, expected] : cases) {
        Start();
        // Back is not followed by a rest: nothing is animated here, so the result can be read at
        // once. Traced for Info, HomeOnly, Garage, back, back: "Home | HomeOnly Info", then
        // "Garage Home | Info", "Garage Home |" and "Home |".
        for (const std::string& step : steps)
            step == "back" ? Windows().Back() : Go(step);
        EXPECT_EQ(Where(), expected) << testing::PrintToString(steps);
    }
}

TEST_F(Navigation, BackSaysWhatItDidAndAWindowThatClearsTheHistoryCannotBeLeftBackwards) {
    Start();
    // A log of its own, so the back events do not mix with the view hooks in the service that
    // Hooks empties.
    EventLog log;
    const auto name = [](const WindowCfgPtr& cfg) { return cfg ? cfg->AssetName() : std::string("none"); };
    Windows().OnBackEvent.AddListener(
        &log, [&](WindowManager::BackResult result, const WindowCfgPtr& last, const WindowCfgPtr& current) {
            log.Note(fmt::format("{} {} {}", EnumName(result), name(last), name(current)));
        });
    const auto back = [&](bool force) {
        Windows().Back(force);
        Rest();
        return log.Take();
    };

    Go("Modal");
    // A refused back reports no window as left and the popup as still current. The forced one
    // below reports the popup as left and the window under it as current.
    EXPECT_THAT(back(false), ElementsAre("PopupCantBeDissmissed none Modal"));
    EXPECT_EQ(Where(), "Home | Modal");
    EXPECT_THAT(back(true), ElementsAre("PopupBack Modal Home"));
    Go("Garage");
    EXPECT_THAT(back(false), ElementsAre("NavigationBack Garage Home"));

    Cfg("Paint")->ClearHistory = true;
    Go("Garage");
    Go("Paint");
    EXPECT_EQ(Where(), "Paint |");
    // Paint has level 2 and connects to Home, level 0, and Shop, level 1. With the history cleared
    // the expected target is Shop, although the way to Paint led through Garage.
    EXPECT_THAT(back(false), ElementsAre("NavigationBack Paint Shop")) << "the nearest way back, with no history";
    Cfg("Paint")->ClearHistory = false;
}

TEST_F(Navigation, TheQueueGoesOnPastRequestsThatChangeNothing) {
    Start({.animated = true});
    // Starts an animated change, which keeps the manager busy while the requests below are queued.
    Windows().NavigateTo(Cfg("Shop"));
    for (const char* name : {"Garage", "Garage", "HomeOnly", "Info", "Modal"})
        Windows().NavigateTo(Cfg(name), nullptr, false, ExecuteWhenReady);
    Windows().Back(false, ExecuteWhenReady);
    // Six requests were made and five wait: the two for Garage follow each other directly and are
    // the same.
    EXPECT_EQ(Windows().NavigationQueue().size(), 5u);
    game->Run(3.);
    // Shop has no connection to Garage and HomeOnly opens over Home alone, so those requests
    // change nothing. Info and Modal then open, and the queued back closes Modal.
    EXPECT_EQ(Where(), "Shop Home | Info") << "a queued back request closes even a modal popup";
    EXPECT_FALSE(InputIsLocked());
}

TEST_F(Navigation, AQueuedRequestFindsAClosedPopupGone) {
    Start({.animated = true});
    Go("HomeOnly");
    Go("Info");
    // Info's exit makes the three requests below wait. When the one that names HomeOnly has its
    // turn, the request before it has already closed that popup.
    Windows().Back();
    Windows().ClosePopup(Cfg("HomeOnly"), ExecuteWhenReady);
    Windows().NavigateTo(Cfg("HomeOnly"), nullptr, false, ExecuteWhenReady);
    Windows().NavigateTo(Cfg("Modal"), nullptr, false, ExecuteWhenReady);
    game->Run(2.);
    EXPECT_EQ(Where(), "Home | Modal");
    // Modal's foreground action pauses the game, and its background action, run when the forced
    // back closes it, lets time go on.
    EXPECT_EQ(Time::TimeScale(), 0.f);
    Windows().Back(true);
    Rest();
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST_F(Navigation, TheLoadingWindowIsCountedAndSurvivesBeingTurnedRound) {
    Start({.animated = true});
    // Both namespaces in use have a Window, so the two types are written out in full.
    const RozuVeviviv::Window& loading = *Windows().LoadingWindow();
    const Engine::Window& screen = Engine::Service<Engine::Window>();
    // Nothing has shown the loading window yet, and this hide must not take the count below 0.
    // From -1, the two shows and one hide that follow would end at 0 and hide the window; from 0
    // they end at 1.
    Windows().HideLoading();
    EXPECT_TRUE(screen.IsPaced());
    Windows().ShowLoading();
    Windows().ShowLoading();
    Windows().HideLoading();
    Rest();
    EXPECT_TRUE(loading.IsActive());
    EXPECT_FALSE(screen.IsPaced()) << "what it waits for is frames, which come as fast as they are made";

    Windows().HideLoading();
    // Stops halfway through the 0.2 long clip, so that the show interrupts an exit under way.
    // Further down the same is done to an entry.
    game->Run(0.1);
    Windows().ShowLoading();
    Rest();
    EXPECT_TRUE(loading.IsActive()) << "the exit that was cut short must not hide it";
    EXPECT_TRUE(Windows().IsReady());

    Windows().HideLoading();
    Rest();
    // Discards the earlier "Loading show" entries, which would otherwise fail the last check.
    Hooks();
    Windows().ShowLoading();
    game->Run(0.1);
    Windows().HideLoading();
    Rest();
    EXPECT_FALSE(loading.IsActive());
    EXPECT_TRUE(screen.IsPaced());
    EXPECT_THAT(Hooks(), Not(HasSubstr("Loading show")));
}

TEST_F(Navigation, ACapturedBackgroundStandsInForTheCameraAndAFailedOneIsLeftOut) {
    Start();
    const SceneObject& camera = game->World().Instantiate("{tag: MainCamera, components: {Camera: }}");
    Go("Blurred");
    // A weak pointer lets the test see the texture go: holding it any other way would keep it
    // alive after the popup has closed.
    const std::weak_ptr<Texture> captured =
        Windows().CurrentPopup()->ViewController()->GetComponent<RawImage>()->texture;
    EXPECT_FALSE(captured.expired() || camera.IsActiveSelf());
    Windows().Back();
    EXPECT_TRUE(captured.expired() && camera.IsActiveSelf());

    // No document exists for this popup's effect. It has to open all the same, with the camera
    // left on.
    Go("Broken");
    EXPECT_TRUE(Windows().IsReady() && Windows().CurrentPopup()->IsActive() && camera.IsActiveSelf());
    EXPECT_FALSE(Windows().Canvas()->worldCamera);
}

TEST_F(Navigation, TheMemoryStrategiesKeepWhatTheyShould) {
    // Each row holds the add-on's fields, what is loaded at Home and what is loaded after Garage
    // and Paint. With Connected, Home stays because Paint leads to it and Garage goes because
    // Paint does not; preloading adds Shop, which was never visited.
    const std::array<std::string, 3> cases[] = {
        {"", "Home Loading", "Paint Loading"},
        {"UnLoadStrategy: All", "Home Loading", "Home Garage Paint Loading"},
        {"UnLoadStrategy: Connected", "Home Loading", "Home Paint Loading"},
        {"UnLoadStrategy: Connected\nPreLoadStrategy: Connected", "Home Garage Shop Loading",
         "Home Shop Paint Loading"},
    };
    for (const auto& [fields, atHome, inPaint] : cases) {
        Start({.addonFields = fields});
        EXPECT_EQ(Loaded(), atHome) << fields;
        Go("Garage");
        Go("Paint");
        EXPECT_EQ(Loaded(), inPaint) << fields;
    }
}

// A popup may hide what lies beneath it, another popup too, to draw less: the one beneath is still open, and the
// end of a show, which unloads what is not in use, must leave it loaded.
TEST_F(Navigation, AnOpenPopupThatAnotherHidesStaysLoaded) {
    Start();
    Go("Info");
    SceneObject& beneath = Windows().GetWindow(Cfg("Info"))->ViewController()->GetSceneObject();
    // Done by hand in place of a popup that hides the one beneath. Info is now inactive yet still
    // in the popup stack, and the stack is what must keep it loaded.
    beneath.SetActive(false);
    Go("Modal");
    EXPECT_EQ(Where(), "Home | Modal Info");
    EXPECT_THAT(Loaded(), HasSubstr("Info"));
    beneath.SetActive(true);
    Windows().Back(true);
    Windows().Back(true);
    EXPECT_EQ(Where(), "Home |");
    EXPECT_THAT(Loaded(), Not(HasSubstr("Info")));
}

TEST_F(Navigation, DelayedStrategiesHandleOneWindowAtATime) {
    Start({.addonFields = "PreLoadStrategy: Connected\nPreLoadDelay: 10\nUnLoadStrategy: Connected\nUnLoadDelay: 50"});
    game->Run(10.);
    EXPECT_EQ(Loaded(), "Home Garage Loading");
    game->Run(10.);
    EXPECT_EQ(Loaded(), "Home Garage Shop Loading");
    Go("Shop");
    game->Run(15.);
    EXPECT_EQ(Loaded(), "Home Garage Shop Paint Loading");
    game->Run(20.);
    // The game has run for 37 at the check before and for 57 here, counting the rests in Start and
    // Go. The move to Shop came at 21, so the unload delay of 50 does not begin anew with a move.
    EXPECT_EQ(Loaded(), "Home Shop Paint Loading");
}

TEST_F(Navigation, AnyRunOfRequestsEndsReadyWithExactlyTheOpenWindowsShown) {
    // Loading is left out because it is shown by count and not by navigation; it has its own check
    // at the end.
    const std::array<std::string, 9> names{"Home",  "Garage",   "Shop",    "Paint", "Info",
                                           "Modal", "HomeOnly", "Blurred", "Broken"};
    for (std::uint64_t seed = 0; seed < 24; ++seed) {
        SCOPED_TRACE(seed);
        // The two divisors share no factor, so the settings meet in each combination: seed 0 is
        // still and preloads, 1 is animated without preloading, 3 is animated and preloads, 4 is
        // still without it.
        Start({.animated = seed % 4 != 0, .addonFields = seed % 3 == 0 ? "PreLoadStrategy: Connected" : ""});
        // Seeding with the loop's number makes a failing run repeatable; SCOPED_TRACE prints that
        // number.
        RandomSource random{seed};
        for (int request = 0; request < 300; ++request) {
            const auto priority = random.Chance(0.3f) ? ExecuteWhenReady : ExecuteIfReady;
            if (const int kind = random.Range(0, 10); kind < 5)
                Windows().NavigateTo(Cfg(random.Pick(names)), nullptr, random.Chance(0.5f), priority);
            else if (kind < 7)
                Windows().Back(random.Chance(0.5f), priority);
            else if (kind < 9)
                Windows().ClosePopup(Cfg(random.Pick(names)), priority);
            else
                Windows().IsLoadingWindowShown() ? Windows().HideLoading() : Windows().ShowLoading();
            game->World().Step(random.Chance(0.5f) ? 0 : random.Range(1, 16));
        }

        // The last requests may have left changes under way or queued. The comparisons below hold
        // only at rest, so the test stops here if that is never reached.
        ASSERT_TRUE(game->World().RunUntil([] { return Windows().IsReady() && !Windows().IsInTransition(); }));
        EXPECT_FALSE(InputIsLocked());
        for (const std::string& name : names)
            EXPECT_EQ(Windows().GetWindow(Cfg(name))->IsActive(), bool{Windows().GetActiveWindow(Cfg(name))}) << name;
        EXPECT_EQ(Windows().LoadingWindow()->IsActive(), Windows().IsLoadingWindowShown());
    }
}

TEST(WindowSettings, TheBakeRefusesAnInitialWindowThatCouldNotBeShown) {
    const std::string canvas = "CanvasTemplate: {components: {Canvas: }}, ";
    // An empty fault means that the bake must succeed. The menu is a popup, which is why it can be
    // listed but cannot be the initial window.
    const struct {
        std::string fields;
        std::string fault;
    } cases[] = {
        {canvas + "InitialWindow: home, WindowsCfg: [home, menu]", ""},
        {canvas + "InitialWindow: home, WindowsCfg: [menu]", "the initial window home is not among the WindowsCfg"},
        {canvas + "InitialWindow: menu, WindowsCfg: [home, menu]", "the initial window menu is a Popup window"},
        {"InitialWindow: home, WindowsCfg: [home]", "the initial window home has no CanvasTemplate"},
        // Without an initial window nothing is shown, so nothing is missing.
        {"WindowsCfg: [menu]", ""},
    };
    for (const auto& [fields, fault] : cases) {
        SCOPED_TRACE(fields);
        const TemporaryFolder folder;
        folder.Write("content/home.yaml", "class: WindowConfiguration");
        folder.Write("content/menu.yaml", "{class: WindowConfiguration, WindowType: Popup}");
        folder.Write("content/ui.yaml", "{class: UIBackendAddonConfig, " + fields + "}");
        Bake::Baker baker{App::AllClasses()};
        const auto faults = baker.Bake({folder.Path() / "content"}, folder.Path() / "pack");
        if (fault.empty())
            EXPECT_THAT(faults, testing::IsEmpty());
        else
            EXPECT_THAT(faults, ElementsAre(AllOf(HasSubstr("ui.yaml"), HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace Testing
