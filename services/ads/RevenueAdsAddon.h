#pragma once

#include "core/addons/Addon.h"
#include "core/addons/AddonData.h"
#include "core/util/Relay.h"
#include "engine/runtime/Component.h"

namespace RozuVeviviv {

enum class BannerPlacement { TOP, BOTTOM };

/// One ad network. A request is accepted or refused at once and reaches the network in the next frame; what comes of
/// it is told by the configuration's events. A token names the placement, and may be empty. "Incentivized" ads are
/// the videos that earn a reward.
class IRevenueAdsAddon : public virtual IAddon {
public:
    virtual void RequestFetchVideoAd(const std::string& token) = 0;
    virtual bool RequestShowVideoAd(const std::string& token) = 0;
    virtual void RequestFetchIncentivizedAd(const std::string& token) = 0;
    virtual bool RequestShowIncentivizedAd(const std::string& token) = 0;
    virtual void RequestFetchInterstitialAd(const std::string& token) = 0;
    virtual bool RequestShowInterstitialAd(const std::string& token) = 0;
    virtual bool IsShowingBanner() const = 0;
    virtual const std::string& CurrentBannerToken() const = 0;
    virtual void RequestFetchBannerAd(BannerPlacement position, const std::string& token) = 0;
    virtual void RequestShowBannerAd(BannerPlacement position, const std::string& token) = 0;
    virtual void RequestHideBannerAd(bool refresh, BannerPlacement position, const std::string& token) = 0;
};

/// The text is a tag from the network: an error, a placement, or nothing.
using RevenueAdsEvent = Engine::Event<const std::string&>;
using RevenueAdsBooleanEvent = Engine::Event<bool, const std::string&>;

/// The events that an ad configuration raises and a `RevenueAdsAddonProxy` repeats.
struct RevenueAdsEvents {
    RevenueAdsBooleanEvent OnBannerAdInDisplayEvent;
    RevenueAdsEvent OnBannerAdUserClickEvent;

    RevenueAdsBooleanEvent OnIncentivizedAdIsReadyEvent;
    RevenueAdsEvent OnIncentivizedAdNothing2ShowEvent;
    RevenueAdsBooleanEvent OnIncentivizedAdAudioMuteRequestEvent;
    RevenueAdsBooleanEvent OnIncentivizedAdInDisplayEvent;
    RevenueAdsEvent OnIncentivizedAdUserClickEvent;
    RevenueAdsBooleanEvent OnIncentivizedAdShouldGiveRewardEvent;

    RevenueAdsBooleanEvent OnInterstitialAdIsReadyEvent;
    RevenueAdsEvent OnInterstitialAdNothing2ShowEvent;
    RevenueAdsBooleanEvent OnInterstitialAdAudioMuteRequestEvent;
    RevenueAdsBooleanEvent OnInterstitialAdInDisplayEvent;
    RevenueAdsEvent OnInterstitialAdUserClickEvent;

    RevenueAdsBooleanEvent OnVideoAdIsReadyEvent;
    RevenueAdsEvent OnVideoAdNothing2ShowEvent;
    RevenueAdsBooleanEvent OnVideoAdAudioMuteRequestEvent;
    RevenueAdsBooleanEvent OnVideoAdInDisplayEvent;
    RevenueAdsEvent OnVideoAdUserClickEvent;

    ENGINE_RECORD(RevenueAdsEvents, OnBannerAdInDisplayEvent, OnBannerAdUserClickEvent, OnIncentivizedAdIsReadyEvent,
                  OnIncentivizedAdNothing2ShowEvent, OnIncentivizedAdAudioMuteRequestEvent,
                  OnIncentivizedAdInDisplayEvent, OnIncentivizedAdUserClickEvent, OnIncentivizedAdShouldGiveRewardEvent,
                  OnInterstitialAdIsReadyEvent, OnInterstitialAdNothing2ShowEvent,
                  OnInterstitialAdAudioMuteRequestEvent, OnInterstitialAdInDisplayEvent, OnInterstitialAdUserClickEvent,
                  OnVideoAdIsReadyEvent, OnVideoAdNothing2ShowEvent, OnVideoAdAudioMuteRequestEvent,
                  OnVideoAdInDisplayEvent, OnVideoAdUserClickEvent)
};

class RevenueAdsAddonConfig : public AddonConfig, public RevenueAdsEvents {
public:
    std::uint32_t InterestitialDelay = 300;  ///< Real seconds between permissions to show an interstitial.

    std::string AddonName() const override { return ClassNameWithout("RevenueAdsAddonConfig"); }
    int Ring() const override { return 3; }

    ENGINE_CLASS_WITH_EVENTS(RevenueAdsAddonConfig, AddonConfig, RevenueAdsEvents, InterestitialDelay)
};

/// The front end of one ad network. It rations interstitials: one is allowed at each multiple of the configured delay
/// since the game began or a rewarded video was shown. For a user who has paid, only such a video starts the count.
class RevenueAdsAddon : public BackendDependantAddon, public IRevenueAdsAddon {
public:
    explicit RevenueAdsAddon(std::shared_ptr<RevenueAdsAddonConfig> config)
        : BackendDependantAddon(std::move(config)) {}

    RevenueAdsAddonConfig& Config() const { return GetAddonConfig<RevenueAdsAddonConfig>(); }

    void RequestFetchVideoAd(const std::string& token) override;
    bool RequestShowVideoAd(const std::string& token) override;
    void RequestFetchIncentivizedAd(const std::string& token) override;
    bool RequestShowIncentivizedAd(const std::string& token) override;
    void RequestFetchInterstitialAd(const std::string& token) override;
    bool RequestShowInterstitialAd(const std::string& token) override;
    bool IsShowingBanner() const override { return m_isShowingBanner; }
    const std::string& CurrentBannerToken() const override { return m_currentBannerToken; }
    void RequestFetchBannerAd(BannerPlacement position, const std::string& token) override;
    void RequestShowBannerAd(BannerPlacement position, const std::string& token) override;
    void RequestHideBannerAd(bool refresh, BannerPlacement position, const std::string& token) override;

    bool IsInterestitialAllowed() const { return m_interestitialAllowed; }
    void ReStart_InterestitialAd_WakeUpTask();

    void RegisterInterfaces(GameApp& theApp) override;

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

    virtual void FetchBannerAdImpl(BannerPlacement position, const std::string& token) = 0;
    virtual void ShowBannerAdImpl(BannerPlacement position, const std::string& token) = 0;
    virtual void HideBannerAdImpl(bool refresh, BannerPlacement position, const std::string& token) = 0;
    virtual void FetchIncentivizedAdImpl(const std::string& token) = 0;
    virtual void ShowIncentivizedAdImpl(const std::string& token) = 0;
    virtual void FetchInterstitialAdImpl(const std::string& token) = 0;
    virtual void ShowInterstitialAdImpl(const std::string& token) = 0;
    virtual void FetchVideoAdImpl(const std::string& token) = 0;
    virtual void ShowVideoAdImpl(const std::string& token) = 0;

private:
    static Engine::TaskHandle StartTask(Engine::Task task);
    /// Makes the call in the next frame, unless that same request is still waiting.
    bool Defer(Engine::TaskHandle& request, std::function<void()> call);
    Engine::Task CallNextFrame(std::function<void()> call);
    void OnGameStarted();
    Engine::Task WakeUpTask();

    bool m_isShowingBanner = false;
    std::string m_currentBannerToken;
    Engine::TaskHandle m_requestFetchBannerAd;
    Engine::TaskHandle m_requestShowBannerAd;
    Engine::TaskHandle m_requestFetchIncentivizedAd;
    Engine::TaskHandle m_showIncentivizedAdInProgress;
    Engine::TaskHandle m_requestFetchInterstitialAd;
    Engine::TaskHandle m_showInterstitialAd;
    Engine::TaskHandle m_requestFetchVideoAd;
    Engine::TaskHandle m_requestShowVideoAd;
    bool m_interestitialAllowed = false;
    Engine::TaskHandle m_wakeupTask;
};

class RevenueAdsAddonUserData : public AddonUserData {
public:
    bool UserIsPayer = false;  ///< Not kept up: the purchase history is what decides.

    static void DeclareData(DataClass<RevenueAdsAddonUserData>& saved);

protected:
    RevenueAdsAddonUserData() = default;
};

/// Repeats the events of every ad add-on in a scene.
class RevenueAdsAddonProxy : public Engine::Component, public RevenueAdsEvents {
public:
    void HandleCreated() override;

    ENGINE_CLASS_WITH_EVENTS(RevenueAdsAddonProxy, Engine::Component, RevenueAdsEvents)
};

}  // namespace RozuVeviviv
