#include "game/progression/ZEPHONGameManager.h"

#include "core/time/TimeManagerBackendAddon.h"
#include "engine/platform/DataFolders.h"
#include "game/driving/audio/ManagerAudio.h"
#include "game/progression/balance/TweaksBackendAddon.h"
#include "game/progression/save/ZEPHONWallet.h"
#include "game/screens/popups/MessagePopups.h"
#include "game/screens/popups/P406_ErrorWindowViewController.h"
#include "game/screens/popups/PurchasePopupConfigurations.h"
#include "services/ads/IronSourceAddons.h"
#include "services/purchases/RevenueInAppBackendAddon.h"
#include "ui/UIBackendAddon.h"
#include "ui/windows/Window.h"

namespace QOR::ZEPHON {

using namespace RozuVeviviv;
using namespace UI::Windows;

namespace {

/// The back-end add-on of that class under its own name; absent when there is none or it is of another class.
template <class T>
Engine::Ref<T> BackendOf(const GameApp& app) {
    return app.TryGetAddon<IBackendAddon>(T::ADDON_TOKEN).template As<T>();
}

template <class T>
T* ConfigOf(const Addon* addon) {
    return addon ? dynamic_cast<T*>(&addon->GetAddonConfig()) : nullptr;
}

}  // namespace

void ZEPHONGameManager::Initialize(GameApp& theApp) {
    m_app = &theApp;
    m_cfg = ZEPHONGameManagerCfg::Instance();

    theApp.OnGameNewEvent.AddListener(this, [this] { OnGameNewEventHandler(); });
    theApp.OnGameLoadedEvent.AddListener(this, [this](bool success) { OnGameLoadedEventHandler(success); });
    theApp.OnGameSavedEvent.AddListener(this, [this](bool saved) { OnGameSavedEventHandler(saved); });
    theApp.OnNeed2UpdateAppEvent.AddListener(this, [this] { OnNeed2UpdateAppEventHandler(); });
    // A new game announces itself only once its first save is written, and the screens are open before that: take the
    // wallet as soon as the user exists, so that a shortfall in the first seconds still opens its popup.
    theApp.OnNewUserEvent.AddListener(this, [this](const std::shared_ptr<UserData>& user) {
        if (user)
            BindWallet();
    });

    if (const auto ui = BackendOf<UIBackendAddon>(theApp); ui && ui->WindowManager) {
        m_windowMgr = ui->WindowManager.get();
        m_windowMgr->OnWindowHide.AddListener(this, [this](Window& window) { OnWindowHideHandler(window); });
    }
    // The settings are loaded before the manager is made: what was wrong with them was found without it. A folder
    // that cannot be written leaves nothing to go on with, and saves that fail meanwhile are no news of their own.
    if (!Engine::Service<Engine::DataFolders>().Problem.empty()) {
        m_saveIsLeftAlone = true;
        ShowSaveProblem(SaveProblem::FolderNotWritable);
    } else if (theApp.NeedsUpdate())
        OnNeed2UpdateAppEventHandler();
    else if (theApp.AppDataWasReset())
        ShowSaveProblem(SaveProblem::DamagedSettings);
    else if (theApp.AppDataLoadOutcome() == SaveFile::LoadResult::Failed)
        ShowSaveProblem(SaveProblem::UnreadableSettings);

    m_theInAppAddonCfg = ConfigOf<RevenueInAppBackendAddonConfig>(BackendOf<RevenueInAppBackendAddon>(theApp).Get());
    if (m_theInAppAddonCfg) {
        m_theInAppAddonCfg->OnInAppPurchaseSuccessEvent.AddListener(
            this, [this](const auto& item) { OnInAppPurchaseEventHandler(item); });
        m_theInAppAddonCfg->OnInAppPurchasePendingEvent.AddListener(
            this, [this](const auto& item) { OnInAppPurchasePendingEventHandler(item); });
        m_theInAppAddonCfg->OnInAppPurchaseFailEvent.AddListener(
            this,
            [this](const auto& item, PurchaseFailureReason reason) { OnInAppPurchaseFailEventHandler(item, reason); });
    }

    m_theTimeAddonCfg = ConfigOf<TimeManagerBackendAddonConfig>(BackendOf<TimeManagerBackendAddon>(theApp).Get());
    if (m_theTimeAddonCfg) {
        m_theTimeAddonCfg->OnNoReachableOnlineTimeEvent.AddListener(this,
                                                                    [this] { OnNoReachableOnlineTimeEventHandler(); });
        m_theTimeAddonCfg->OnReachableOnlineTimeEvent.AddListener(this,
                                                                  [this] { OnReachableOnlineTimeEventHandler(); });
    }

    const auto ads =
        theApp.TryGetAddon<IRevenueAdsAddon>(IronSourceBackendAddon::ADDON_TOKEN).As<IronSourceRevenueAdsAddon>();
    m_theAdsAddonCfg = ConfigOf<RevenueAdsAddonConfig>(ads.Get());
    if (m_theAdsAddonCfg) {
        m_theAdsAddonCfg->OnIncentivizedAdNothing2ShowEvent.AddListener(
            this, [this](const std::string& tag) { OnIncentivizedAdNothing2ShowEventHandler(tag); });
        m_theAdsAddonCfg->OnIncentivizedAdAudioMuteRequestEvent.AddListener(
            this,
            [this](bool mute, const std::string& tag) { OnIncentivizedAdAudioMuteRequestEventHandler(mute, tag); });
        m_theAdsAddonCfg->OnInterstitialAdAudioMuteRequestEvent.AddListener(
            this,
            [this](bool mute, const std::string& tag) { OnInterstitialAdAudioMuteRequestEventHandler(mute, tag); });
        m_theAdsAddonCfg->OnVideoAdAudioMuteRequestEvent.AddListener(
            this, [this](bool mute, const std::string& tag) { OnVideoAdAudioMuteRequestEventHandler(mute, tag); });
    }

    // An application without balance data has nothing to wait for.
    const auto tweaks = BackendOf<TweaksBackendAddon>(theApp);
    if (!tweaks || tweaks->Data()) {
        OnTweaksLoadedEventHandler();
        return;
    }
    m_tweaksCfg = &tweaks->Config();
    m_tweaksCfg->OnTweaksLoadedEvent.AddListener(this, [this] { OnTweaksLoadedEventHandler(); });
}

void ZEPHONGameManager::Terminate(GameApp& theApp) {
    if (m_tweaksCfg)
        m_tweaksCfg->OnTweaksLoadedEvent.RemoveListeners(this);
    if (m_theAdsAddonCfg) {
        m_theAdsAddonCfg->OnIncentivizedAdNothing2ShowEvent.RemoveListeners(this);
        m_theAdsAddonCfg->OnIncentivizedAdAudioMuteRequestEvent.RemoveListeners(this);
        m_theAdsAddonCfg->OnInterstitialAdAudioMuteRequestEvent.RemoveListeners(this);
        m_theAdsAddonCfg->OnVideoAdAudioMuteRequestEvent.RemoveListeners(this);
    }
    if (m_theTimeAddonCfg) {
        m_theTimeAddonCfg->OnNoReachableOnlineTimeEvent.RemoveListeners(this);
        m_theTimeAddonCfg->OnReachableOnlineTimeEvent.RemoveListeners(this);
    }
    if (m_theInAppAddonCfg) {
        m_theInAppAddonCfg->OnInAppPurchaseSuccessEvent.RemoveListeners(this);
        m_theInAppAddonCfg->OnInAppPurchasePendingEvent.RemoveListeners(this);
        m_theInAppAddonCfg->OnInAppPurchaseFailEvent.RemoveListeners(this);
    }
    ForgetWallet();
    theApp.OnGameNewEvent.RemoveListeners(this);
    theApp.OnGameLoadedEvent.RemoveListeners(this);
    theApp.OnGameSavedEvent.RemoveListeners(this);
    theApp.OnNeed2UpdateAppEvent.RemoveListeners(this);
    theApp.OnNewUserEvent.RemoveListeners(this);

    m_tweaksCfg = nullptr;
    m_theAdsAddonCfg = nullptr;
    m_theTimeAddonCfg = nullptr;
    m_theInAppAddonCfg = nullptr;
    if (m_windowMgr)
        m_windowMgr->OnWindowHide.RemoveListeners(this);
    m_windowMgr = nullptr;
    m_cfg = nullptr;
    m_app = nullptr;
}

void ZEPHONGameManager::OnTweaksLoadedEventHandler() {
    // The data is there for good: nothing more to wait for.
    if (m_tweaksCfg) {
        m_tweaksCfg->OnTweaksLoadedEvent.RemoveListeners(this);
        m_tweaksCfg = nullptr;
    }
    const auto app = GameApp::ValidInstance();
    if (!app)
        return;
    if (app->CanLoadGame())
        app->RequestLoadGame();
    else
        app->RequestNewGame();
}

void ZEPHONGameManager::OnGameNewEventHandler() {
    BindWallet();
    // A load that found a save it could not use, and was followed by a new game, had a damaged save kept aside.
    if (std::exchange(m_loadFailed, false))
        ShowSaveProblem(SaveProblem::DamagedSave);
}

void ZEPHONGameManager::OnGameLoadedEventHandler(bool success) {
    // A save that could not be read now may well be intact: it is left as it is, and no game follows to play on.
    const bool unreadable = m_app && m_app->GameLoadOutcome() == SaveFile::LoadResult::Failed;
    m_loadFailed = !success && !m_saveIsLeftAlone && !unreadable;
    if (success)
        BindWallet();
    else if (unreadable && !std::exchange(m_saveIsLeftAlone, true))
        ShowSaveProblem(SaveProblem::Unreadable);
}

void ZEPHONGameManager::OnGameSavedEventHandler(bool saved) {
    if (saved)
        m_saveFailureShown = false;
    else if (!m_saveIsLeftAlone && !std::exchange(m_saveFailureShown, true))
        ShowSaveProblem(WriteProblemOf(m_app ? m_app->GameSaveFailure() : nullptr));
}

void ZEPHONGameManager::OnNeed2UpdateAppEventHandler() {
    m_saveIsLeftAlone = true;
    ShowSaveProblem(SaveProblem::NewerSave);
}

void ZEPHONGameManager::BindWallet() {
    ForgetWallet();
    m_theWallet = CurrentWallet<ZEPHONWallet>();
    if (m_theWallet)
        m_theWallet->OnShortOnCurrencyEvent.AddListener(this, [this](const std::string& name, std::uint32_t amount) {
            OnShortOnCurrencyEventHandler(name, amount);
        });
}

void ZEPHONGameManager::ForgetWallet() {
    if (m_theWallet)
        m_theWallet->OnShortOnCurrencyEvent.RemoveListeners(this);
    m_theWallet = nullptr;
}

void ZEPHONGameManager::OnShortOnCurrencyEventHandler(const std::string& currencyName, std::uint32_t requiredAmount) {
    const auto shortfall = [&](PriceType currency) {
        auto parameters = std::make_shared<P302_PurchaseWindowViewConfiguration>();
        parameters->CurrencyType = currency;
        parameters->RequiredAmount = requiredAmount;
        // A second shortfall while the popup shows changes what it offers.
        Open(Cfg().P302_Purchase, parameters, true);
    };
    if (currencyName == UserWallet::HARD_CURRENCY_TOKEN)
        shortfall(PriceType::HARD_CURRENCY);
    else if (currencyName == UserWallet::SOFT_CURRENCY_TOKEN)
        shortfall(PriceType::SOFT_CURRENCY);
    else if (currencyName == ZEPHONWallet::UPGRADE_POINT_BRAKE_CURRENCY_TOKEN ||
             currencyName == ZEPHONWallet::UPGRADE_POINT_HANDLING_CURRENCY_TOKEN ||
             currencyName == ZEPHONWallet::UPGRADE_POINT_POWER_CURRENCY_TOKEN)
        Show_P402_Error_NotEnoughUpgradePoints();
    else
        Show_P401_Error_NotEnoughBlueprints();
}

void ZEPHONGameManager::OnInAppPurchaseEventHandler(const std::shared_ptr<InAppPurchaseItem>& item) {
    auto parameters = std::make_shared<P200_PurchaseWindowViewConfiguration>();
    parameters->Item = item;
    Open(Cfg().P200_Purchase, parameters);
}

void ZEPHONGameManager::OnInAppPurchasePendingEventHandler(const std::shared_ptr<InAppPurchaseItem>&) {}

void ZEPHONGameManager::OnInAppPurchaseFailEventHandler(const std::shared_ptr<InAppPurchaseItem>& item,
                                                        PurchaseFailureReason reason) {
    auto parameters = std::make_shared<P404_PurchaseWindowViewConfiguration>();
    parameters->Item = item;
    parameters->Error = reason;
    Open(Cfg().P404_Purchase, parameters);
}

void ZEPHONGameManager::OnNoReachableOnlineTimeEventHandler() {
    Show_P400_Error_NoInternet();
}

void ZEPHONGameManager::OnReachableOnlineTimeEventHandler() {}

void ZEPHONGameManager::OnIncentivizedAdNothing2ShowEventHandler(const std::string&) {
    Show_P403_Error_NoVideoAvailable();
}

void ZEPHONGameManager::OnIncentivizedAdAudioMuteRequestEventHandler(bool mute, const std::string&) {
    SoundMute(mute);
}

void ZEPHONGameManager::OnInterstitialAdAudioMuteRequestEventHandler(bool mute, const std::string&) {
    SoundMute(mute);
}

void ZEPHONGameManager::OnVideoAdAudioMuteRequestEventHandler(bool mute, const std::string&) {
    SoundMute(mute);
}

void ZEPHONGameManager::SoundMute(bool mute) {
    const auto audio = ManagerAudio::ValidInstance();
    if (!audio)
        return;
    if (mute)
        audio->MuteAll();
    else
        audio->UnMuteAll();
}

void ZEPHONGameManager::Show_P400_Error_NoInternet() {
    Open(Cfg().P400_Error);
}

void ZEPHONGameManager::Show_P401_Error_NotEnoughBlueprints() {
    Open(Cfg().P401_Error);
}

void ZEPHONGameManager::Show_P402_Error_NotEnoughUpgradePoints() {
    Open(Cfg().P402_Error);
}

void ZEPHONGameManager::Show_P403_Error_NoVideoAvailable() {
    Open(Cfg().P403_Error);
}

void ZEPHONGameManager::ShowSaveProblem(SaveProblem problem) {
    // One popup tells of the save at a time. News after which there is no going on takes its place at once; other
    // news, such as damaged settings and a damaged save at the same start, waits until the player has closed it.
    if (m_shownProblem && *m_shownProblem != problem && !LeavesNoGame(problem)) {
        if (!LeavesNoGame(*m_shownProblem) && std::ranges::find(m_waitingProblems, problem) == m_waitingProblems.end())
            m_waitingProblems.push_back(problem);
        return;
    }
    if (LeavesNoGame(problem))
        m_waitingProblems.clear();
    if (Cfg().P406_Error && m_windowMgr)
        m_shownProblem = problem;
    auto parameters = std::make_shared<P406_ErrorWindowViewConfiguration>();
    parameters->Problem = problem;
    // The application data and the game may both be newer: one popup tells of it.
    Open(Cfg().P406_Error, parameters, true);
}

void ZEPHONGameManager::OnWindowHideHandler(const Window& window) {
    if (!m_shownProblem || window.Cfg() != Cfg().P406_Error)
        return;
    m_shownProblem.reset();
    // The popup is still on its way out while this is heard.
    if (!m_waitingProblems.empty() && m_app)
        m_app->StartTask(ShowWaitingProblem());
}

Engine::Task ZEPHONGameManager::ShowWaitingProblem() {
    co_await Engine::NextFrame{};
    if (m_waitingProblems.empty() || m_shownProblem)
        co_return;
    const SaveProblem next = m_waitingProblems.front();
    m_waitingProblems.pop_front();
    ShowSaveProblem(next);
}

ZEPHONGameManagerCfg& ZEPHONGameManager::Cfg() {
    // A configuration of a scene goes with its scene; the next one is found or made.
    if (!m_cfg)
        m_cfg = ZEPHONGameManagerCfg::Instance();
    return *m_cfg;
}

void ZEPHONGameManager::Open(const WindowCfgPtr& window, ViewCfgPtr parameters, bool allowReuse) {
    // A popup that the content does not name is not shown; nothing else can be done for the player then.
    if (!window || !m_windowMgr)
        return;
    m_windowMgr->NavigateTo(window, std::move(parameters), allowReuse, NavigationActionPriority::ExecuteWhenReady);
}

}  // namespace QOR::ZEPHON
