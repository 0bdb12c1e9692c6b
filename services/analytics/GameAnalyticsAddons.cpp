/*
 * Flattens a user property into one text for the dimension client, and brings up the back end
 * whose manager merely records that it was started.
 */
#include "services/analytics/GameAnalyticsAddons.h"

#include "core/app/GameApp.h"
#include "services/analytics/AnalyticsClients.h"

namespace RozuVeviviv {
namespace {

// Exact overloads win over the generic one, so lists and dictionaries become a fixed word and
// their contents are not sent: a list under "tags" gives "tags=List".
struct DimensionText {
    std::string operator()(const AnalyticsList&) const { return "List"; }
    std::string operator()(const AnalyticsParams&) const { return "Dictionary"; }
    std::string operator()(const auto& scalar) const { return Engine::ToString(scalar); }
};

}  // namespace

void GameAnalyticsAddonUserData::SetUserProperty(const std::string& property, const AnalyticsValue& value) {
    if (const auto client = Engine::FindFirst<IDimensionAnalyticsClient>())
        client->SetCustomDimension01(Engine::Format("{0}={1}", property, std::visit(DimensionText{}, value.Get())));
}

GameAnalyticsBackendAddon::GameAnalyticsBackendAddon(std::shared_ptr<BackendAddonConfig> config)
    : BackendAddon(std::move(config)) {
    PlugableUserData::RegisterAddonUserData<GameAnalyticsAddonUserData>();
}

Engine::Task GameAnalyticsBackendAddon::InitializeImpl(GameApp&) {
    m_manager = std::make_shared<GameAnalyticsManager>();
    m_manager->Init();
    // The manager is in place before the flag is raised, so whoever sees the flag also finds the
    // manager.
    SetInitialized(true);
    co_await Engine::NextFrame{};
}

}  // namespace RozuVeviviv
