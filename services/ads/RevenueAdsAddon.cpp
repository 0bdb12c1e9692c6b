/*
 * Puts ad requests off to the next frame and rations interstitials. Most requests pass through
 * Defer, which starts a task that calls the subclass's Impl method one frame later and refuses a
 * repeat while that task waits. A separate endless task grants the right to show an interstitial
 * at fixed intervals, and an accepted show uses it up. The tasks run on the application, so
 * without one nothing is scheduled.
 */
#include "services/ads/RevenueAdsAddon.h"

#include "core/app/GameApp.h"
#include "core/util/Relay.h"
#include "core/util/Waits.h"
#include "services/purchases/RevenueInAppAddonUserData.h"

namespace RozuVeviviv {

void RevenueAdsAddon::RegisterInterfaces(GameApp& theApp) {
    // Registered under the interface type, so that callers can look up an ad add-on without
    // knowing which network it serves.
    theApp.AddAddon(typeid(IRevenueAdsAddon), *this);
}

Engine::Task RevenueAdsAddon::InitializeImpl(GameApp& theApp) {
    co_await BackendDependantAddon::InitializeImpl(theApp);
    theApp.ListenForGameStart(this, &RevenueAdsAddon::OnGameStarted);
}

void RevenueAdsAddon::DeinitializedImpl() {
    if (const auto app = GameApp::ValidInstance())
        app->StopListeningForGameStart(this);
    m_wakeupTask.Stop();
    BackendDependantAddon::DeinitializedImpl();
}

Engine::TaskHandle RevenueAdsAddon::StartTask(Engine::Task task) {
    const auto app = GameApp::ValidInstance();
    return app ? app->StartTask(std::move(task)) : Engine::TaskHandle{};
}

bool RevenueAdsAddon::Defer(Engine::TaskHandle& request, std::function<void()> call) {
    if (request.IsRunning())
        return false;
    request = StartTask(CallNextFrame(std::move(call)));
    // False when there was no application to run the task, since StartTask then returns an empty
    // handle.
    return request.IsRunning();
}

// Takes the call by value: the coroutine outlives its caller, so it needs a copy of its own to run
// later.
Engine::Task RevenueAdsAddon::CallNextFrame(std::function<void()> call) {
    co_await Engine::NextFrame{};
    call();
}

void RevenueAdsAddon::RequestFetchVideoAd(const std::string& token) {
    Defer(m_requestFetchVideoAd, [=, this] { FetchVideoAdImpl(token); });
}

bool RevenueAdsAddon::RequestShowVideoAd(const std::string& token) {
    return Defer(m_requestShowVideoAd, [=, this] { ShowVideoAdImpl(token); });
}

void RevenueAdsAddon::RequestFetchIncentivizedAd(const std::string& token) {
    Defer(m_requestFetchIncentivizedAd, [=, this] { FetchIncentivizedAdImpl(token); });
}

bool RevenueAdsAddon::RequestShowIncentivizedAd(const std::string& token) {
    if (!Defer(m_showIncentivizedAdInProgress, [=, this] { ShowIncentivizedAdImpl(token); }))
        return false;
    // Takes back a permission already granted and starts a full wait, so an interstitial does not
    // follow closely on a rewarded video.
    ReStart_InterestitialAd_WakeUpTask();
    return true;
}

void RevenueAdsAddon::RequestFetchInterstitialAd(const std::string& token) {
    Defer(m_requestFetchInterstitialAd, [=, this] { FetchInterstitialAdImpl(token); });
}

bool RevenueAdsAddon::RequestShowInterstitialAd(const std::string& token) {
    // The permission is tested first, so a refusal starts no task. It is spent below only once the
    // call has been scheduled.
    if (!m_interestitialAllowed || !Defer(m_showInterstitialAd, [=, this] { ShowInterstitialAdImpl(token); }))
        return false;
    m_interestitialAllowed = false;
    return true;
}

void RevenueAdsAddon::RequestFetchBannerAd(BannerPlacement position, const std::string& token) {
    Defer(m_requestFetchBannerAd, [=, this] { FetchBannerAdImpl(position, token); });
}

void RevenueAdsAddon::RequestShowBannerAd(BannerPlacement position, const std::string& token) {
    if (m_isShowingBanner)
        return;
    Defer(m_requestShowBannerAd, [=, this] {
        ShowBannerAdImpl(position, token);
        // Set when the call runs, not when it is requested. Until then the handle given to Defer
        // blocks repeats, so two requests in one frame show one banner.
        m_isShowingBanner = true;
        m_currentBannerToken = token;
    });
}

void RevenueAdsAddon::RequestHideBannerAd(bool refresh, BannerPlacement position, const std::string& token) {
    // No handle is kept, so a hide request goes ahead even while another is waiting.
    StartTask(CallNextFrame([=, this] {
        HideBannerAdImpl(refresh, position, token);
        m_isShowingBanner = false;
        m_currentBannerToken.clear();
    }));
}

void RevenueAdsAddon::OnGameStarted() {
    if (!m_wakeupTask.IsRunning() && !RevenueInAppAddonUserData::CurrentUserIsPayer())
        ReStart_InterestitialAd_WakeUpTask();
}

void RevenueAdsAddon::ReStart_InterestitialAd_WakeUpTask() {
    // The old loop must end first, or both would grant permissions, each on its own schedule.
    m_wakeupTask.Stop();
    m_interestitialAllowed = false;
    m_wakeupTask = StartTask(WakeUpTask());
}

Engine::Task RevenueAdsAddon::WakeUpTask() {
    // With a delay of 300, permission comes 300, 600 and 900 seconds after the start. It is a
    // flag, not a count: left unused at 300, it is still a single permission at 600. If it is used
    // at 450, the next comes at 600, only 150 seconds later. The delay is read once, so a changed
    // setting takes effect at the next restart.
    const double delay = Config().InterestitialDelay;
    while (true) {
        co_await Wait4SecondsRealtime{delay};
        m_interestitialAllowed = true;
    }
}

void RevenueAdsAddonUserData::DeclareData(DataClass<RevenueAdsAddonUserData>& saved) {
    saved.Extends<AddonUserData>("RevenueAds User", 0, 0);
    saved.Value("User is Payer", &RevenueAdsAddonUserData::UserIsPayer).ReadOnly();
}

void RevenueAdsAddonProxy::HandleCreated() {
    // Connects the add-ons found at this moment; one registered later is not reached by this pass.
    for (const auto& entry : FindAddons<IRevenueAdsAddon>())
        if (const auto addon = entry.As<RevenueAdsAddon>())
            RelayAll<RevenueAdsEvents>(addon->Config(), *this);
}

}  // namespace RozuVeviviv
