/*
 * Tracks the state of banners, rewarded videos and interstitials, which network callbacks update
 * and the show and fetch calls read. Init subscribes to those callbacks; they set the ready flags
 * and raise the owner's events. Interstitials also depend on whether the user has paid, and
 * another is requested after one closes. Banners carry more state: the position and token last
 * recorded, whether a banner has loaded and whether it has been asked to show.
 */
#include "services/ads/IronSourceManager.h"

#include "core/util/Logger.h"
#include "services/purchases/RevenueInAppAddonUserData.h"

namespace RozuVeviviv {

void IronSourceManager::Init(RevenueAdsAddon& owner) {
    // Set before the early return, so a second Init redirects the events: Events looks them up
    // through m_owner at each raise.
    m_owner = owner;
    if (m_isInitialized)
        return;
    // On attaches its handlers to this object, so it must exist before the first ListenTo call.
    m_listener.emplace();
    m_network->Init(m_appKey, AdUnit::Banner);
    ListenToBanners();
    m_network->Init(m_appKey, AdUnit::RewardedVideo);
    ListenToRewardedVideos();
    m_network->Init(m_appKey, AdUnit::Interstitial);
    ListenToInterstitials();
    if (Logger::Current().IsDebugBuild)
        m_network->ValidateIntegration();
    m_isInitialized = true;
}

void IronSourceManager::ListenToBanners() {
    On(m_network->OnBannerLoaded, [this] { m_bannerIsReady = true; });
    // A failed load is told as a banner that is not in display, with the network's error as the
    // text.
    On(m_network->OnBannerLoadFailed,
       [this](const std::string& error) { Events().OnBannerAdInDisplayEvent.Raise(false, error); });
    On(m_network->OnBannerClicked, [this] { Events().OnBannerAdUserClickEvent.Raise(""); });
    On(m_network->OnBannerScreenPresented, [this] { Events().OnBannerAdInDisplayEvent.Raise(true, ""); });
    On(m_network->OnBannerScreenDismissed, [this] { Events().OnBannerAdInDisplayEvent.Raise(false, ""); });
}

void IronSourceManager::ListenToRewardedVideos() {
    On(m_network->OnRewardedVideoAvailabilityChanged, [this](bool available) {
        Events().OnIncentivizedAdIsReadyEvent.Raise(available, "");
        m_isVideoRewardAvailable = available;
    });
    On(m_network->OnRewardedVideoShowFailed,
       [this](const std::string& error) { Events().OnIncentivizedAdNothing2ShowEvent.Raise(error); });
    On(m_network->OnRewardedVideoOpened, [this] { Events().OnIncentivizedAdInDisplayEvent.Raise(true, ""); });
    On(m_network->OnRewardedVideoStarted, [this] {
        Events().OnIncentivizedAdAudioMuteRequestEvent.Raise(true, "");
        // The video that has started is spent. Requests are refused until the network reports
        // another or the close handler below asks it again.
        m_isVideoRewardAvailable = false;
    });
    On(m_network->OnRewardedVideoEnded, [this] { Events().OnIncentivizedAdAudioMuteRequestEvent.Raise(false, ""); });
    On(m_network->OnRewardedVideoRewarded,
       [this](const std::string& placement) { Events().OnIncentivizedAdShouldGiveRewardEvent.Raise(true, placement); });
    On(m_network->OnRewardedVideoClosed, [this] {
        Events().OnIncentivizedAdInDisplayEvent.Raise(false, "");
        m_isVideoRewardAvailable = m_network->IsRewardedVideoAvailable();
    });
}

void IronSourceManager::ListenToInterstitials() {
    On(m_network->OnInterstitialReady, [this] {
        Events().OnInterstitialAdIsReadyEvent.Raise(true, "");
        m_isInterstitialAvailable = true;
    });
    On(m_network->OnInterstitialLoadFailed,
       [this](const std::string& error) { Events().OnInterstitialAdIsReadyEvent.Raise(false, error); });
    On(m_network->OnInterstitialShowSucceeded, [this] {
        Events().OnInterstitialAdAudioMuteRequestEvent.Raise(true, "");
        Events().OnInterstitialAdInDisplayEvent.Raise(true, "");
    });
    On(m_network->OnInterstitialShowFailed,
       [this](const std::string& error) { Events().OnInterstitialAdNothing2ShowEvent.Raise(error); });
    On(m_network->OnInterstitialClicked, [this] { Events().OnInterstitialAdUserClickEvent.Raise(""); });
    On(m_network->OnInterstitialClosed, [this] {
        // The reverse of the order on showing: there the sound is muted before the display is
        // announced, here the display ends before the sound returns.
        Events().OnInterstitialAdInDisplayEvent.Raise(false, "");
        Events().OnInterstitialAdAudioMuteRequestEvent.Raise(false, "");
        // The interstitial is used up, so the flag falls before the next one is requested, and the
        // ready callback raises it again. For a user who has paid, the fetch does nothing.
        m_isInterstitialAvailable = false;
        FetchInterstitialAd();
    });
}

bool IronSourceManager::UserIsPayer() {
    // Asked anew at each fetch and show, so an interstitial loaded before a purchase is not shown
    // after it.
    return RevenueInAppAddonUserData::CurrentUserIsPayer();
}

void IronSourceManager::ShowVideoAd(const std::string& token) {
    if (m_isInitialized)
        Events().OnVideoAdNothing2ShowEvent.Raise(token);
}

void IronSourceManager::ShowIncentivizedAd(const std::string& token) {
    if (!m_isInitialized)
        return;
    if (m_isVideoRewardAvailable)
        m_network->ShowRewardedVideo(token);
    else
        Events().OnIncentivizedAdNothing2ShowEvent.Raise("Incentivized Ad not ready");
}

void IronSourceManager::FetchInterstitialAd() {
    if (m_isInitialized && !UserIsPayer())
        m_network->LoadInterstitial();
}

void IronSourceManager::ShowInterstitialAd(const std::string& token) {
    if (m_isInitialized && !UserIsPayer() && m_isInterstitialAvailable)
        m_network->ShowInterstitial(token);
}

bool IronSourceManager::IsLastBanner(BannerPlacement position, const std::string& token) const {
    return position == m_lastPosition && token == m_lastToken;
}

void IronSourceManager::FetchBannerAd(BannerPlacement position, const std::string& token) {
    // Loads nothing itself. It clears a banner that has been used, or a record made for another
    // position or token, and leaves the loading to the next ShowBannerAd.
    if ((m_bannerIsReady && m_bannerIsConsumed) || !IsLastBanner(position, token))
        DestroyBanner(position, token);
}

void IronSourceManager::ShowBannerAd(BannerPlacement position, const std::string& token) {
    if (!m_isInitialized)
        return;
    // For example, after FetchBannerAd(BOTTOM, "menu") the first show finds no banner ready and
    // loads one. Once that has loaded and been hidden without a refresh, a second show for the
    // same pair displays it again, while a show for "shop" destroys it and loads anew.
    if (m_bannerIsReady && !IsLastBanner(position, token))
        DestroyBanner(position, token);
    if (m_bannerIsReady)
        m_network->DisplayBanner();
    else
        m_network->LoadBanner(BannerSize::Smart, BannerPlacement::BOTTOM);
    m_bannerIsConsumed = true;
}

void IronSourceManager::HideBannerAd(bool refresh, BannerPlacement position, const std::string& token) {
    if (!m_isInitialized)
        return;
    m_network->HideBanner();
    // A banner that has not been asked to show is kept, since it is still fresh.
    if (refresh && m_bannerIsConsumed)
        DestroyBanner(position, token);
}

void IronSourceManager::DestroyBanner(BannerPlacement position, const std::string& token) {
    m_network->DestroyBanner();
    m_bannerIsReady = false;
    m_bannerIsConsumed = false;
    // These describe the banner to come, not the one just destroyed, so that IsLastBanner
    // recognises the next request for it.
    m_lastPosition = position;
    m_lastToken = token;
}

}  // namespace RozuVeviviv
