/*
 * Keeps a back end and a front end whose network calls are all empty, so the shared request logic
 * of the base class runs without an ad coming up. The back end registers its user data type when
 * it is built, reports itself initialised at once and holds no network object. The front end
 * inherits the request handling unchanged: a deferred request ends in one of the empty bodies
 * below, and none of them raises an event.
 */
#pragma once

#include "core/users/UserData.h"
#include "services/ads/RevenueAdsAddon.h"

/// An add-on pair that accepts every request for an ad and shows none. Saves may hold its data.
namespace RozuVeviviv {

class HeyzapAddonData : public AddonData {
public:
    static void DeclareData(DataClass<HeyzapAddonData>& saved) { saved.Extends<AddonData>("Heyzap Addon Data"); }
};

class HeyzapAddonUserData : public RevenueAdsAddonUserData {
public:
    std::string EducationLevel;
    std::string Gender;
    std::string MaritalStatus;

    // The text labels, not the C++ names, go into the declaration of the saved data, so change one
    // only with existing saves in mind.
    static void DeclareData(DataClass<HeyzapAddonUserData>& saved) {
        saved.Extends<RevenueAdsAddonUserData>("Heyzap User");
        saved.Value("Heyzap EducationLevel", &HeyzapAddonUserData::EducationLevel);
        saved.Value("Heyzap Gender", &HeyzapAddonUserData::Gender, "Unknown");
        saved.Value("Heyzap MaritalStatus", &HeyzapAddonUserData::MaritalStatus, "en_US");
    }
};

class HeyzapBackendAddon : public BackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "Heyzap";

    explicit HeyzapBackendAddon(std::shared_ptr<BackendAddonConfig> config) : BackendAddon(std::move(config)) {
        PlugableUserData::RegisterAddonUserData<HeyzapAddonUserData>();
    }

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<HeyzapAddonData>(); }

protected:
    Engine::Task InitializeImpl(GameApp&) override {
        SetInitialized(true);
        // There is nothing to wait for, but this statement makes the function a coroutine, which
        // is how it produces its Task.
        co_return;
    }
    void DeinitializedImpl() override {}
};

class HeyzapBackendAddonConfig : public ConfigOf<HeyzapBackendAddon, BackendAddonConfig> {
public:
    std::string PublisherId = "0";
    bool UseDemographic = false;

    ENGINE_CLASS(HeyzapBackendAddonConfig, BackendAddonConfig, PublisherId, UseDemographic)
};

// The base class still keeps its state around the empty calls. After an accepted request to show a
// banner, IsShowingBanner turns true in the next frame, and an accepted rewarded video request
// restarts the wait for interstitials.
class HeyzapRevenueAdsAddon : public RevenueAdsAddon {
public:
    using RevenueAdsAddon::RevenueAdsAddon;

protected:
    void FetchBannerAdImpl(BannerPlacement, const std::string&) override {}
    void ShowBannerAdImpl(BannerPlacement, const std::string&) override {}
    void HideBannerAdImpl(bool, BannerPlacement, const std::string&) override {}
    void FetchIncentivizedAdImpl(const std::string&) override {}
    void ShowIncentivizedAdImpl(const std::string&) override {}
    void FetchInterstitialAdImpl(const std::string&) override {}
    void ShowInterstitialAdImpl(const std::string&) override {}
    void FetchVideoAdImpl(const std::string&) override {}
    void ShowVideoAdImpl(const std::string&) override {}
};

class HeyzapRevenueAdsAddonConfig : public ConfigOf<HeyzapRevenueAdsAddon, RevenueAdsAddonConfig> {
public:
    ENGINE_CLASS(HeyzapRevenueAdsAddonConfig, RevenueAdsAddonConfig)
};

}  // namespace RozuVeviviv
