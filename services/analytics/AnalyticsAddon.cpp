#include "services/analytics/AnalyticsAddon.h"

#include "core/app/GameApp.h"

namespace RozuVeviviv {

void AnalyticsAddonUserData::DeclareData(DataClass<AnalyticsAddonUserData>& saved) {
    saved.Extends<AddonUserData>("Analytics USER", 0, 0);
    saved.Value("Total Sessions", &AnalyticsAddonUserData::TotalSessions);
}

void AnalyticsAddon::RegisterInterfaces(GameApp& theApp) {
    theApp.AddAddon(typeid(IAnalyticsAddon), *this);
}

Engine::Task AnalyticsAddon::InitializeImpl(GameApp& theApp) {
    co_await BackendDependantAddon::InitializeImpl(theApp);
    theApp.ListenForGameStart(this, &AnalyticsAddon::CountSession);
}

void AnalyticsAddon::DeinitializedImpl() {
    if (const auto app = GameApp::ValidInstance())
        app->StopListeningForGameStart(this);
    BackendDependantAddon::DeinitializedImpl();
}

// Each add-on counts into its own service's data, so that a start is one session for every service, however many
// of them the game has.
void AnalyticsAddon::CountSession() {
    if (const auto data = std::dynamic_pointer_cast<AnalyticsAddonUserData>(GetAddonUserData()))
        data->TotalSessions += 1;
}

}  // namespace RozuVeviviv
