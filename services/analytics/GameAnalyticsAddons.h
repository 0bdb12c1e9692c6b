#pragma once

#include "services/analytics/AnalyticsAddon.h"

/// The add-on pair of the `IDimensionAnalyticsClient`. That service takes no events from the game: it is only told the
/// user property that was set last.
namespace RozuVeviviv {

/// The client starts by itself, so this only records that the back end got as far as asking.
class GameAnalyticsManager {
public:
    void Init() { m_isInitialized = true; }
    bool IsInitialized() const { return m_isInitialized; }

private:
    bool m_isInitialized = false;
};

class GameAnalyticsAddonData : public AddonData {
public:
    static void DeclareData(DataClass<GameAnalyticsAddonData>& saved) {
        saved.Extends<AddonData>("GameAnalytics Addon Data");
    }
};

class GameAnalyticsAddonUserData : public AnalyticsAddonUserData {
public:
    /// Makes "property=value" the service's one dimension.
    void SetUserProperty(const std::string& property, const AnalyticsValue& value) override;

    static void DeclareData(DataClass<GameAnalyticsAddonUserData>& saved) {
        saved.Extends<AnalyticsAddonUserData>("GameAnalytics USER");
    }
};

class GameAnalyticsBackendAddon : public BackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "GameAnalytics";

    explicit GameAnalyticsBackendAddon(std::shared_ptr<BackendAddonConfig> config);

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<GameAnalyticsAddonData>(); }
    /// Null unless initialised.
    const std::shared_ptr<GameAnalyticsManager>& GetGameAnalyticsManager() const { return m_manager; }

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override { m_manager = nullptr; }

private:
    std::shared_ptr<GameAnalyticsManager> m_manager;
};

class GameAnalyticsBackendAddonConfig : public ConfigOf<GameAnalyticsBackendAddon, BackendAddonConfig> {
public:
    ENGINE_CLASS(GameAnalyticsBackendAddonConfig, BackendAddonConfig)
};

class GameAnalyticsAnalyticsAddon : public AnalyticsAddon {
public:
    using AnalyticsAddon::AnalyticsAddon;

protected:
    void SendEventImpl(const std::string&) override {}
    void SendEventImpl(const std::string&, const AnalyticsParams&) override {}
    void SendRevenueEventImpl(const RevenueEvent&) override {}
};

class GameAnalyticsAnalyticsAddonConfig : public ConfigOf<GameAnalyticsAnalyticsAddon, AnalyticsAddonConfig> {
public:
    ENGINE_CLASS(GameAnalyticsAnalyticsAddonConfig, AnalyticsAddonConfig)
};

}  // namespace RozuVeviviv
