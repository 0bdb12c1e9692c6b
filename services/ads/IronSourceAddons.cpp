/*
 * Starts and stops the ad back end and ties the front end to it. The back end creates the scene
 * object that carries the AdNetwork and the manager that drives it; the front end then borrows
 * that manager and makes itself the receiver of its events. The back end has to be initialised
 * first, or the front end finds no manager and its forwarded calls do nothing.
 */
#include "services/ads/IronSourceAddons.h"

#include "engine/platform/Device.h"

namespace RozuVeviviv {

IronSourceBackendAddon::IronSourceBackendAddon(std::shared_ptr<BackendAddonConfig> config)
    : BackendAddon(std::move(config)) {
    PlugableUserData::RegisterAddonUserData<IronSourceAddonUserData>();
}

Engine::Task IronSourceBackendAddon::InitializeImpl(GameApp&) {
    const auto& config = GetAddonConfig<IronSourceBackendAddonConfig>();
    // Checked before anything is created, so this failure leaves no scene object behind.
    if (!config.EventsTemplate)
        throw InvalidProgramException("The ad back end has no EventsTemplate");
    m_eventsInstance = config.EventsTemplate->Instantiate();
    m_eventsInstance->KeepAcrossScenes();
    const std::string& appKey = Engine::Service<Engine::Device>().IsApple() ? config.iOSAppKey : config.AndroidAppKey;
    m_manager = std::make_unique<IronSourceManager>(appKey, m_eventsInstance->GetComponent<AdNetwork>());
    SetInitialized(true);
    co_return;
}

void IronSourceBackendAddon::DeinitializedImpl() {
    // The manager refers to the AdNetwork on the scene object, so it goes first.
    m_manager = nullptr;
    Engine::Destroy(m_eventsInstance);
}

Engine::Ref<IronSourceRevenueAdsAddon> IronSourceRevenueAdsAddon::Find() {
    const auto app = GameApp::ValidInstance();
    return app ? app->TryGetAddon<IRevenueAdsAddon>(IronSourceBackendAddon::ADDON_TOKEN).As<IronSourceRevenueAdsAddon>()
               : nullptr;
}

Engine::Task IronSourceRevenueAdsAddon::InitializeImpl(GameApp& theApp) {
    co_await RevenueAdsAddon::InitializeImpl(theApp);
    if (const auto backend = m_backend.As<IronSourceBackendAddon>())
        m_ironSourceManager = backend->GetIronSourceManager();
    if (m_ironSourceManager)
        m_ironSourceManager->Init(*this);
}

void IronSourceRevenueAdsAddon::DeinitializedImpl() {
    // Drops the listeners before the link is cut and the base class shuts down, so that network
    // callbacks no longer raise events on a front end that is closing.
    Forward(&IronSourceManager::Terminate);
    m_ironSourceManager = nullptr;
    RevenueAdsAddon::DeinitializedImpl();
}

}  // namespace RozuVeviviv
