/*
 * Registers the classes of the online services and phone features, split by area into six helpers.
 * RegisterServiceClasses is the only entry point and passes the same registry to each in turn. The
 * helpers keep no state and only add types, so a new service class belongs in the helper of its
 * area, and a new helper must also be called at the end.
 */
#include "services/Register.h"

#include "engine/content/TypeRegistry.h"
#include "services/ads/AdWindowActions.h"
#include "services/ads/HeyzapAddons.h"
#include "services/ads/IronSourceAddons.h"
#include "services/analytics/AmplitudeAddons.h"
#include "services/analytics/GameAnalyticsAddons.h"
#include "services/downloads/DownloaderBackendAddon.h"
#include "services/downloads/WWWRequest.h"
#include "services/ios/ForceTouch.h"
#include "services/ios/ScreenRecording.h"
#include "services/purchases/PurchaseButton.h"
#include "services/streaming/WorldStreamerBackendAddon.h"

namespace RozuVeviviv {

namespace {

void RegisterAnalytics(Engine::TypeRegistry& types) {
    types.Add<AnalyticsAddonProxy>();
    // Each analytics service brings four classes: a back end configuration, an analytics
    // configuration, the add-on's data and its user data. The next call follows the same pattern.
    types.Add<AmplitudeBackendAddonConfig, AmplitudeAnalyticsAddonConfig, AmplitudeAddonData, AmplitudeAddonUserData>();
    types.Add<GameAnalyticsBackendAddonConfig, GameAnalyticsAnalyticsAddonConfig, GameAnalyticsAddonData,
              GameAnalyticsAddonUserData>();
}

void RegisterAds(Engine::TypeRegistry& types) {
    types.Add<RevenueAdsAddonProxy, Free2PlayBannerWindowAction, Free2PlayInterestitialWindowAction>();
    // The ad networks repeat the four-class pattern with a revenue ads configuration; IronSource
    // also has a proxy for its back end, which Heyzap has not.
    types.Add<IronSourceBackendAddonConfig, IronSourceRevenueAdsAddonConfig, IronSourceAddonData,
              IronSourceAddonUserData, IronSourceBackendAddonProxy>();
    types.Add<HeyzapBackendAddonConfig, HeyzapRevenueAdsAddonConfig, HeyzapAddonData, HeyzapAddonUserData>();
}

void RegisterPurchases(Engine::TypeRegistry& types) {
    types.Add<RevenueInAppBackendAddonConfig, RevenueInAppBackendAddonData, RevenueInAppAddonUserData,
              RevenueInAppBackendAddonProxy, BuyProductButton, RestorePurchasesButton>();
    // The catalogue does not bring its item classes along: each kind of product is listed by
    // itself, so a new kind needs its own entry here.
    types.Add<InAppPurchaseCatalog, HardCurrencyInAppPurchaseItem, SoftCurrencyInAppPurchaseItem,
              RemoveAdsInAppPurchaseItem>();
}

void RegisterStreaming(Engine::TypeRegistry& types) {
    types.Add<WorldStreamerBackendAddonConfig, WorldStreamerAddonData, WorldStreamerBackendAddonProxy,
              RunTimeStreamPosition>();
    types.Add<WorldStreamer, AreaStreamer, ItemStreamer, StreamedObject, RunTimeStreamerViewer>();
}

void RegisterDownloads(Engine::TypeRegistry& types) {
    // The full qualification matters: the short name would mean the proxy that RegisterStreaming
    // adds, which would then be added twice while this one was left out.
    types.Add<DownloaderBackendAddonConfig, DownloaderAddonData,
              OnLine::Downloader::Addons::Tools::WorldStreamerBackendAddonProxy>();
    types.Add<AudioDownloadHandle, BundleDownloadHandle, ByteDownloadHandle, TextDownloadHandle,
              Texture2DDownloadHandle, VideoDownloadHandle, WWWRequest>();
}

void RegisterPhoneFeatures(Engine::TypeRegistry& types) {
    // ForceTouch is a class of its own here and also the name of the scope that holds Window,
    // hence the long path for the latter.
    types.Add<ForceTouch, ForceTouchDemo, Platform::iOS::ForceTouch::Window>();
    types.Add<ScreenRecording::FullController, ScreenRecording::ShareOnlyController, ScreenRecording::Listener,
              ScreenRecording::Debuger>();
}

}  // namespace

void RegisterServiceClasses(Engine::TypeRegistry& types) {
    // The helpers share nothing but the registry, so none relies on what an earlier one has done.
    RegisterAnalytics(types);
    RegisterAds(types);
    RegisterPurchases(types);
    RegisterStreaming(types);
    RegisterDownloads(types);
    RegisterPhoneFeatures(types);
}

}  // namespace RozuVeviviv
