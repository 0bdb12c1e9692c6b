#pragma once

#include "core/app/GameApp.h"
#include "core/util/Singleton.h"
#include "services/purchases/StoreService.h"
#include "ui/windows/WindowConfiguration.h"

#include <deque>
#include <optional>

namespace RozuVeviviv {
class InAppPurchaseItem;
class RevenueAdsAddonConfig;
class RevenueInAppBackendAddonConfig;
class TimeManagerBackendAddonConfig;
class TweaksBackendAddonConfig;
class Window;
class WindowManager;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON {

namespace UI::Windows {
enum class SaveProblem;
}

class ZEPHONWallet;

/// The popups that the game manager opens.
class ZEPHONGameManagerCfg : public RozuVeviviv::Singleton<ZEPHONGameManagerCfg> {
public:
    RozuVeviviv::WindowCfgPtr P200_Purchase;  ///< A purchase succeeded.
    RozuVeviviv::WindowCfgPtr P302_Purchase;  ///< Not enough hard or soft currency.
    RozuVeviviv::WindowCfgPtr P400_Error;     ///< No internet.
    RozuVeviviv::WindowCfgPtr P401_Error;     ///< Not enough blueprints.
    RozuVeviviv::WindowCfgPtr P402_Error;     ///< Not enough upgrade points.
    RozuVeviviv::WindowCfgPtr P403_Error;     ///< No video to show.
    RozuVeviviv::WindowCfgPtr P404_Purchase;  ///< A purchase failed.
    RozuVeviviv::WindowCfgPtr P406_Error;     ///< The save is newer, damaged, unreadable, or cannot be written.

    ENGINE_CLASS(ZEPHONGameManagerCfg, Engine::Component, P200_Purchase, P302_Purchase, P400_Error, P401_Error,
                 P402_Error, P403_Error, P404_Purchase, P406_Error)
};

/// The root of the game's logic. Once the balance data is there it loads the saved game or begins a new one; then it
/// turns the services' news into popups (purchases, no internet, no video, a shortfall in the wallet, a save that is
/// newer, damaged or cannot be written) and silences the game while an advertisement plays.
class ZEPHONGameManager : public RozuVeviviv::GameManager {
public:
    void Initialize(RozuVeviviv::GameApp& theApp) override;
    void Terminate(RozuVeviviv::GameApp& theApp) override;

    void Show_P400_Error_NoInternet();
    void Show_P401_Error_NotEnoughBlueprints();
    void Show_P402_Error_NotEnoughUpgradePoints();
    void Show_P403_Error_NoVideoAvailable();

private:
    void OnTweaksLoadedEventHandler();
    void OnGameNewEventHandler();
    void OnGameLoadedEventHandler(bool success);
    void OnGameSavedEventHandler(bool saved);
    void OnNeed2UpdateAppEventHandler();
    void OnShortOnCurrencyEventHandler(const std::string& currencyName, std::uint32_t requiredAmount);
    void OnInAppPurchaseEventHandler(const std::shared_ptr<RozuVeviviv::InAppPurchaseItem>& item);
    void OnInAppPurchasePendingEventHandler(const std::shared_ptr<RozuVeviviv::InAppPurchaseItem>& item);
    void OnInAppPurchaseFailEventHandler(const std::shared_ptr<RozuVeviviv::InAppPurchaseItem>& item,
                                         RozuVeviviv::PurchaseFailureReason reason);
    void OnNoReachableOnlineTimeEventHandler();
    void OnReachableOnlineTimeEventHandler();
    void OnIncentivizedAdNothing2ShowEventHandler(const std::string& adTag);
    void OnIncentivizedAdAudioMuteRequestEventHandler(bool mute, const std::string& adTag);
    void OnInterstitialAdAudioMuteRequestEventHandler(bool mute, const std::string& adTag);
    void OnVideoAdAudioMuteRequestEventHandler(bool mute, const std::string& adTag);
    void SoundMute(bool mute);

    void ShowSaveProblem(UI::Windows::SaveProblem problem);
    void OnWindowHideHandler(const RozuVeviviv::Window& window);
    Engine::Task ShowWaitingProblem();
    void Open(const RozuVeviviv::WindowCfgPtr& window, RozuVeviviv::ViewCfgPtr parameters = nullptr,
              bool allowReuse = false);
    ZEPHONGameManagerCfg& Cfg();
    void BindWallet();
    void ForgetWallet();

    Engine::Ref<ZEPHONGameManagerCfg> m_cfg;
    Engine::Ref<RozuVeviviv::WindowManager> m_windowMgr;
    RozuVeviviv::RevenueInAppBackendAddonConfig* m_theInAppAddonCfg = nullptr;
    std::shared_ptr<ZEPHONWallet> m_theWallet;
    RozuVeviviv::TimeManagerBackendAddonConfig* m_theTimeAddonCfg = nullptr;
    RozuVeviviv::RevenueAdsAddonConfig* m_theAdsAddonCfg = nullptr;
    RozuVeviviv::TweaksBackendAddonConfig* m_tweaksCfg = nullptr;
    Engine::Ref<RozuVeviviv::GameApp> m_app;
    /// The save is newer or could not be read: nothing is written over it, that is no news, and its popup stays.
    bool m_saveIsLeftAlone = false;
    bool m_loadFailed = false;        ///< Until the next game begins: it began because the save was damaged.
    bool m_saveFailureShown = false;  ///< Since the last save that was written.
    /// What the save popup tells, from its request until it has gone; and what is to follow it, oldest first.
    std::optional<UI::Windows::SaveProblem> m_shownProblem;
    std::deque<UI::Windows::SaveProblem> m_waitingProblems;
};

}  // namespace QOR::ZEPHON
