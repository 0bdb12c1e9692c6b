#pragma once

#include "services/ads/RevenueAdsAddon.h"

namespace RozuVeviviv {

enum class AdUnit { Banner, RewardedVideo, Interstitial };
enum class BannerSize { Standard, Smart };

/// What the game needs of an ad network's library. It is a component of the back end's `EventsTemplate`, and answers
/// through its events, on the main thread and never from within a call. An empty placement means the default one.
class AdNetwork : public Engine::Component {
public:
    using ErrorEvent = Engine::Event<const std::string&>;

    Engine::Event<> OnBannerLoaded;
    ErrorEvent OnBannerLoadFailed;
    Engine::Event<> OnBannerClicked;
    Engine::Event<> OnBannerScreenPresented;
    Engine::Event<> OnBannerScreenDismissed;

    Engine::Event<bool> OnRewardedVideoAvailabilityChanged;
    ErrorEvent OnRewardedVideoShowFailed;
    Engine::Event<> OnRewardedVideoOpened;
    Engine::Event<> OnRewardedVideoStarted;
    Engine::Event<> OnRewardedVideoEnded;
    Engine::Event<const std::string&> OnRewardedVideoRewarded;  ///< With the placement.
    Engine::Event<> OnRewardedVideoClosed;

    Engine::Event<> OnInterstitialReady;
    ErrorEvent OnInterstitialLoadFailed;
    Engine::Event<> OnInterstitialOpened;
    Engine::Event<> OnInterstitialShowSucceeded;
    ErrorEvent OnInterstitialShowFailed;
    Engine::Event<> OnInterstitialClicked;
    Engine::Event<> OnInterstitialClosed;

    virtual void Init(const std::string& appKey, AdUnit unit) = 0;
    /// Tells the console whether the network is set up properly.
    virtual void ValidateIntegration() = 0;

    /// The banner appears as soon as it has loaded.
    virtual void LoadBanner(BannerSize size, BannerPlacement position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    /// Rewarded videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    ENGINE_CLASS(AdNetwork, Engine::Component)
};

}  // namespace RozuVeviviv
