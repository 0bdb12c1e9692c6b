/*
 * Plays the part of an ad network with objects of its own scene. Loads and refusals are answered
 * through `Later`, and `Obstacle` gives the reason for a failed load. A full-screen ad runs as a
 * task: it sets `m_onScreen`, which keeps another from being shown, and `CountDown` clears it
 * before the closing events are raised, so their handlers find the screen free.
 */
#include "standins/ads/TestAdNetwork.h"

#include "engine/platform/Format.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "standins/Remote.h"

namespace Standins {

using namespace RozuVeviviv;

void TestAdNetwork::Init(const std::string& appKey, AdUnit unit) {
    m_appKey = appKey;
    // Units add up over several calls, while the key of the last call counts for all of them.
    m_startedUnits.insert(unit);
}

void TestAdNetwork::ValidateIntegration() {
    if (m_appKey.empty())
        Engine::Log::Warning("the ad network has no app key");
}

// Empty means that nothing is in the way; otherwise it is the first reason met, in this order.
std::string TestAdNetwork::Obstacle(AdUnit unit) const {
    if (m_appKey.empty() || !m_startedUnits.contains(unit))
        return "Not initialised";
    if (!IsOnline())
        return "No internet connection";
    return hasAds ? "" : "No ads to show";
}

void TestAdNetwork::LoadBanner(BannerSize, BannerPlacement) {
    m_bannerIsWanted = true;
    // Drops a load that is still waiting, so that only the newest one answers.
    m_bannerLoad.Stop();
    m_bannerLoad = Later(*this, [this] {
        if (const std::string obstacle = Obstacle(AdUnit::Banner); !obstacle.empty())
            return OnBannerLoadFailed.Raise(obstacle);
        OnBannerLoaded.Raise();
        // The wish is read when the answer comes, not when the load was asked for, so a change in
        // between counts.
        SetBanner(true, m_bannerIsWanted);
    });
}

void TestAdNetwork::DestroyBanner() {
    // A load still under way would otherwise bring the banner back.
    m_bannerLoad.Stop();
    SetBanner(false, false);
}

void TestAdNetwork::SetBanner(bool isLoaded, bool isWanted) {
    m_hasBanner = isLoaded;
    m_bannerIsWanted = isWanted;
    const bool isShown = isLoaded && isWanted;
    // Events are raised only when the visible state changes: a banner that is loaded but not
    // wanted stays hidden and raises none.
    if (banner->IsActiveSelf() == isShown)
        return;
    banner->SetActive(isShown);
    Later(*this, [this, isShown] { (isShown ? OnBannerScreenPresented : OnBannerScreenDismissed).Raise(); });
}

bool TestAdNetwork::IsRewardedVideoAvailable() const {
    return !m_onScreen && Obstacle(AdUnit::RewardedVideo).empty();
}

void TestAdNetwork::HandleUpdate() {
    const bool isAvailable = IsRewardedVideoAvailable();
    // `exchange` returns the state of the frame before, so the event comes once for each change. A
    // video or interstitial on the screen counts as a change to unavailable.
    if (std::exchange(m_announcedAvailability, isAvailable) != isAvailable)
        OnRewardedVideoAvailabilityChanged.Raise(isAvailable);
}

void TestAdNetwork::ShowRewardedVideo(const std::string& placement) {
    if (IsRewardedVideoAvailable())
        StartTask(PlayVideo(placement.empty() ? "Default" : placement));
    else
        Later(*this, [this] { OnRewardedVideoShowFailed.Raise("No video is available"); });
}

void TestAdNetwork::LoadInterstitial() {
    Later(*this, [this] {
        // Checked when the answer comes, so a connection lost during the wait makes the load fail.
        if (const std::string obstacle = Obstacle(AdUnit::Interstitial); !obstacle.empty())
            return OnInterstitialLoadFailed.Raise(obstacle);
        m_hasInterstitial = true;
        OnInterstitialReady.Raise();
    });
}

void TestAdNetwork::ShowInterstitial(const std::string&) {
    if (m_hasInterstitial && !m_onScreen && IsOnline())
        StartTask(PlayInterstitial());
    else
        Later(*this, [this] { OnInterstitialShowFailed.Raise("No interstitial can be shown"); });
}

void TestAdNetwork::ClickFullScreen() {
    if (m_onScreen == AdUnit::Interstitial)
        OnInterstitialClicked.Raise();
}

// The placement is a copy, because the task outlives the caller's string.
Engine::Task TestAdNetwork::PlayVideo(std::string placement) {
    m_onScreen = AdUnit::RewardedVideo;
    co_await Engine::NextFrame{};
    OnRewardedVideoOpened.Raise();
    OnRewardedVideoStarted.Raise();
    co_await CountDown(videoSeconds, "Your reward comes in {0}");
    OnRewardedVideoEnded.Raise();
    // Closing early forfeits the reward, but the ended and closed events still come. The reward is
    // raised before the closed event.
    if (!m_closeWasTapped)
        OnRewardedVideoRewarded.Raise(placement);
    OnRewardedVideoClosed.Raise();
}

Engine::Task TestAdNetwork::PlayInterstitial() {
    m_onScreen = AdUnit::Interstitial;
    // Used up by being shown; the next one has to be loaded first.
    m_hasInterstitial = false;
    co_await Engine::NextFrame{};
    OnInterstitialOpened.Raise();
    OnInterstitialShowSucceeded.Raise();
    co_await CountDown(interstitialSeconds, "Back to the game in {0}");
    OnInterstitialClosed.Raise();
}

// `format` is only a view, so its text must outlast the wait; both callers pass literals.
Engine::Task TestAdNetwork::CountDown(float seconds, std::string_view format) {
    // Without this, a tap that closed the last ad would end this one at once.
    m_closeWasTapped = false;
    fullScreen->SetActive(true);
    // Unscaled time lets the ad run on while the game's time is stopped. With 5 seconds in all and
    // 3.2 left, the label shows 4 and the bar stands at 0.36. At zero seconds the body is never
    // entered, so nothing is divided by zero.
    for (float left = seconds; left > 0.f && !m_closeWasTapped; left -= Engine::Time::UnscaledDeltaTime()) {
        countdownLabel->text = Engine::Format(format, std::ceil(left));
        progressBar->SetValue(1.f - left / seconds);
        co_await Engine::NextFrame{};
    }
    fullScreen->SetActive(false);
    m_onScreen.reset();
}

}  // namespace Standins
