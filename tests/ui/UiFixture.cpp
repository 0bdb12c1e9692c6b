/*
 * Builds a small interface out of documents, begins a game on it and turns the state of the window
 * manager into strings that a test can compare. Start adds the documents, lets the game settle and
 * empties the event log; a test then moves with Go and reads Where, Loaded and Hooks. The view
 * controllers registered here note the hooks they receive in the EventLog service, and Hooks takes
 * them out again. The helpers that ask the window manager need a game that Start has begun.
 */
#include "tests/ui/UiFixture.h"

#include "engine/canvas/Image.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Testing {

using namespace Engine;
using namespace RozuVeviviv;

namespace {

// Feeds both the WindowsCfg list in Start and Loaded, which reports names in this order. A window
// added to WindowList has to be named here as well, or the add-on's configuration does not list
// it.
constexpr std::array WindowNames{"Home",  "Garage",   "Shop",    "Paint",  "Info",
                                 "Modal", "HomeOnly", "Blurred", "Broken", "Loading"};

// Connections run one way: Garage leads to Paint, but Paint does not lead to Garage. The expected
// ways back in the navigation tests depend on this.
constexpr std::string_view WindowList = R"(
assets:
  Home: {from: test/window, Connections: [test/windows#Garage, test/windows#Shop], AllowNotifications: true}
  Garage: {from: test/window, Level: 1, Connections: [test/windows#Home, test/windows#Paint, test/windows#Shop]}
  Shop: {from: test/window, Level: 1, Connections: [test/windows#Home, test/windows#Paint], ResetAtHide: true}
  Paint: {from: test/window, Level: 2, Connections: [test/windows#Home, test/windows#Shop]}
  Info: {from: test/popup}
  Modal:
    from: test/popup
    CanBeDismissed: false
    WillHideAllWindows: true
    OnForegroundActions: [{class: PauseGameWindowAction}]
    OnBackgroundActions: [{class: UnPauseGameWindowAction}]
  HomeOnly: {from: test/popup, AllowedWindows: [test/windows#Home], Animations: []}
  Blurred: {from: test/popup, EffectPath: test/effect}
  Broken: {from: test/popup, EffectPath: test/missing}
  Loading: {from: test/window, WindowType: Loading}
)";

// The animator runs on unscaled time, so views go on animating while Modal holds the time scale at
// 0.
constexpr std::string_view View = R"(
components:
  RectTransform:
  Animator:
    updateMode: unscaled
    controller:
      states: {Entry: {clip: test/move}, Exit: {clip: test/move}, ExitReturning: {clip: test/move}, Loop: {clip: test/idle}}
)";

// Starts with a line break, because AddWindows appends it directly to the TemplatePath line.
// Popups inherit it from test/window; HomeOnly takes it away again with an empty list.
constexpr std::string_view Animations = R"(
Animations:
  - {AnimationContext: Entry, Animation: test/move}
  - {AnimationContext: Exit, Animation: test/move, Duration: 1}
  - {AnimationContext: ExitReturning, Animation: test/move}
  - {AnimationContext: Loop, Animation: test/idle}
)";

template <class Base>
struct Recording : Base {
    // Gives entries such as "Garage preshow", named after the view's scene object. The `this->` is
    // needed because GetSceneObject comes from a base that depends on the template parameter.
    void Note(std::string_view hook) {
        Service<EventLog>().Note(fmt::format("{} {}", this->GetSceneObject().Name(), hook));
    }

    void OnInitialize() override { Note("initialize"); }
    void OnTerminate() override { Note("terminate"); }
    void DynamicConfigure() override { Note("configure"); }
    void OnTranslate() override { Note("translate"); }
    void OnAnimationStart(GUIAnimationContext context) override { Note(EnumName(context)); }
    // From here down the base class runs first, so the note follows whatever the base does. The
    // hooks above only take the note.
    void OnForeground() override { Base::OnForeground(), Note("front"); }
    void OnPreShow(bool forward) override { Base::OnPreShow(forward), Note("preshow"); }
    void OnShow() override { Base::OnShow(), Note("show"); }
    void OnPreHide(bool forward) override { Base::OnPreHide(forward), Note("prehide"); }
    void OnHide() override { Base::OnHide(), Note("hide"); }
    void OnBackground() override { Base::OnBackground(), Note("back"); }
};

struct TestScreen : Recording<NavigationWindowViewController> {};
struct TestPopup : Recording<PopupWindowViewController> {};

void AddWindows(TestWorld& world, bool animated) {
    world.Types().Add<TestScreen, TestPopup>();
    world.AddDocument("test/move", "{class: AnimationClip, length: 0.2, events: {0.2: WindowAnimator.TweenEnded}}");
    world.AddDocument("test/idle", "{class: AnimationClip, length: 1, loop: true}");
    world.AddDocument("test/effect", "components: {Camera: }");
    world.AddDocument("test/view", View);
    world.AddDocument("test/screen-view", "{from: test/view, components: {TestScreen: }}");
    world.AddDocument("test/popup-view",
                      "{from: test/view, components: {RawImage: , TestPopup: {backgroundEffectImage: .}}}");
    world.AddDocument("test/window", fmt::format("class: WindowConfiguration\nTemplatePath: test/screen-view{}",
                                                 animated ? Animations : ""));
    world.AddDocument("test/popup",
                      "{from: test/window, WindowType: Popup, TemplatePath: test/popup-view, CanBeDismissed: true}");
    world.AddDocument("test/windows", WindowList);
}

}  // namespace

// The doubled braces come out single. The first window gets its prefix from the text and the
// others from the separator: Home and Garage alone would give [test/windows#Home,
// test/windows#Garage].
void UiTest::Start(const Setup& setup) {
    const std::string addon = fmt::format(R"(
class: UIBackendAddonConfig
LocaleDomain: test
CanvasTemplate: {{components: {{RectTransform: , Canvas: }}}}
InitialWindow: test/windows#Home
LoadingWindow: test/windows#Loading
WindowsCfg: [test/windows#{}]
{})",
                                          fmt::join(WindowNames, ", test/windows#"), setup.addonFields);

    game.reset();
    // Captures a copy of the setup. Its own prepare runs last, when the documents of the windows
    // and the add-on have been added.
    game.emplace(TestGame::Settings{.addons = {"addons/time", "test/ui"}, .prepare = [=](TestWorld& world) {
                                        AddWindows(world, setup.animated);
                                        world.AddDocument("test/ui", addon);
                                        if (setup.prepare)
                                            setup.prepare(world);
                                    }});
    Rest();
    // Throws away the hooks of the start, so that a test's first call returns only what the test
    // caused.
    Hooks();
}

WindowCfgPtr UiTest::Cfg(const std::string& name) {
    return LoadAsset<WindowConfiguration>("test/windows#" + name);
}

bool UiTest::InputIsLocked() {
    return FindInputManager()->CurrentState() == InputManager::State::InputLocked;
}

void UiTest::Go(const std::string& name) {
    Windows().NavigateTo(Cfg(name));
    Rest();
}

std::string UiTest::Where() {
    std::string text;
    for (const WindowCfgPtr& cfg : Windows().WindowHistory())
        text += cfg->AssetName() + ' ';
    text += '|';
    for (const PopupWindow* popup : Windows().PopupStack())
        text += ' ' + popup->Cfg()->AssetName();
    return text;
}

std::string UiTest::Loaded() {
    std::vector<std::string> names{WindowNames.begin(), WindowNames.end()};
    std::erase_if(names, [](const std::string& name) { return !Windows().GetWindow(Cfg(name))->IsLoaded(); });
    return fmt::to_string(fmt::join(names, " "));
}

std::string UiTest::Hooks() {
    return fmt::to_string(fmt::join(Service<EventLog>().Take(), ", "));
}

}  // namespace Testing
