/*
 * Creates a new challenges manager at each game start and gives it to callers on request. The
 * constructor registers the per-user challenge data, initialization waits one frame before
 * subscribing to the app's game start, and shutdown drops that subscription and the manager.
 */
#include "game/progression/challenges/ChallengesBackendAddon.h"

#include "core/util/Waits.h"

namespace RozuVeviviv {

ChallengesBackendAddon::ChallengesBackendAddon(std::shared_ptr<BackendAddonConfig> config)
    : BackendAddon(std::move(config)) {
    PlugableUserData::RegisterAddonUserData<ChallengesAddonUserData>();
}

Engine::Task ChallengesBackendAddon::InitializeImpl(GameApp& theApp) {
    co_await Engine::NextFrame{};
    // The app is looked up again after the wait, since it may have gone in the meantime.
    if (const auto app = GameApp::ValidInstance()) {
        m_theApp = app;
        app->ListenForGameStart(this, &ChallengesBackendAddon::SetUpChallengesManager);
    }
    SetInitialized(true);
}

void ChallengesBackendAddon::DeinitializedImpl() {
    if (!GameApp::IsInstanceValid())
        return;
    if (m_theApp)
        m_theApp->StopListeningForGameStart(this);
    ChallengesMgr = nullptr;
}

void ChallengesBackendAddon::SetUpChallengesManager() {
    const auto& config = GetAddonConfig<ChallengesBackendAddonConfig>();
    // The manager receives the list's address, so the config must outlive it.
    ChallengesMgr = std::make_shared<ChallengesManager>(&config.ChallengesList);
}

std::shared_ptr<ChallengesManager> CurrentChallengesManager() {
    const auto addon = FindAddon<ChallengesBackendAddon>();
    return addon ? addon->ChallengesMgr : nullptr;
}

}  // namespace RozuVeviviv
