/*
 * Splits the work between a back end, which owns the manager and the scene object its network
 * lives on, and a front end, which passes ad requests on to that manager. The base class calls the
 * Impl methods one frame after it has accepted a request. The back end's configuration supplies
 * the app keys and the template, and the front end's carries the events that the manager raises.
 * Without a manager, as before initialisation or after shutdown, forwarded calls are dropped.
 */
#pragma once

#include "core/addons/StartWhenGameAppIsReady.h"
#include "engine/content/Template.h"
#include "services/ads/IronSourceManager.h"

/// The add-on pair that shows the game's ads, through an `AdNetwork`.
namespace RozuVeviviv {

class IronSourceAddonData : public AddonData {
public:
    static void DeclareData(DataClass<IronSourceAddonData>& saved) {
        saved.Extends<AddonData>("IronSource Addon Data");
    }
};

class IronSourceAddonUserData : public RevenueAdsAddonUserData {
public:
    static void DeclareData(DataClass<IronSourceAddonUserData>& saved) {
        saved.Extends<RevenueAdsAddonUserData>("IronSource User");
    }
};

class IronSourceBackendAddon : public BackendAddon {
public:
    // Find looks up the front end by this name too. The front end's AddonName is its
    // configuration's class name without "RevenueAdsAddonConfig", so
    // IronSourceRevenueAdsAddonConfig gives "IronSource". Renaming that class would break the
    // match.
    static constexpr char ADDON_TOKEN[] = "IronSource";

    explicit IronSourceBackendAddon(std::shared_ptr<BackendAddonConfig> config);

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<IronSourceAddonData>(); }
    /// Absent unless initialised.
    Engine::Ref<IronSourceManager> GetIronSourceManager() const { return m_manager.get(); }

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

private:
    // The sole owner. The references handed out by GetIronSourceManager do not keep the manager
    // alive.
    std::unique_ptr<IronSourceManager> m_manager;
    Engine::Ref<Engine::SceneObject> m_eventsInstance;
};

class IronSourceBackendAddonConfig : public ConfigOf<IronSourceBackendAddon, BackendAddonConfig> {
public:
    std::string AndroidAppKey = "0";  ///< For every platform but Apple's.
    std::string iOSAppKey = "0";
    // Required: initialisation throws when it is unset.
    std::shared_ptr<Engine::Template> EventsTemplate;  ///< Carries the `AdNetwork`.
    bool UseDemographic = false;

    ENGINE_CLASS(IronSourceBackendAddonConfig, BackendAddonConfig, AndroidAppKey, iOSAppKey, EventsTemplate,
                 UseDemographic)
};

class IronSourceRevenueAdsAddon : public RevenueAdsAddon {
public:
    using RevenueAdsAddon::RevenueAdsAddon;

    /// The application's, or absent.
    static Engine::Ref<IronSourceRevenueAdsAddon> Find();

    /// A rewarded video is ready.
    bool CanShowVideo() const { return m_ironSourceManager && m_ironSourceManager->CanShowVideo(); }

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

    void FetchBannerAdImpl(BannerPlacement position, const std::string& token) override {
        Forward(&IronSourceManager::FetchBannerAd, position, token);
    }
    void ShowBannerAdImpl(BannerPlacement position, const std::string& token) override {
        Forward(&IronSourceManager::ShowBannerAd, position, token);
    }
    void HideBannerAdImpl(bool refresh, BannerPlacement position, const std::string& token) override {
        Forward(&IronSourceManager::HideBannerAd, refresh, position, token);
    }
    // The manager has no fetch for these: it learns from a network callback when a rewarded video
    // becomes available.
    void FetchIncentivizedAdImpl(const std::string&) override {}
    void ShowIncentivizedAdImpl(const std::string& token) override {
        Forward(&IronSourceManager::ShowIncentivizedAd, token);
    }
    // The token is dropped because loading takes none; it counts when the interstitial is shown.
    void FetchInterstitialAdImpl(const std::string&) override { Forward(&IronSourceManager::FetchInterstitialAd); }
    void ShowInterstitialAdImpl(const std::string& token) override {
        Forward(&IronSourceManager::ShowInterstitialAd, token);
    }
    void FetchVideoAdImpl(const std::string&) override {}
    void ShowVideoAdImpl(const std::string& token) override { Forward(&IronSourceManager::ShowVideoAd, token); }

private:
    // Takes a pointer to a manager method and its arguments, so
    // Forward(&IronSourceManager::ShowBannerAd, position, token) becomes a call of
    // ShowBannerAd(position, token) on the manager. The check matters because a request runs a
    // frame after it was made, when the front end may already have let go of the manager.
    template <class Operation, class... Arguments>
    void Forward(Operation operation, const Arguments&... arguments) {
        if (m_ironSourceManager)
            std::invoke(operation, *m_ironSourceManager, arguments...);
    }

    Engine::Ref<IronSourceManager> m_ironSourceManager;
};

class IronSourceRevenueAdsAddonConfig : public ConfigOf<IronSourceRevenueAdsAddon, RevenueAdsAddonConfig> {
public:
    ENGINE_CLASS(IronSourceRevenueAdsAddonConfig, RevenueAdsAddonConfig)
};

class IronSourceBackendAddonProxy : public BackendAddonProxy<IronSourceBackendAddon> {
public:
    ENGINE_CLASS(IronSourceBackendAddonProxy, StartWhenGameAppIsReady)
};

}  // namespace RozuVeviviv
