/*
 * Passes the flags set on a window action to the revenue ads add-ons that are found, as requests
 * with the action's token. With no add-on found, nothing happens.
 */
#include "services/ads/AdWindowActions.h"

#include "core/app/GameApp.h"

namespace RozuVeviviv {

void Free2PlayBannerWindowAction::DoAction() {
    for (const auto& addon : FindAddons<IRevenueAdsAddon>()) {
        // The flags are independent. With all three set, the order is hide, fetch, show; hiding
        // last would ask for the new banner to go again.
        if (HideBanner)
            addon->RequestHideBannerAd(RefreshOnHide, BannerPosition, BannerToken);
        if (FetchBanner)
            addon->RequestFetchBannerAd(BannerPosition, BannerToken);
        if (ShowBanner)
            addon->RequestShowBannerAd(BannerPosition, BannerToken);
    }
}

void Free2PlayInterestitialWindowAction::DoAction() {
    for (const auto& addon : FindAddons<IRevenueAdsAddon>()) {
        if (FetchInterestitial)
            addon->RequestFetchInterstitialAd(InterestitialToken);
        if (ShowInterestitial)
            addon->RequestShowInterstitialAd(InterestitialToken);
    }
}

}  // namespace RozuVeviviv
