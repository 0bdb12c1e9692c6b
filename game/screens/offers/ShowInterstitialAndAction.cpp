/*
 * Puts an interstitial between a navigation button and its action. DoAction either acts at once or
 * requests the advertisement and leaves the action to a delayed task; both ways end in Act, which
 * calls the inputs' own click handlers.
 */
#include "game/screens/offers/ShowInterstitialAndAction.h"

#include "core/app/GameApp.h"
#include "services/ads/IronSourceAddons.h"

namespace QOR::ZEPHON::UI::Components {

using namespace RozuVeviviv;

// Both garage kinds share one placement; a kind without a placement gives an empty string.
std::string ShowInterstitialAndAction::Placement(InterstitialButton kind) {
    switch (kind) {
    case InterstitialButton::Customization:
        return "c03c_customization";
    case InterstitialButton::Upgrade:
        return "c03a_upgrade";
    case InterstitialButton::Rewards:
        return "b01c_free_roam_crates";
    case InterstitialButton::Zones:
        return "a03a_zones";
    case InterstitialButton::Garage:
    case InterstitialButton::GarageFromGame:
        return "c02_garage";
    default:
        return {};
    }
}

std::string ShowInterstitialAndAction::GetAdplacementKey() const {
    return input ? Placement(input->interstitialButton) : std::string();
}

std::string ShowInterstitialAndAction::GetAdplacementKeyNav() const {
    return backNav ? Placement(backNav->interstitialButton) : std::string();
}

void ShowInterstitialAndAction::DoAction() {
    const auto app = GameApp::ValidInstance();
    const auto backend = FindAddon<IronSourceBackendAddon>();
    const auto manager = backend ? backend->GetIronSourceManager() : nullptr;
    const auto ads =
        app ? app->TryGetAddon<IRevenueAdsAddon>(IronSourceBackendAddon::ADDON_TOKEN).As<IronSourceRevenueAdsAddon>()
            : nullptr;
    // If anything needed for an advertisement is missing, the navigation still happens, at once.
    if (!manager || !manager->IsInterstitialAvailable() || !ads || !ads->IsInterestitialAllowed())
        return Act();
    // The forward input decides the placement when it is set; backNav counts only without it.
    const std::string placement = input ? GetAdplacementKey() : GetAdplacementKeyNav();
    for (const auto& network : FindAddons<IRevenueAdsAddon>())
        network->RequestShowInterstitialAd(placement);
    StartTask(ActAfterAdvertisement());
}

Engine::Task ShowInterstitialAndAction::ActAfterAdvertisement() {
    // Real time, so a paused or slowed game clock does not hold the action back.
    co_await Engine::WaitRealSeconds(ActionDelay);
    // A button whose object has gone meanwhile does not act any more.
    if (GetSceneObject().IsActiveInHierarchy())
        Act();
}

void ShowInterstitialAndAction::Act() {
    if (input)
        input->OnClickEventHandle();
    if (backNav)
        backNav->OnClickEventHandle();
}

}  // namespace QOR::ZEPHON::UI::Components
