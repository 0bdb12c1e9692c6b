/*
 * Checks the navigation bar and the two window bases that can carry it. The bar tests initialise
 * the shipped template for one window after another, compare its layout as a short string, and go
 * through the configured windows to see that each bar knows its own. Two more change the language
 * and expect titles and amounts to follow. The tests of the window bases build windows in code and
 * take them through OnInitialize and OnTerminate, watching the online and offline objects, the
 * bar's lifetime and the back input.
 */
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "game/screens/store/WalletDataDisplay.h"
#include "game/screens/windows/NavigationBar.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"
#include "tests/game/screens/ScreensFixture.h"
#include "ui/UIBackendAddon.h"

#include <algorithm>

namespace QOR::ZEPHON::UI::Windows {
namespace {

using namespace Engine;
using namespace RozuVeviviv;
using Components::NavigationBar;
using Testing::ScreensTest;

using NavigationBars = ScreensTest;

/// "top settings back distance garage inventory | left buttons | home garage rewards play", each 1 or 0.
std::string Layout(const NavigationBar& bar) {
    // Looks at the object's own flag, so a button counts as 1 even when a parent hides it. That
    // keeps the left bar and the buttons inside it apart.
    const auto on = [](const Ref<SceneObject>& object) { return object->IsActiveSelf() ? '1' : '0'; };
    const auto can = [](const Ref<Button>& button) { return button->interactable ? '1' : '0'; };
    // For example, "101000 10 0000" is a bar with its background and back button, a left bar
    // without its buttons, and none of the four section buttons usable.
    return {bar.TopBackground->IsEnabled() ? '1' : '0',
            on(bar.SettingButton),
            on(bar.BackButton),
            on(bar.DistanceBanner),
            on(bar.GarageTopButton),
            on(bar.InventoryButton),
            ' ',
            on(bar.LeftBarParent),
            on(bar.LeftBarButtonsParent),
            ' ',
            can(bar.HomeButton),
            can(bar.GarageButton),
            can(bar.RewardButton),
            can(bar.GamePlayButton)};
}

TEST_F(NavigationBars, LayThemselvesOutForTheirWindowAndTitleIt) {
    // The shipped bar, which must know each of the windows that it serves by itself.
    const WindowCfgPtr garage = Cfg("M200_Garage"), upgrade = Cfg("M201_Garage"), paint = Cfg("M202_Garage"),
                       rewards = Cfg("M300_Rewards"), store = Cfg("P900_Store"), pause2 = Cfg("G101_Pause");
    struct Case {
        WindowCfgPtr window;
        const char* layout;
        const char* title;
    };
    // In the last group a 0 marks the section that the player is already in: "0111" on the home
    // screen leaves every button usable but the home button.
    const Case cases[] = {
        {Cfg("G001_Pause"), "010100 00 0000", ""},
        {pause2, "010100 00 0000", ""},
        {Cfg("M100_Home"), "110011 11 0111", "Home"},
        {garage, "100011 11 1011", "Garage"},
        {upgrade, "101000 10 0000", "Upgrades"},
        {paint, "101000 10 0000", "Paint shop"},
        {rewards, "100011 11 1101", "Rewards"},
        {Cfg("M400_GamePlay"), "100011 11 1110", "Game modes"},
        {Cfg("M401_GamePlay"), "100011 11 1110", "Choose a zone"},
        {store, "101000 00 0000", "Store"},
        // Any other window keeps the template's layout.
        {Cfg("P001_Settings"), "111111 11 1111", ""},
    };
    for (const Case& test : cases) {
        // Each row starts from a new bar, since Initialize alters the layout and the next window
        // would inherit it.
        SceneObject& object = LoadAsset<Template>("ui/windows/navigation-bar")->Instantiate();
        NavigationBar& bar = *object.GetComponent<NavigationBar>();
        // A leftover title shows that Initialize really writes the text, also where the expected
        // title is empty.
        bar.TitleLabel->text = "stale";
        bar.Initialize(test.window);
        game.Run(0.1);
        EXPECT_EQ(Layout(bar), test.layout) << test.window->AssetName();
        EXPECT_EQ(bar.TitleLabel->text, test.title) << test.window->AssetName();
        // Only the screens that show the back button take it as their back input.
        const bool takesBack = test.window == upgrade || test.window == paint || test.window == store;
        // P001_Settings keeps the template's visible back button and still gets no back input, so
        // the button's visibility alone does not decide this.
        EXPECT_EQ(static_cast<bool>(bar.InputBack()), takesBack) << test.window->AssetName();
        Destroy(object);
    }
}

TEST_F(NavigationBars, OnEveryShippedWindowThatHasOneTheBarKnowsItsWindow) {
    // A bar that does not know its window keeps every entry of the template, each a way to another screen.
    const auto ui = LoadAsset<UIBackendAddonConfig>("addons/ui");
    std::vector<std::string> withBars;
    for (const WindowCfgPtr& cfg : ui->WindowsCfg) {
        if (cfg->TemplatePath.empty())
            continue;
        // The views are only inspected, so they are created inactive and destroyed again at the
        // end of each turn.
        SceneObject& view = LoadAsset<Template>(cfg->TemplatePath)->InstantiateInactive();
        // A window may derive from either base. The screen base is tried first, then the popup
        // base; a window with neither is passed over.
        const ZEPHONWindowParts* parts = view.GetComponent<ZEPHONNavigationWindowViewController>().Get();
        if (!parts)
            parts = view.GetComponent<ZEPHONPopupWindowViewController>().Get();
        if (parts && parts->NavigationBarTemplate) {
            withBars.push_back(cfg->AssetName());
            // The window's own WindowCfg has to be the very configuration that it was found
            // through.
            EXPECT_EQ(parts->WindowCfg, cfg) << cfg->AssetName();
            SceneObject& object = parts->NavigationBarTemplate->InstantiateInactive();
            const NavigationBar& bar = *object.GetComponent<NavigationBar>();
            const WindowCfgPtr known[] = {bar.G001_Pause,    bar.G101_Pause,  bar.M100_Home,    bar.M200_Garage,
                                          bar.M201_Garage,   bar.M202_Garage, bar.M300_Rewards, bar.M400_GamePlay,
                                          bar.M401_GamePlay, bar.P900_Store};
            // A count of 0 means that the bar does not know the window, and 2 that two of its
            // fields point to the same one. A new window with a bar needs a field in
            // NavigationBar, an entry above and its name in the list below.
            EXPECT_EQ(std::ranges::count(known, cfg), 1) << cfg->AssetName();
            Destroy(object);
        }
        Destroy(view);
    }
    EXPECT_THAT(withBars, testing::UnorderedElementsAre("G001_Pause", "G101_Pause", "M100_Home", "M200_Garage",
                                                        "M201_Garage", "M202_Garage", "M300_Rewards", "M400_GamePlay",
                                                        "M401_GamePlay", "P900_Store"))
        << "the other windows, the shortfall, purchase and starter-pack popups among them, are plain";
}

TEST_F(NavigationBars, FollowTheLanguage) {
    // Takes the bar of the window that is already open, so the title has to change without the bar
    // being initialised again.
    NavigationBar& bar = *Windows()
                              .GetWindow(Cfg("M100_Home"))
                              ->ViewController()
                              ->GetSceneObject()
                              .GetComponentInChildren<NavigationBar>();
    EXPECT_EQ(bar.TitleLabel->text, "Home");
    FindTranslationManager()->LoadLocale(DeviceLanguage::Spanish);
    game.Run(0.1);
    EXPECT_EQ(bar.TitleLabel->text, "Inicio");
}

TEST_F(NavigationBars, WriteAmountsInTheLanguageOfTheirTexts) {
    const struct {
        std::uint32_t amount;
        const char* english;
        const char* spanish;
    } cases[] = {
        {999, "999", "999"},
        {1000, "1,000", "1.000"},
        {25000, "25,000", "25.000"},
        {1000000, "1,000,000", "1.000.000"},
    };
    // The home screen opened before there was a user: shown again, its coins follow the wallet.
    Go("M400_GamePlay");
    // Leaving and coming back shows the home screen again, now with a user whose wallet its coins
    // can follow.
    Go("M100_Home");
    const Text& coins = *Windows()
                             .GetWindow(Cfg("M100_Home"))
                             ->ViewController()
                             ->GetSceneObject()
                             .GetComponentInChildren<Widgets::SoftCurrencyDisplay>()
                             ->GetComponent<Text>();
    for (const auto& [amount, english, spanish] : cases) {
        // The wallet is emptied first, so that after earning it holds exactly the amount of the
        // row.
        game.Wallet().SpendOfCurrency("Soft", game.Wallet().GetQuantityOfCurrency("Soft"));
        game.Wallet().EarnOfCurrency("Soft", amount);
        // Spanish comes first and English last, so both steps of every row after the first are a
        // real change of language, and the test ends in English.
        for (const auto& [language, expected] :
             {std::pair{DeviceLanguage::Spanish, spanish}, {DeviceLanguage::English, english}}) {
            FindTranslationManager()->LoadLocale(language);
            game.Run(0.1);
            EXPECT_EQ(coins.text, expected) << "the coins shown after a change of language";
            // The plain number format has to agree with the widget: 25000 gives 25.000 in Spanish
            // and 25,000 in English in both places.
            EXPECT_EQ(Engine::ToString(amount, "N0"), expected);
        }
    }
}

/// A bare window of either base, with one object for online and one for offline.
template <class Base>
struct BareWindow {
    // The order of the members matters: both children need the window's transform as their parent,
    // and the view's set-up function takes their addresses.
    SceneObject& object = SceneObject::Create("Window");
    SceneObject& online = SceneObject::Create("Online", &object.GetTransform());
    SceneObject& offline = SceneObject::Create("Offline", &object.GetTransform());
    Base& view = object.AddComponent<Base>([this](Base& base) {
        base.ActiveIfInternetGOs = {&online};
        base.ActiveIfNoInternetGOs = {&offline};
    });
};

using WindowBases = ScreensTest;

TEST_F(WindowBases, ShowTheirOnlineAndOfflineObjectsByTheServerTimesReach) {
    auto& config = FindAddon<TimeManagerBackendAddon>()->GetAddonConfig<TimeManagerBackendAddonConfig>();
    BareWindow<ZEPHONPopupWindowViewController> window;
    window.view.OnInitialize();
    // The starting state depends on the add-on, so the test asks for it instead of assuming one.
    const bool reachable = FindAddon<TimeManagerBackendAddon>()->IsInternetReachable();
    EXPECT_EQ(window.online.IsActiveSelf(), reachable);
    EXPECT_EQ(window.offline.IsActiveSelf(), !reachable);
    config.OnNoReachableOnlineTimeEvent.Raise();
    EXPECT_FALSE(window.online.IsActiveSelf());
    EXPECT_TRUE(window.offline.IsActiveSelf());
    config.OnReachableOnlineTimeEvent.Raise();
    EXPECT_TRUE(window.online.IsActiveSelf());
    EXPECT_FALSE(window.offline.IsActiveSelf());
    // Ends on unreachable on purpose: the reachable event after OnTerminate would visibly switch
    // the objects if the window were still listening.
    config.OnNoReachableOnlineTimeEvent.Raise();
    EXPECT_FALSE(window.online.IsActiveSelf());
    EXPECT_TRUE(window.offline.IsActiveSelf());

    // After termination the window no longer follows.
    window.view.OnTerminate();
    config.OnReachableOnlineTimeEvent.Raise();
    EXPECT_FALSE(window.online.IsActiveSelf());
    // No listener is left at all, so OnTerminate has to remove the one that OnInitialize added.
    EXPECT_EQ(config.OnReachableOnlineTimeEvent.ListenerCount(), 0u);
}

TEST_F(WindowBases, WithoutListsNeverListen) {
    auto& config = FindAddon<TimeManagerBackendAddon>()->GetAddonConfig<TimeManagerBackendAddonConfig>();
    // The count is compared with its earlier value, because other listeners may be there already.
    const std::size_t before = config.OnReachableOnlineTimeEvent.ListenerCount();
    SceneObject& object = SceneObject::Create("Popup");
    auto& popup = object.AddComponent<ZEPHONPopupWindowViewController>();
    popup.OnInitialize();
    EXPECT_EQ(config.OnReachableOnlineTimeEvent.ListenerCount(), before);
    EXPECT_FALSE(popup.NavigationBar) << "a popup without a template has no bar";
    popup.OnTerminate();
}

TEST_F(WindowBases, AScreenNeedsABarAndKeepsItsOwnBackInput) {
    SceneObject& object = SceneObject::Create("Screen");
    auto& screen = object.AddComponent<ZEPHONNavigationWindowViewController>();
    // A screen without a bar template refuses to initialise, whereas the popup above accepts it.
    // The same screen can be initialised once the template is set.
    EXPECT_THROW(screen.OnInitialize(), std::runtime_error);

    screen.NavigationBarTemplate = LoadAsset<Template>("test/store-bar");
    screen.WindowCfg = LoadAsset<WindowConfiguration>("test/store");
    screen.OnInitialize();
    ASSERT_TRUE(screen.NavigationBar);
    ASSERT_TRUE(screen.NavigationBar->InputBack());
    EXPECT_EQ(screen.InputBack, screen.NavigationBar->InputBack()) << "without its own it takes the bar's";
    // Ends the first round, so that the second OnInitialize builds its own bar.
    screen.OnTerminate();

    auto& own = object.AddComponent<InputBackEvent>();
    screen.InputBack = own;
    screen.OnInitialize();
    // The bar still has its back input, but the screen's own one takes precedence over it.
    EXPECT_TRUE(screen.NavigationBar->InputBack());
    EXPECT_EQ(screen.InputBack.Get(), &own);

    // Taken before OnTerminate, which clears the screen's link to the bar. The reference turns
    // false once the object is destroyed, and the short run below gives that time to happen.
    const Ref<SceneObject> bar = &screen.NavigationBar->GetSceneObject();
    screen.OnTerminate();
    game.Run(0.1);
    EXPECT_FALSE(bar) << "termination destroys the bar";
    EXPECT_FALSE(screen.NavigationBar);
}

TEST_F(WindowBases, TheUpgradePointsNoticeClosesAndLeadsToTheZones) {
    Go("P402_Error");
    ASSERT_EQ(Windows().CurrentPopup()->Cfg(), Cfg("P402_Error"));
    const Ref<Transform> ok = View<PopupWindowViewController>("P402_Error").GetTransform().Find("Panel/Buttons/Ok");
    ASSERT_TRUE(ok);
    // Raises the click directly on the button found in the shipped template, so what follows is
    // the template's own wiring.
    ok->GetComponent<Button>()->onClick.Raise();
    // Closing the popup and changing the screen both have to finish before the two checks below.
    Rest();
    EXPECT_FALSE(Windows().CurrentPopup());
    EXPECT_EQ(Windows().CurrentWindow()->Cfg(), Cfg("M401_GamePlay"));
}

}  // namespace
}  // namespace QOR::ZEPHON::UI::Windows
