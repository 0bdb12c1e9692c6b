#pragma once

#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/runtime/SceneObject.h"
#include "services/ads/AdNetwork.h"

#include <set>

namespace Standins {

/// Stands in for an ad network. A video or an interstitial is a labelled screen with a countdown, which closes by
/// itself or by its button; only a video that has run to its end is rewarded. Without a network it has no ads.
class TestAdNetwork : public RozuVeviviv::AdNetwork {
public:
    float videoSeconds = 5.f;
    float interstitialSeconds = 3.f;
    bool hasAds = true;  ///< Off, it is like a network that has found no advertiser.
    Engine::Ref<Engine::SceneObject> fullScreen;
    Engine::Ref<Engine::Text> countdownLabel;
    Engine::Ref<Engine::Slider> progressBar;
    Engine::Ref<Engine::SceneObject> banner;

    void Init(const std::string& appKey, RozuVeviviv::AdUnit unit) override;
    void ValidateIntegration() override;
    void LoadBanner(RozuVeviviv::BannerSize size, RozuVeviviv::BannerPlacement position) override;
    void DisplayBanner() override { SetBanner(m_hasBanner, true); }
    void HideBanner() override { SetBanner(m_hasBanner, false); }
    void DestroyBanner() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;

    /// The buttons of the screen and of the banner.
    void Close() { m_closeWasTapped = true; }
    void ClickFullScreen();
    void ClickBanner() { OnBannerClicked.Raise(); }

    /// The key that the network was started with, by which a real one knows the game.
    const std::string& AppKey() const { return m_appKey; }

    void HandleUpdate() override;

    ENGINE_CLASS(TestAdNetwork, AdNetwork, videoSeconds, interstitialSeconds, hasAds, fullScreen, countdownLabel,
                 progressBar, banner, Close, ClickFullScreen, ClickBanner)

private:
    /// Why there is no ad of that kind to be had; empty when there is one.
    std::string Obstacle(RozuVeviviv::AdUnit unit) const;
    void SetBanner(bool isLoaded, bool isWanted);
    Engine::Task PlayVideo(std::string placement);
    Engine::Task PlayInterstitial();
    Engine::Task CountDown(float seconds, std::string_view format);

    std::string m_appKey;
    std::set<RozuVeviviv::AdUnit> m_startedUnits;
    std::optional<RozuVeviviv::AdUnit> m_onScreen;
    bool m_closeWasTapped = false;
    bool m_announcedAvailability = false;
    bool m_hasInterstitial = false;
    bool m_hasBanner = false;
    bool m_bannerIsWanted = false;
    Engine::TaskHandle m_bannerLoad;
};

}  // namespace Standins
