#pragma once

#include "services/ads/RevenueAdsAddon.h"
#include "ui/windows/WindowAction.h"

/// What a window can ask of every ad network as it comes to the foreground or goes to the background.
namespace RozuVeviviv {

/// Hides, fetches and shows, in that order. A banner that is up is not shown again in the same frame.
class Free2PlayBannerWindowAction : public WindowAction {
public:
    bool HideBanner = false;
    bool FetchBanner = false;
    bool ShowBanner = false;
    BannerPlacement BannerPosition = BannerPlacement::BOTTOM;
    std::string BannerToken;
    bool RefreshOnHide = false;

    void DoAction() override;

    ENGINE_CLASS(Free2PlayBannerWindowAction, WindowAction, HideBanner, FetchBanner, ShowBanner, BannerPosition,
                 BannerToken, RefreshOnHide)
};

class Free2PlayInterestitialWindowAction : public WindowAction {
public:
    bool FetchInterestitial = false;
    bool ShowInterestitial = false;
    std::string InterestitialToken;

    void DoAction() override;

    ENGINE_CLASS(Free2PlayInterestitialWindowAction, WindowAction, FetchInterestitial, ShowInterestitial,
                 InterestitialToken)
};

}  // namespace RozuVeviviv
