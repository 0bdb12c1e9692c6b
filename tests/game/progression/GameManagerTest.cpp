#include "engine/content/Content.h"
#include "game/driving/audio/ManagerAudio.h"
#include "game/progression/ZEPHONGameManager.h"
#include "game/progression/save/ZEPHONUser.h"
#include "game/screens/popups/MessagePopups.h"
#include "game/screens/popups/PurchasePopupConfigurations.h"
#include "services/ads/IronSourceAddons.h"
#include "services/purchases/RevenueInAppBackendAddon.h"
#include "tests/fixtures/TestGame.h"
#include "ui/UIBackendAddon.h"
#include "ui/windows/Window.h"

namespace GameManagerTest {

using namespace QOR::ZEPHON;
using namespace QOR::ZEPHON::UI::Windows;
using namespace RozuVeviviv;
using namespace Testing;

/// Reads what a view was shown with.
struct ShownWith : WindowViewController {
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
        WindowConfigurations();
    }

    /// The shortfall popup has no window of its own yet: any popup shows what it was given.
    static void WindowConfigurations() {
        ZEPHONGameManagerCfg& cfg = *ZEPHONGameManagerCfg::Instance();
        cfg.P302_Purchase = Engine::LoadAsset<WindowConfiguration>("windows/P403_Error");
        cfg.P200_Purchase = Engine::LoadAsset<WindowConfiguration>("windows/P400_Error");
        cfg.P400_Error = Engine::LoadAsset<WindowConfiguration>("windows/P400_Error");
        cfg.P401_Error = Engine::LoadAsset<WindowConfiguration>("windows/P401_Error");
        cfg.P402_Error = Engine::LoadAsset<WindowConfiguration>("windows/P402_Error");
        cfg.P403_Error = Engine::LoadAsset<WindowConfiguration>("windows/P403_Error");
        cfg.P404_Purchase = Engine::LoadAsset<WindowConfiguration>("windows/P404_Purchase");
    }

    /// The popup on top, once the window manager has shown it; "" for none.
    std::string Popup() {
        game.Run(1.0);
        const auto popup = FindWindowManager()->CurrentPopup();
        return popup ? popup->Cfg()->AssetName() : "";
    }
    template <class T>
    std::shared_ptr<T> PopupParameters() {
        const auto popup = FindWindowManager()->CurrentPopup();
        return popup ? std::dynamic_pointer_cast<T>(ShownWith::Of(*popup->ViewController())) : nullptr;
    }
    void ClosePopups() {
        while (const auto popup = FindWindowManager()->CurrentPopup()) {
            FindWindowManager()->ClosePopup(popup->Cfg());
            game.Run(1.0);
        }
    }

    RevenueInAppBackendAddonConfig& Purchases() {
        return FindAddon<RevenueInAppBackendAddon>()->GetAddonConfig<RevenueInAppBackendAddonConfig>();
    }
    RevenueAdsAddonConfig& Ads() { return IronSourceRevenueAdsAddon::Find()->GetAddonConfig<RevenueAdsAddonConfig>(); }

    TestGame game{{.addons = {"addons/time", "addons/ui", "addons/ads#Backend", "addons/ads#Ads", "addons/purchases"},
                   .fields = {{"GameManagerClassName", "QOR.ZEPHON.ZEPHONGameManager"},
                              {"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                              {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}},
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
    EXPECT_EQ(CurrentWallet()->GetQuantityOfCurrency("Soft"), 1005u);
}

TEST_F(GameManager, AShortfallOpensThePopupForThatCurrency) {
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
        ClosePopups();
    }
}

TEST_F(GameManager, ASecondShortfallChangesTheOpenPopup) {
    EXPECT_FALSE(CurrentWallet()->HasOfCurrencyAtLeast("Soft", 1500, true));
    ASSERT_EQ(Popup(), "P403_Error");
    EXPECT_FALSE(CurrentWallet()->HasOfCurrencyAtLeast("Hard", 80, true));
    ASSERT_EQ(Popup(), "P403_Error");
    EXPECT_EQ(FindWindowManager()->PopupStack().size(), 1u);
    const auto parameters = PopupParameters<P302_PurchaseWindowViewConfiguration>();
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters->CurrencyType, PriceType::HARD_CURRENCY);
    EXPECT_EQ(parameters->RequiredAmount, 30u);
}

TEST_F(GameManager, PurchasesReportTheirOutcomeAndAPendingOneNothing) {
    const std::shared_ptr<InAppPurchaseItem> item = std::make_shared<HardCurrencyInAppPurchaseItem>();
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
    EXPECT_EQ(Popup(), "P400_Error");
    ASSERT_TRUE(PopupParameters<P200_PurchaseWindowViewConfiguration>());
    EXPECT_EQ(PopupParameters<P200_PurchaseWindowViewConfiguration>()->Item, item);
}

TEST_F(GameManager, NoVideoAndNoInternetAreShownAndAdsSilenceTheGame) {
    Ads().OnIncentivizedAdNothing2ShowEvent.Raise("");
    EXPECT_EQ(Popup(), "P403_Error");
    ClosePopups();

    Engine::LoadAsset<Engine::Template>("audio/manager")->Instantiate();
    game.Run(0.5);
    ManagerAudio& audio = *ManagerAudio::Instance();
    const float music = audio.masterAudioMixer->GetFloat("Vol_MUSIC");
    Ads().OnInterstitialAdAudioMuteRequestEvent.Raise(true, "");
    EXPECT_EQ(audio.masterAudioMixer->GetFloat("Vol_MUSIC"), -100.f);
    Ads().OnVideoAdAudioMuteRequestEvent.Raise(false, "");
    EXPECT_NEAR(audio.masterAudioMixer->GetFloat("Vol_MUSIC"), music, 0.01f) << "the saved volume";
    Ads().OnIncentivizedAdAudioMuteRequestEvent.Raise(true, "");
    EXPECT_EQ(audio.masterAudioMixer->GetFloat("Vol_FX_CAR"), -100.f);
}

TEST_F(GameManager, AfterTerminateNothingReachesIt) {
    auto& manager = dynamic_cast<ZEPHONGameManager&>(*game.App().GameMgr());
    manager.Terminate(game.App());
    EXPECT_FALSE(CurrentWallet()->HasOfCurrencyAtLeast("Soft", 5000, true));
    Ads().OnIncentivizedAdNothing2ShowEvent.Raise("");
    Purchases().OnInAppPurchaseFailEvent.Raise(nullptr, PurchaseFailureReason::Unknown);
    EXPECT_EQ(Popup(), "");
}

}  // namespace GameManagerTest
