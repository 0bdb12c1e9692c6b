/*
 * Runs the game's manager inside a whole test game and checks which popup it opens for shortfalls,
 * purchases, ads and trouble with the files. Tests raise add-on events, ask the wallet for too
 * much, or change and refuse files under the game, then read the top popup. The constructor leaves
 * a new game running, so a test of a bad start has to start the game again. Where reading must
 * fail, the restart stops at Stage::Created, the failure is planted, and RunTo() goes on to
 * Stage::Ready. ZEPHON.dat holds the user and ZEPHONAppData.dat the settings, and either can fail
 * without the other.
 */
#include "core/save/DataContainerFactory.h"
#include "core/save/format/Hasher.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/content/Content.h"
#include "engine/platform/DataFolders.h"
#include "engine/runtime/Runtime.h"
#include "game/driving/audio/ManagerAudio.h"
#include "game/progression/ZEPHONGameManager.h"
#include "game/progression/save/ZEPHONUser.h"
#include "game/screens/popups/MessagePopups.h"
#include "game/screens/popups/P406_ErrorWindowViewController.h"
#include "game/screens/popups/PurchasePopupConfigurations.h"
#include "services/ads/IronSourceAddons.h"
#include "services/purchases/RevenueInAppBackendAddon.h"
#include "tests/fixtures/SaveEdits.h"
#include "tests/fixtures/TestGame.h"
#include "ui/UIBackendAddon.h"
#include "ui/input/GUIInput.h"
#include "ui/windows/Window.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

namespace GameManagerTest {

using namespace QOR::ZEPHON;
using namespace QOR::ZEPHON::UI::Windows;
using namespace RozuVeviviv;
using namespace Testing;

/// Reads what a view was shown with.
struct ShownWith : WindowViewController {
    // A protected member cannot be read through a plain base reference. Naming it through
    // ShownWith is allowed and still yields a pointer to a member of the base, which can then be
    // applied to any view.
    static ViewCfgPtr Of(const WindowViewController& view) { return view.*(&ShownWith::Configuration); }
};

/// The game's manager on the game's interface, purchases and ads, without balance data.
class GameManager : public testing::Test {
protected:
    GameManager() { Begin(); }

    void Begin() {
        game.Restart(TestGame::Stage::Ready);
        game.Run(2.0);  // the manager's own game, and the first window
        game.Settle();
        // Repeated after each start made here, once the game is ready. Tests that call Restart()
        // themselves skip this step and open only P406_Error, which the `prepare` step below
        // already supplies.
        WindowConfigurations();
    }

public:
    /// The shortfall popup has no window of its own yet: any popup shows what it was given.
    static void WindowConfigurations() {
        ZEPHONGameManagerCfg& cfg = *ZEPHONGameManagerCfg::Instance();
        // P302_Purchase shares its window with P403_Error, and P200_Purchase with P400_Error.
        // Popup() therefore returns "P403_Error" both for a shortfall and for a missing video, and
        // only the class of the parameters tells such popups apart.
        cfg.P302_Purchase = Engine::LoadAsset<WindowConfiguration>("windows/P403_Error");
        cfg.P200_Purchase = Engine::LoadAsset<WindowConfiguration>("windows/P400_Error");
        cfg.P400_Error = Engine::LoadAsset<WindowConfiguration>("windows/P400_Error");
        cfg.P401_Error = Engine::LoadAsset<WindowConfiguration>("windows/P401_Error");
        cfg.P402_Error = Engine::LoadAsset<WindowConfiguration>("windows/P402_Error");
        cfg.P403_Error = Engine::LoadAsset<WindowConfiguration>("windows/P403_Error");
        cfg.P404_Purchase = Engine::LoadAsset<WindowConfiguration>("windows/P404_Purchase");
        cfg.P406_Error = Engine::LoadAsset<WindowConfiguration>("windows/P406_Error");
    }

protected:
    /// The popup on top, once the window manager has shown it; "" for none.
    std::string Popup() {
        // Looking at the popup costs a second of game time, so this is no plain read.
        // PopupParameters() does not wait, which is why tests call Popup() before it.
        game.Run(1.0);
        const auto popup = FindWindowManager()->CurrentPopup();
        return popup ? popup->Cfg()->AssetName() : "";
    }
    template <class T>
    std::shared_ptr<T> PopupParameters() {
        const auto popup = FindWindowManager()->CurrentPopup();
        // Null means either that no popup is open or that it was given parameters of another
        // class, so one ASSERT_TRUE on the result covers both.
        return popup ? std::dynamic_pointer_cast<T>(ShownWith::Of(*popup->ViewController())) : nullptr;
    }
    void ClosePopups() {
        while (const auto popup = FindWindowManager()->CurrentPopup()) {
            FindWindowManager()->ClosePopup(popup->Cfg());
            // Gives the window manager time to take the popup away before the loop looks for the
            // next one on top.
            game.Run(1.0);
        }
    }

    /// The save popup on top, and what it says; fails the test when there is none.
    struct SaveNews {
        SaveProblem problem;
        std::string title, message, button;
        // True where a game is left to play on: DamagedSave, DamagedSettings and
        // UnreadableSettings. False for NewerSave, Unreadable and FolderNotWritable, whose popup
        // can only quit.
        bool canClose;
    };
    SaveNews SavePopup() {
        EXPECT_EQ(Popup(), "P406_Error");
        const auto popup = FindWindowManager()->CurrentPopup();
        const auto view = popup ? popup->ViewController().As<P406_ErrorWindowViewController>() : nullptr;
        const auto parameters = PopupParameters<P406_ErrorWindowViewConfiguration>();
        // The EXPECT_EQ above records a wrong popup but goes on, and ASSERT macros need a function
        // that returns void. Throwing stops the test here, before the null pointers would be used
        // below.
        if (!view || !parameters || !view->MessageLabel || !view->OkButtonLabel || !view->CloseButton)
            throw std::runtime_error("no save popup");
        // The texts go into strings of SaveNews itself, so a test can still check them after the
        // popup has gone. A close button counts as absent when it or a parent of it is inactive.
        return {parameters->Problem, view->TitleLabel->text, view->MessageLabel->text, view->OkButtonLabel->text,
                view->CloseButton->GetSceneObject().IsActiveInHierarchy()};
    }
    void Answer() {
        // Takes the popup on top to be P406_Error without checking, so call SavePopup() first.
        // What the answer does depends on the problem told: the popup either closes or asks the
        // application to quit.
        FindWindowManager()->CurrentPopup()->ViewController().As<P406_ErrorWindowViewController>()->Answer();
        game.Run(1.0);
    }
    /// The game goes on under a popup for a while, and asks for a save now and then.
    void AskForSavesMeanwhile() {
        // Three requests five seconds apart cover 15 seconds of play, so a save that is put off
        // after its request still gets its chance to run.
        for (int request = 0; request < 3; ++request) {
            game.App().RequestSaveGame();
            game.Run(5.0);
        }
        game.Settle();
    }
    std::string SaveBytes(const std::string& file = "ZEPHON.dat") {
        return Engine::FileSystem().ReadAllText(game.PathOf(file));
    }

    // Gives tests the add-on's events, which they raise by hand in place of a store's answer.
    // Ads() below does the same for the ad network.
    RevenueInAppBackendAddonConfig& Purchases() {
        return FindAddon<RevenueInAppBackendAddon>()->GetAddonConfig<RevenueInAppBackendAddonConfig>();
    }
    RevenueAdsAddonConfig& Ads() { return IronSourceRevenueAdsAddon::Find()->GetAddonConfig<RevenueAdsAddonConfig>(); }

    // Stops at Stage::Created, and the constructor's Begin() then starts the game in full.
    // `prepare` names the save popup's window ahead of loading, because WindowConfigurations()
    // runs too late for news found while the files are read.
    TestGame game{{.addons = {"addons/time", "addons/ui", "addons/ads#Backend", "addons/ads#Ads", "addons/purchases"},
                   .fields = {{"GameManagerClassName", "QOR.ZEPHON.ZEPHONGameManager"},
                              {"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                              {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}},
                   // A save that cannot be used is told of while the game is loaded, as the application starts.
                   .prepare =
                       [](TestWorld& world) {
                           world.Instantiate(
                               "{components: {Persistent: , ZEPHONGameManagerCfg: {P406_Error: windows/P406_Error}}}");
                       },
                   .stage = TestGame::Stage::Created}};
};

TEST_F(GameManager, BeginsANewGameAndLoadsItAtTheNextStart) {
    ASSERT_TRUE(CurrentUser<ZEPHONUser>());
    EXPECT_TRUE(CurrentUser<ZEPHONUser>()->IsNew);
    CurrentWallet()->EarnOfCurrency("Soft", 5);
    ASSERT_TRUE(game.Save());

    Begin();
    ASSERT_TRUE(CurrentUser<ZEPHONUser>());
    EXPECT_FALSE(CurrentUser<ZEPHONUser>()->IsNew);
    // A new game holds 1000 Soft, so 1005 shows that the second start read the save and did not
    // begin another game.
    EXPECT_EQ(CurrentWallet()->GetQuantityOfCurrency("Soft"), 1005u);
}

TEST_F(GameManager, AShortfallOpensThePopupForThatCurrency) {
    // INVALID marks the currencies whose popup carries no amount to check. For the other two the
    // popup is given the missing part and not the price: with 1000 Soft in hand, 5000 asked leaves
    // 4000 required.
    const struct {
        const char* currency;
        const char* popup;
        PriceType shown;
    } cases[] = {
        {"Hard", "P403_Error", PriceType::HARD_CURRENCY},
        {"Soft", "P403_Error", PriceType::SOFT_CURRENCY},
        {"Upgrade Point Handling", "P402_Error", PriceType::INVALID},
        {"BluePrint SC03_GALLOPGT", "P401_Error", PriceType::INVALID},
    };
    for (const auto& [currency, popup, shown] : cases) {
        SCOPED_TRACE(currency);
        EXPECT_FALSE(CurrentWallet()->HasOfCurrencyAtLeast(currency, 5000, true));
        EXPECT_EQ(Popup(), popup);
        if (shown != PriceType::INVALID) {
            const auto parameters = PopupParameters<P302_PurchaseWindowViewConfiguration>();
            ASSERT_TRUE(parameters);
            EXPECT_EQ(parameters->CurrencyType, shown);
            EXPECT_EQ(parameters->RequiredAmount, 5000 - CurrentWallet()->GetQuantityOfCurrency(currency));
        }
        // A shortfall changes a popup that is already open, as the next test shows, so every case
        // has to start without one.
        ClosePopups();
    }
}

TEST_F(GameManager, ASecondShortfallChangesTheOpenPopup) {
    EXPECT_FALSE(CurrentWallet()->HasOfCurrencyAtLeast("Soft", 1500, true));
    ASSERT_EQ(Popup(), "P403_Error");
    // Asked while the Soft popup is still open. Both currencies use the same window, so its name
    // proves nothing here; the stack size and the new parameters do. A new game holds 50 Hard, so
    // 80 asked leaves 30 required.
    EXPECT_FALSE(CurrentWallet()->HasOfCurrencyAtLeast("Hard", 80, true));
    ASSERT_EQ(Popup(), "P403_Error");
    EXPECT_EQ(FindWindowManager()->PopupStack().size(), 1u);
    const auto parameters = PopupParameters<P302_PurchaseWindowViewConfiguration>();
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters->CurrencyType, PriceType::HARD_CURRENCY);
    EXPECT_EQ(parameters->RequiredAmount, 30u);
}

TEST_F(GameManager, PurchasesReportTheirOutcomeAndAPendingOneNothing) {
    // One item goes through all three events. Comparing the shared pointers then checks that the
    // popup was given this very item and not an equal one.
    const std::shared_ptr<InAppPurchaseItem> item = std::make_shared<HardCurrencyInAppPurchaseItem>();
    // Pending comes first, while no popup is open, so that anything it opened would be noticed.
    Purchases().OnInAppPurchasePendingEvent.Raise(item);
    EXPECT_EQ(Popup(), "");
    Purchases().OnInAppPurchaseFailEvent.Raise(item, PurchaseFailureReason::PaymentDeclined);
    EXPECT_EQ(Popup(), "P404_Purchase");
    const auto failure = PopupParameters<P404_PurchaseWindowViewConfiguration>();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Item, item);
    EXPECT_EQ(failure->Error, PurchaseFailureReason::PaymentDeclined);
    ClosePopups();
    Purchases().OnInAppPurchaseSuccessEvent.Raise(item);
    // This is the window that WindowConfigurations() lends to P200_Purchase; the class of the
    // parameters below confirms which popup it is.
    EXPECT_EQ(Popup(), "P400_Error");
    ASSERT_TRUE(PopupParameters<P200_PurchaseWindowViewConfiguration>());
    EXPECT_EQ(PopupParameters<P200_PurchaseWindowViewConfiguration>()->Item, item);
}

TEST_F(GameManager, NoVideoAndNoInternetAreShownAndAdsSilenceTheGame) {
    Ads().OnIncentivizedAdNothing2ShowEvent.Raise("");
    EXPECT_EQ(Popup(), "P403_Error");
    ClosePopups();

    // The audio manager is not part of the fixture's game, so the test adds it and lets it start
    // before reading the volume that must come back later.
    Engine::LoadAsset<Engine::Template>("audio/manager")->Instantiate();
    game.Run(0.5);
    ManagerAudio& audio = *ManagerAudio::Instance();
    const float music = audio.masterAudioMixer->GetFloat("Vol_MUSIC");
    // The three kinds of ad take turns, so the handler of each is used once. Muting is not counted
    // per kind: the video ad's release undoes the mute that the interstitial asked for.
    Ads().OnInterstitialAdAudioMuteRequestEvent.Raise(true, "");
    EXPECT_EQ(audio.masterAudioMixer->GetFloat("Vol_MUSIC"), -100.f);
    Ads().OnVideoAdAudioMuteRequestEvent.Raise(false, "");
    EXPECT_NEAR(audio.masterAudioMixer->GetFloat("Vol_MUSIC"), music, 0.01f) << "the saved volume";
    Ads().OnIncentivizedAdAudioMuteRequestEvent.Raise(true, "");
    EXPECT_EQ(audio.masterAudioMixer->GetFloat("Vol_FX_CAR"), -100.f);
}

TEST_F(GameManager, ANewerSaveIsToldOfAndItsPopupOnlyQuits) {
    // The application refuses to write over a newer save, and says so once it has found one.
    const std::string kept = SaveBytes();
    game.Files().FailAll("write ZEPHON");
    // Raised twice on purpose: the second call must not put another popup on the stack, which is
    // checked below by its size of 1.
    game.App().OnNeed2UpdateAppEvent.Raise();
    game.App().OnNeed2UpdateAppEvent.Raise();
    const SaveNews news = SavePopup();
    EXPECT_EQ(news.problem, SaveProblem::NewerSave);
    EXPECT_EQ(news.title, "Update needed");
    EXPECT_THAT(news.message, testing::HasSubstr("newer version of ZEPHON"));
    EXPECT_EQ(news.button, "Quit");
    EXPECT_FALSE(news.canClose);

    // The saves that fail meanwhile are no news of their own.
    for (int request = 0; request < 3; ++request)
        EXPECT_FALSE(game.Save());
    EXPECT_EQ(SavePopup().problem, SaveProblem::NewerSave);
    EXPECT_EQ(FindWindowManager()->PopupStack().size(), 1u);
    EXPECT_EQ(SaveBytes(), kept);

    // The popup has no close button, so the back key is the other way a player might try to leave
    // it. It must quit as the button does and not uncover the game.
    FindWindowManager()->CurrentPopup()->ViewController()->GetComponent<InputBackEvent>()->Action();
    EXPECT_TRUE(Engine::Runtime::Current().IsQuitRequested()) << "the back key quits too";
    EXPECT_EQ(Popup(), "P406_Error");
}

TEST_F(GameManager, ADamagedSaveIsToldOfOnceTheNewGameHasBegun) {
    CurrentWallet()->EarnOfCurrency("Soft", 5);
    ASSERT_TRUE(game.Save());
    game.Quit();
    // Written only after Quit(), because a save made on the way out would replace the damaged
    // bytes.
    Engine::FileSystem().Write(game.PathOf("ZEPHON.dat"), Engine::AsBytes("damaged"));

    Begin();
    const SaveNews news = SavePopup();
    EXPECT_EQ(news.problem, SaveProblem::DamagedSave);
    EXPECT_EQ(news.title, "Save could not be read");
    EXPECT_THAT(news.message, testing::HasSubstr("kept aside, and a new game has begun"));
    EXPECT_TRUE(news.canClose);
    ASSERT_TRUE(CurrentUser<ZEPHONUser>());
    EXPECT_TRUE(CurrentUser<ZEPHONUser>()->IsNew);
    // The unusable file is renamed or copied with its bytes intact, so the player's data is still
    // there although a new game now uses the old name.
    EXPECT_EQ(Engine::FileSystem().ReadAllText(game.PathOf("ZEPHON.dat.corrupt")), "damaged");
    Answer();
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Engine::Runtime::Current().IsQuitRequested());

    Begin();
    EXPECT_EQ(Popup(), "") << "the next start loads the new game";
    EXPECT_TRUE(CurrentUser<ZEPHONUser>());
    // False on this second start, which shows that the new game was stored in place of the damaged
    // file and is not begun over again.
    EXPECT_FALSE(CurrentUser<ZEPHONUser>()->IsNew);
}

TEST_F(GameManager, ASaveThatCannotBeReadNowIsLeftAloneAndItsPopupOnlyQuits) {
    CurrentWallet()->EarnOfCurrency("Soft", 5);
    ASSERT_TRUE(game.Save());
    game.Quit();
    const std::string kept = SaveBytes();

    // As a file that the system will not let the game open: intact, and refused.
    EventLog log;
    // Stopping at Stage::Created leaves room to plant the failure and to watch for a new game
    // before the files are read. A restart straight to Ready would have loaded the save already.
    game.Restart(TestGame::Stage::Created);
    // The full file name keeps the failure to the user's save, so the settings can still be read.
    game.Files().FailAll("read ZEPHON.dat", std::errc::permission_denied);
    log.Watch("new", game.App().OnGameNewEvent);
    game.RunTo(TestGame::Stage::Ready);
    game.Run(2.0);
    game.Settle();
    EXPECT_EQ(game.App().GameLoadOutcome(), SaveFile::LoadResult::Failed);
    const SaveNews news = SavePopup();
    EXPECT_EQ(news.problem, SaveProblem::Unreadable);
    EXPECT_EQ(news.title, "Save could not be read");
    EXPECT_THAT(news.message, testing::HasSubstr("Nothing was changed"));
    EXPECT_EQ(news.button, "Quit");
    EXPECT_FALSE(news.canClose);
    EXPECT_THAT(log.Take(), testing::IsEmpty()) << "no new game over it";

    AskForSavesMeanwhile();
    EXPECT_EQ(SavePopup().problem, SaveProblem::Unreadable) << "a save refused meanwhile is no news of its own";
    Answer();
    EXPECT_TRUE(Engine::Runtime::Current().IsQuitRequested());
    game.Quit();
    // Checked after Quit(), so that a save made while quitting would be noticed too. The strings
    // are compared inside EXPECT_TRUE, which keeps two binary files out of the failure message.
    EXPECT_TRUE(SaveBytes() == kept) << "kept byte for byte";
    EXPECT_FALSE(std::filesystem::exists(game.PathOf("ZEPHON.dat.corrupt")));

    Begin();
    EXPECT_EQ(Popup(), "") << "once it can be read, the game goes on from it";
    // The refusal planted above does not outlast the restart, so the untouched file loads with its
    // 1005 Soft.
    EXPECT_EQ(game.App().GameLoadOutcome(), SaveFile::LoadResult::Loaded);
    EXPECT_EQ(CurrentWallet()->GetQuantityOfCurrency("Soft"), 1005u);
}

TEST_F(GameManager, NewsThatLeavesNoGameIsToldInThePlayersLanguage) {
    // The language is kept with the settings and not with the user. Only ZEPHON.dat is refused
    // below, so the popup can still find the language when no user could be loaded.
    game.App().GetAppData()->GetAddonData<UIAddonData>(UIBackendAddon::ADDON_TOKEN)->Locale =
        Engine::DeviceLanguage::Spanish;
    ASSERT_TRUE(game.Save());
    game.Quit();

    game.Restart(TestGame::Stage::Created);
    game.Files().FailAll("read ZEPHON.dat", std::errc::permission_denied);
    game.RunTo(TestGame::Stage::Ready);
    game.Run(2.0);
    game.Settle();
    const SaveNews news = SavePopup();
    EXPECT_EQ(news.problem, SaveProblem::Unreadable);
    EXPECT_EQ(news.title, "No se pudo leer la partida");
    EXPECT_EQ(news.button, "Salir");
}

TEST_F(GameManager, DamagedSettingsAreToldOfOnceAndTheGamePlaysOn) {
    CurrentWallet()->EarnOfCurrency("Soft", 5);
    ASSERT_TRUE(game.Save());
    game.Quit();
    // Only the settings are spoilt. The user's save stays good, so the game must come up with its
    // 1005 Soft and not as a new one.
    Engine::FileSystem().Write(game.PathOf("ZEPHONAppData.dat"), Engine::AsBytes("damaged"));

    Begin();
    const SaveNews news = SavePopup();
    EXPECT_EQ(news.problem, SaveProblem::DamagedSettings);
    EXPECT_EQ(news.title, "Settings could not be read");
    EXPECT_THAT(news.message, testing::HasSubstr("kept aside"));
    EXPECT_TRUE(news.canClose);
    EXPECT_EQ(CurrentWallet()->GetQuantityOfCurrency("Soft"), 1005u) << "the game's save is another file";
    EXPECT_EQ(SaveBytes("ZEPHONAppData.dat.corrupt"), "damaged");
    Answer();
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Engine::Runtime::Current().IsQuitRequested());

    Begin();
    EXPECT_EQ(Popup(), "") << "the fresh settings were stored";
}

TEST_F(GameManager, DamagedSettingsAndADamagedSaveAtOneStartAreToldOneAfterTheOther) {
    ASSERT_TRUE(game.Save());
    game.Quit();
    for (const char* file : {"ZEPHON.dat", "ZEPHONAppData.dat"})
        Engine::FileSystem().Write(game.PathOf(file), Engine::AsBytes("damaged"));

    Begin();
    // Both problems are found in one start, but only one popup may stand at a time. The settings
    // are told of first, and the news of the save waits until that popup is answered.
    EXPECT_EQ(SavePopup().problem, SaveProblem::DamagedSettings);
    EXPECT_EQ(FindWindowManager()->PopupStack().size(), 1u);
    Answer();
    EXPECT_EQ(SavePopup().problem, SaveProblem::DamagedSave) << "the news that waited";
    Answer();
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Engine::Runtime::Current().IsQuitRequested());
}

TEST_F(GameManager, SettingsThatCannotBeReadNowAreToldOfLeftAloneAndTheGamePlaysOn) {
    CurrentWallet()->EarnOfCurrency("Soft", 5);
    ASSERT_TRUE(game.Save());
    game.Quit();
    // Taken before the refused start, to prove later that the settings used during that run were
    // not written over the file.
    const std::string kept = SaveBytes("ZEPHONAppData.dat");

    game.Restart(TestGame::Stage::Created);
    game.Files().FailAll("read ZEPHONAppData.dat", std::errc::permission_denied);
    game.RunTo(TestGame::Stage::Ready);
    game.Run(2.0);
    game.Settle();
    const SaveNews news = SavePopup();
    EXPECT_EQ(news.problem, SaveProblem::UnreadableSettings);
    EXPECT_EQ(news.title, "Settings could not be read");
    EXPECT_THAT(news.message, testing::HasSubstr("not kept until the game starts again"));
    EXPECT_TRUE(news.canClose);
    EXPECT_EQ(CurrentWallet()->GetQuantityOfCurrency("Soft"), 1005u);
    Answer();
    EXPECT_FALSE(Engine::Runtime::Current().IsQuitRequested());

    CurrentWallet()->EarnOfCurrency("Soft", 5);
    // Save() succeeds although the settings are held back: a settings file that could not be read
    // must not stop the user's progress from being stored.
    EXPECT_TRUE(game.Save()) << "the game's own save goes on";
    EXPECT_EQ(Popup(), "");
    game.Quit();
    EXPECT_TRUE(SaveBytes("ZEPHONAppData.dat") == kept) << "kept byte for byte";

    Begin();
    EXPECT_EQ(Popup(), "") << "once they can be read, they are in use";
    EXPECT_EQ(game.App().AppDataLoadOutcome(), SaveFile::LoadResult::Loaded);
    // 1000 at the start, 5 before the refused start and 5 during it: the last 5 are there only if
    // the save made under refused settings reached the disk.
    EXPECT_EQ(CurrentWallet()->GetQuantityOfCurrency("Soft"), 1010u);
}

TEST_F(GameManager, AFolderThatCannotBeWrittenIsToldOfAndItsPopupQuitsAsAFailedStart) {
    game.Restart(TestGame::Stage::Created);
    // Both halves of the trouble are set before loading: the problem that the folder service
    // reports, and the writes that really fail. The pattern "write" names no file, so it covers
    // the user and the settings alike.
    Engine::Service<Engine::DataFolders>().Problem = "cannot write to the data folder: Read-only file system";
    game.Files().FailAll("write", std::errc::read_only_file_system);
    game.RunTo(TestGame::Stage::Ready);
    game.Run(2.0);
    game.Settle();
    const SaveNews news = SavePopup();
    EXPECT_EQ(news.problem, SaveProblem::FolderNotWritable);
    EXPECT_EQ(news.title, "Progress cannot be kept");
    EXPECT_THAT(news.message, testing::HasSubstr("cannot write to its folder"));
    EXPECT_EQ(news.button, "Quit");
    EXPECT_FALSE(news.canClose);

    AskForSavesMeanwhile();
    EXPECT_EQ(SavePopup().problem, SaveProblem::FolderNotWritable) << "the saves that fail are no news of their own";
    EXPECT_EQ(FindWindowManager()->PopupStack().size(), 1u);
    // Counts the file operations so far. Four retry intervals later the number must be the same,
    // since even a failed attempt would have added to it.
    const std::size_t tried = game.Files().Operations().size();
    game.Run(4 * GameApp::SAVE_RETRY_SECONDS);
    EXPECT_EQ(game.Files().Operations().size(), tried) << "nothing is tried again in such a folder";
    Answer();
    EXPECT_TRUE(Engine::Runtime::Current().IsQuitRequested());
    // The exit code tells whoever started the program that it could not run properly; a bare quit
    // request would not show that.
    EXPECT_EQ(Engine::Runtime::Current().ExitCode(), 1);
}

TEST_F(GameManager, AFailedSaveIsToldOfOncePerRunOfFailuresWithItsCause) {
    // Only a full disk has a message of its own. The other three causes share one problem and one
    // text, so the player is told the same thing for each.
    const struct {
        std::errc cause;
        SaveProblem problem;
        const char* says;
    } cases[] = {
        {std::errc::no_space_on_device, SaveProblem::NoSpace, "no space left"},
        {std::errc::read_only_file_system, SaveProblem::NotWritable, "folder cannot be written"},
        {std::errc::permission_denied, SaveProblem::NotWritable, "folder cannot be written"},
        {std::errc::io_error, SaveProblem::NotWritable, "folder cannot be written"},
    };
    // Puts a good save on the disk first, so that the loop has bytes to compare with after the
    // failures.
    ASSERT_TRUE(game.Save());
    for (const auto& [cause, problem, says] : cases) {
        SCOPED_TRACE(says);
        const std::string kept = SaveBytes();
        game.Files().FailAll("write ZEPHON", cause);
        // Changes the user in every round. Without it the save that succeeds at the end could
        // write the same bytes, and the last check would prove nothing.
        CurrentWallet()->EarnOfCurrency("Soft", 5);
        EXPECT_FALSE(game.Save());
        const SaveNews news = SavePopup();
        EXPECT_EQ(news.problem, problem);
        EXPECT_EQ(news.title, "Progress not saved");
        EXPECT_THAT(news.message, testing::HasSubstr(says));
        // One run of failures has seven failed saves: the first, this one under the open popup,
        // and five more after the answer. Only the first may open a popup.
        EXPECT_FALSE(game.Save());
        EXPECT_EQ(FindWindowManager()->PopupStack().size(), 1u);
        Answer();
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_FALSE(game.Save());
        EXPECT_EQ(Popup(), "") << "the same run of failures";
        EXPECT_EQ(SaveBytes(), kept);

        // Ends the failures. The successful save that follows closes the run, so the next case
        // counts as a new one and gets its own popup.
        game.Files().FailAll("");
        EXPECT_TRUE(game.Save());
        EXPECT_EQ(Popup(), "");
        EXPECT_NE(SaveBytes(), kept);
    }
}

/// The format's master version follows the header's token and version; a later release that adds classes raises it.
void RaiseMasterVersion(std::string& save) {
    const auto newer = DataContainerFactory::CurrentMasterVersion() + 1;
    // Overwrites the number in place, so the length of the save and the offsets after it stay as
    // they were. It is copied with memcpy because offset 9 is not aligned for a wider integer.
    std::memcpy(save.data() + 9, &newer, sizeof newer);
}

TEST_F(GameManager, ASaveOfALaterReleaseIsToldOfAndNeitherReplacedNorSetAside) {
    struct Case {
        std::string change;
        std::string file;
        std::function<void(std::string&)> raise;
    };
    // Changes one byte of the root's "ver" value in place. at() throws if the offset found lies
    // outside the save, which fails the test rather than writing past the end.
    const auto rootVersion = [](std::string& save) { ++save.at(SaveEdits::RootValueAt(save, "ver")); };
    std::vector<Case> cases = {
        {"the user's data version", "ZEPHON.dat", rootVersion},
        {"the master version", "ZEPHON.dat", RaiseMasterVersion},
        {"the settings' data version", "ZEPHONAppData.dat", rootVersion},
        {"the settings' master version", "ZEPHONAppData.dat", RaiseMasterVersion},
        {"the slot's data version, inside its compressed child", "ZEPHON.dat",
         [](std::string& save) {
             // The slot is not among the objects of the outer save. It is looked up in the
             // unpacked image, and the final `true`, which the call further down leaves out, goes
             // with an object found there.
             save = SaveEdits::WithNewerVersion(save, SaveEdits::ObjectsIn(SaveEdits::CompressedImageOf(save)).at(0),
                                                true);
         }},
    };
    // A later release may raise the version of any one class below the root: the user's parts, each add-on's part of
    // the user, and each add-on's settings.
    ASSERT_TRUE(game.Save());
    for (const char* file : {"ZEPHON.dat", "ZEPHONAppData.dat"}) {
        std::set<std::string> classes;
        // Builds one case per class from what the files really contain, so a class added to the
        // save is covered without a change here. The object at index 0 is the root, which has its
        // cases above, and the set drops further objects of a class already seen.
        for (const SaveEdits::StoredObject& object : SaveEdits::ObjectsIn(SaveBytes(file)))
            if (object.at != SaveEdits::ObjectsIn(SaveBytes(file)).at(0).at && classes.insert(object.token).second)
                cases.push_back(
                    {"the data version of " + object.token, file, [token = object.token](std::string& save) {
                         // Looked up again in the save being changed, because the offsets gathered
                         // while building the cases belong to other bytes. The token is captured
                         // by value, since `object` is gone by the time this runs.
                         const auto objects = SaveEdits::ObjectsIn(save);
                         save = SaveEdits::WithNewerVersion(
                             save, *std::ranges::find(objects, token, &SaveEdits::StoredObject::token));
                     }});
    }
    // Five cases are written out above, so at least ten must come from the files. This keeps the
    // test from passing when the search finds few objects or none.
    ASSERT_GE(cases.size(), 15u);

    std::optional<std::uint32_t> blankSoft;  // what the game shows over a newer user
    for (const auto& [change, file, raise] : cases) {
        SCOPED_TRACE(change);
        // Each round begins in a new game with 1000 Soft, so the file that is then made newer
        // holds 1005.
        CurrentWallet()->EarnOfCurrency("Soft", 5);
        ASSERT_TRUE(game.Save());
        std::string newer = SaveBytes(file);
        raise(newer);
        game.Quit();
        Engine::FileSystem().Write(game.PathOf(file), Engine::AsBytes(newer));
        // The other file is of this release, and is saved as usual.
        const auto stored = [&] { return SaveBytes(file); };

        EventLog log;
        game.Restart(TestGame::Stage::Ready);
        // The watch has to be set before the two seconds in which the manager would begin a game
        // of its own.
        log.Watch("new", game.App().OnGameNewEvent);
        game.Run(2.0);
        game.Settle();
        const SaveNews news = SavePopup();
        EXPECT_EQ(news.problem, SaveProblem::NewerSave);
        EXPECT_FALSE(news.canClose);
        EXPECT_THAT(log.Take(), testing::IsEmpty()) << "no new game";
        // Nothing read from a newer user is in play: the game stands as over a user refused at its first byte.
        if (file == std::string("ZEPHON.dat")) {
            ASSERT_TRUE(CurrentWallet());
            // In the first round blankSoft is empty and the amount is compared with itself. That
            // round raises the user's root version, so it records how the game stands when nothing
            // of the user is accepted. Later rounds must show the same amount, even if the newer
            // part lies deep in the save and others were read before it.
            EXPECT_EQ(CurrentWallet()->GetQuantityOfCurrency("Soft"),
                      blankSoft.value_or(CurrentWallet()->GetQuantityOfCurrency("Soft")));
            blankSoft = CurrentWallet()->GetQuantityOfCurrency("Soft");
        }

        // The game goes on under the popup for a while; whatever asks for a save writes nothing.
        AskForSavesMeanwhile();
        EXPECT_TRUE(stored() == newer);
        // Quitting is one more chance to write, so the bytes are compared once more after it.
        game.Quit();
        EXPECT_TRUE(stored() == newer) << "kept byte for byte";
        for (const char* aside : {"ZEPHON.dat.corrupt", "ZEPHONAppData.dat.corrupt"})
            EXPECT_FALSE(std::filesystem::exists(game.PathOf(aside))) << aside;

        // Back to a save of this release for the next case.
        std::filesystem::remove(game.PathOf("ZEPHON.dat"));
        // Both files go, whichever was changed, so that Begin() starts the next round with a new
        // user and fresh settings. A newer file left here would bring its popup back.
        std::filesystem::remove(game.PathOf("ZEPHONAppData.dat"));
        Begin();
    }
}

TEST_F(GameManager, AfterTerminateNothingReachesIt) {
    // Casting to a reference throws if the application runs some other manager, so the test cannot
    // pass by ending the wrong object.
    auto& manager = dynamic_cast<ZEPHONGameManager&>(*game.App().GameMgr());
    manager.Terminate(game.App());
    // The wallet still answers that the money is short; opening the popup was the manager's part.
    // Ads and purchases follow, and one look at the end covers all three, since none of them may
    // open anything.
    EXPECT_FALSE(CurrentWallet()->HasOfCurrencyAtLeast("Soft", 5000, true));
    Ads().OnIncentivizedAdNothing2ShowEvent.Raise("");
    Purchases().OnInAppPurchaseFailEvent.Raise(nullptr, PurchaseFailureReason::Unknown);
    EXPECT_EQ(Popup(), "");
}

}  // namespace GameManagerTest
