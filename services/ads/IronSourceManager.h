#pragma once

#include "services/ads/AdNetwork.h"

namespace RozuVeviviv {

/// Drives an `AdNetwork` for an ad add-on, and turns its callbacks into that add-on's events. It reuses a loaded banner
/// while position and token stay the same, and keeps interstitials from users who have paid.
/// Until `Init` it shows nothing.
class IronSourceManager : public Engine::Tracked {
public:
    IronSourceManager(std::string appKey, Engine::Ref<AdNetwork> network)
        : m_appKey(std::move(appKey)), m_network(std::move(network)) {}

    /// The network is initialised once. A later owner only takes over the events.
    void Init(RevenueAdsAddon& owner);
    void Terminate() { m_listener.reset(); }

    bool CanShowVideo() const { return m_isVideoRewardAvailable; }
    bool IsInterstitialAvailable() const { return m_isInterstitialAvailable; }
    static bool UserIsPayer();

    /// The network has no plain videos, so this reports that there is nothing to show.
    void ShowVideoAd(const std::string& token);
    void ShowIncentivizedAd(const std::string& token);
    void FetchInterstitialAd();
    void ShowInterstitialAd(const std::string& token);

    /// Banners always stand at the bottom: the position only tells one banner from another.
    void FetchBannerAd(BannerPlacement position, const std::string& token);
    void ShowBannerAd(BannerPlacement position, const std::string& token);
    void HideBannerAd(bool refresh, BannerPlacement position, const std::string& token);
    void DestroyBanner(BannerPlacement position, const std::string& token);

private:
    /// The owner of all our listeners, which go when it does.
    struct Listener : Engine::Tracked {};

    template <class... Args>
    void On(Engine::Event<Args...>& callback, auto handler) {
        callback.AddListener(&*m_listener, std::move(handler));
    }
    void ListenToBanners();
    void ListenToRewardedVideos();
    void ListenToInterstitials();
    RevenueAdsEvents& Events() const { return m_owner->Config(); }
    bool IsLastBanner(BannerPlacement position, const std::string& token) const;

    std::string m_appKey;
    Engine::Ref<AdNetwork> m_network;
    Engine::Ref<RevenueAdsAddon> m_owner;
    std::optional<Listener> m_listener;
    bool m_isInitialized = false;
    BannerPlacement m_lastPosition = BannerPlacement::TOP;
    std::string m_lastToken;
    bool m_bannerIsReady = false;
    bool m_bannerIsConsumed = false;  ///< The banner that is loaded or loading has been asked to show.
    bool m_isVideoRewardAvailable = false;
    bool m_isInterstitialAvailable = false;
};

}  // namespace RozuVeviviv
