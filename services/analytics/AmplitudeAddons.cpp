/*
 * Sends analytics events, revenue and user properties to whichever IEventAnalyticsClient the
 * engine finds. The back end creates the manager and initialises the client through it; the
 * analytics add-on takes that manager once its base class is initialised and passes its events on.
 * The add-on also marks the application's start twice, once when it is initialised itself and once
 * when a game has first been created or loaded. Where no client or manager is present, events are
 * dropped without an error.
 */
#include "services/analytics/AmplitudeAddons.h"

#include "core/app/GameApp.h"
#include "services/analytics/AnalyticsAction.h"

namespace RozuVeviviv {
namespace {

// Looked up at each use and not kept, so a client that appears or goes away during the run is
// noticed by the next call.
Engine::Ref<IEventAnalyticsClient> FindClient() {
    return Engine::FindFirst<IEventAnalyticsClient>();
}

}  // namespace

void AmplitudeManager::Init(const std::string& apiKey, bool enableLog) {
    const auto client = FindClient();
    // The exchange comes first, so the first call alone can initialise the client, whatever its
    // outcome. Later calls return here.
    if (std::exchange(m_isInitializing, true) || apiKey.empty() || !client)
        return;
    client->SetLogging(enableLog);
    client->Init(apiKey);
    m_isInitialized = true;
}

void AmplitudeManager::SendEvent(const std::string& eventName) const {
    if (const auto client = FindClient())
        client->LogEvent(eventName);
}

void AmplitudeManager::SendEvent(const std::string& eventName, const AnalyticsParams& params) const {
    if (const auto client = FindClient())
        client->LogEvent(eventName, params);
}

void AmplitudeManager::SendRevenueEvent(const RevenueEvent& revenue) const {
    const auto client = FindClient();
    if (!client)
        return;
    const auto& [productId, quantity, price, receipt, details] = revenue;
    // The receipt decides first: without one, product, quantity and price are sent and the details
    // are not looked at. A receipt adds its token and signature, and details on top of it add the
    // revenue type and parameters.
    if (!receipt)
        client->LogRevenue(productId, quantity, price);
    else if (!details)
        client->LogRevenue(productId, quantity, price, receipt->purchaseToken, receipt->signature);
    else
        client->LogRevenue(productId, quantity, price, receipt->purchaseToken, receipt->signature, details->revenueType,
                           details->params);
}

void AmplitudeAddonUserData::SetUserProperty(const std::string& property, const AnalyticsValue& value) {
    if (const auto client = FindClient())
        client->SetUserProperty(property, value);
}

AmplitudeBackendAddon::AmplitudeBackendAddon(std::shared_ptr<BackendAddonConfig> config)
    : BackendAddon(std::move(config)) {
    PlugableUserData::RegisterAddonUserData<AmplitudeAddonUserData>();
}

Engine::Task AmplitudeBackendAddon::InitializeImpl(GameApp&) {
    const auto& config = GetAddonConfig<AmplitudeBackendAddonConfig>();
    m_manager = std::make_shared<AmplitudeManager>();
    m_manager->Init(config.ApiKey, config.EnableLog);
    // Reached even if Init returned early over an empty key or an absent client, so neither of
    // them stops the start-up.
    SetInitialized(true);
    co_await Engine::NextFrame{};
}

Engine::Task AmplitudeAnalyticsAddon::InitializeImpl(GameApp& theApp) {
    co_await AnalyticsAddon::InitializeImpl(theApp);
    // Must precede the action below, since SendEventImpl drops whatever arrives while there is no
    // manager.
    m_amplitudeManager = m_backend.As<AmplitudeBackendAddon>()->GetAmplitudeManager();
    StartAppAnalyticsAction(false).Send();
    theApp.OnGameNewEvent.AddListener(this, &AmplitudeAnalyticsAddon::OnStartUpFinished);
    theApp.OnGameLoadedEvent.AddListener(this, &AmplitudeAnalyticsAddon::OnStartUpFinished);
}

void AmplitudeAnalyticsAddon::DeinitializedImpl() {
    m_amplitudeManager = nullptr;
    AnalyticsAddon::DeinitializedImpl();
}

// Both events lead here, and the first to come removes both listeners, so the finished start is
// reported once. If a saved game is loaded and a new one begun later, the second event sends
// nothing.
void AmplitudeAnalyticsAddon::OnStartUpFinished() {
    const auto app = GameApp::Instance();
    app->OnGameNewEvent.RemoveListener(this, &AmplitudeAnalyticsAddon::OnStartUpFinished);
    app->OnGameLoadedEvent.RemoveListener(this, &AmplitudeAnalyticsAddon::OnStartUpFinished);
    StartAppAnalyticsAction(true).Send();
}

void AmplitudeAnalyticsAddon::SendEventImpl(const std::string& eventName) {
    if (m_amplitudeManager)
        m_amplitudeManager->SendEvent(eventName);
}

void AmplitudeAnalyticsAddon::SendEventImpl(const std::string& eventName, const AnalyticsParams& params) {
    if (m_amplitudeManager)
        m_amplitudeManager->SendEvent(eventName, params);
}

void AmplitudeAnalyticsAddon::SendRevenueEventImpl(const RevenueEvent& revenue) {
    if (m_amplitudeManager)
        m_amplitudeManager->SendRevenueEvent(revenue);
}

}  // namespace RozuVeviviv
