#pragma once

#include "core/addons/StartWhenGameAppIsReady.h"
#include "game/progression/challenges/Challenge.h"

namespace RozuVeviviv {

class ChallengesBackendAddonData : public AddonData {
public:
    static void DeclareData(DataClass<ChallengesBackendAddonData>& saved) {
        saved.Extends<AddonData>("Challenges Addon Data");
    }
};

/// Gives every game that begins, new or loaded, a fresh manager of the configured challenges.
class ChallengesBackendAddon : public BackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "Challenges";

    /// Null until a game has begun.
    std::shared_ptr<ChallengesManager> ChallengesMgr;

    explicit ChallengesBackendAddon(std::shared_ptr<BackendAddonConfig> config);

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<ChallengesBackendAddonData>(); }

    /// Listeners of the previous manager's events stay with it.
    void SetUpChallengesManager();

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

private:
    Engine::Ref<GameApp> m_theApp;
};

class ChallengesBackendAddonConfig : public ConfigOf<ChallengesBackendAddon, BackendAddonConfig> {
public:
    std::vector<std::shared_ptr<Challenge>> ChallengesList;

    ENGINE_CLASS(ChallengesBackendAddonConfig, BackendAddonConfig, ChallengesList)
};

class ChallengesBackendAddonProxy : public BackendAddonProxy<ChallengesBackendAddon> {
public:
    ENGINE_CLASS(ChallengesBackendAddonProxy, StartWhenGameAppIsReady)
};

/// The manager of the current game; null before one has begun.
std::shared_ptr<ChallengesManager> CurrentChallengesManager();

}  // namespace RozuVeviviv
