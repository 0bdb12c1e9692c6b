/*
 * Carries add-ons from registration through start to shutdown. A backend add-on enters itself
 * under the IBackendAddon interface, and a dependent one finds it there by name and shares its
 * user data.
 */
#include "core/addons/Addon.h"

#include "core/app/GameApp.h"
#include "core/util/Extensions.h"

namespace RozuVeviviv {

AddonConfig::OnAddonEventData::OnAddonEventData(Addon& owner) : m_owner(owner) {}

std::string AddonConfig::OnAddonEventData::PlatformName() const {
    return m_owner->GetAddonConfig().AddonName();
}

std::string AddonConfig::ClassNameWithout(std::string_view suffix) const {
    return StringExtensions::Without(GetClassName(), suffix);
}

// Without a running application the add-on is returned unregistered.
std::shared_ptr<Addon> AddonConfig::Registered(std::shared_ptr<Addon> addon) {
    if (const auto app = GameApp::ValidInstance())
        app->RegisterAddon(addon);
    return addon;
}

Engine::Task Addon::Initialize(GameApp& theApp) {
    // As part of this task, which the application runs, so that no frame is lost between the two.
    if (!IsInitialized())
        co_await InitializeImpl(theApp);
}

void Addon::Deinitialize() {
    if (!IsInitialized())
        return;
    // Runs while the add-on still counts as initialized.
    DeinitializedImpl();
    SetInitialized(false);
}

std::shared_ptr<AddonUserData> BackendAddon::GetAddonUserData() const {
    return CurrentAddonUserData<AddonUserData>(AddonName());
}

void BackendAddon::RegisterInterfaces(GameApp& theApp) {
    theApp.AddAddon(typeid(IBackendAddon), *this);
}

// Null until InitializeImpl has looked up the backend.
std::shared_ptr<AddonUserData> BackendDependantAddon::GetAddonUserData() const {
    return m_backend ? m_backend->GetAddonUserData() : nullptr;
}

Engine::Task BackendDependantAddon::InitializeImpl(GameApp& theApp) {
    co_await Engine::NextFrame{};
    m_backend = theApp.GetAddon<IBackendAddon>(GetAddonConfig().AddonName());
    // Copies the backend's state at this moment. If that is false, a later Initialize tries again.
    SetInitialized(m_backend->IsInitialized());
}

}  // namespace RozuVeviviv
