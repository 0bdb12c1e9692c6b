/*
 * Splits one service into a back end, which owns an `AmplitudeManager`, and a front end, which
 * implements the send hooks behind the final methods of `AnalyticsAddon`. The back end takes its
 * settings from `AmplitudeBackendAddonConfig`; its manager pointer is null again once
 * `DeinitializedImpl` has run, so callers of `GetAmplitudeManager` must check it. Sessions are
 * counted in the shared base class.
 */
#pragma once

#include "services/analytics/AnalyticsAddon.h"
#include "services/analytics/AnalyticsClients.h"

/// The add-on pair that passes every event, sale and user property to an `IEventAnalyticsClient`.
namespace RozuVeviviv {

class AmplitudeManager {
public:
    /// Runs once. With an empty key the client is never started, though it is still handed everything.
    void Init(const std::string& apiKey, bool enableLog);
    bool IsInitialized() const { return m_isInitialized; }

    // The send methods are const, so sending cannot change the two start-up flags.
    void SendEvent(const std::string& eventName) const;
    void SendEvent(const std::string& eventName, const AnalyticsParams& params) const;
    void SendRevenueEvent(const RevenueEvent& revenue) const;

private:
    bool m_isInitializing = false;
    bool m_isInitialized = false;
};

class AmplitudeAddonData : public AddonData {
public:
    static void DeclareData(DataClass<AmplitudeAddonData>& saved) { saved.Extends<AddonData>("Amplitude Addon Data"); }
};

class AmplitudeAddonUserData : public AnalyticsAddonUserData {
public:
    void SetUserProperty(const std::string& property, const AnalyticsValue& value) override;

    // Adds no value of its own: the session count is declared by the base class.
    static void DeclareData(DataClass<AmplitudeAddonUserData>& saved) {
        saved.Extends<AnalyticsAddonUserData>("Amplitude Analytics USER");
    }
};

class AmplitudeBackendAddon : public BackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "Amplitude";

    explicit AmplitudeBackendAddon(std::shared_ptr<BackendAddonConfig> config);

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<AmplitudeAddonData>(); }
    /// Null unless initialised.
    const std::shared_ptr<AmplitudeManager>& GetAmplitudeManager() const { return m_manager; }

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    // Drops only the back end's own reference. Another holder of the shared pointer keeps the
    // manager alive.
    void DeinitializedImpl() override { m_manager = nullptr; }

private:
    std::shared_ptr<AmplitudeManager> m_manager;
};

class AmplitudeBackendAddonConfig : public ConfigOf<AmplitudeBackendAddon, BackendAddonConfig> {
public:
    std::string ApiKey = "0";
    bool EnableLog = false;

    ENGINE_CLASS(AmplitudeBackendAddonConfig, BackendAddonConfig, ApiKey, EnableLog)
};

/// Also reports the beginning and the end of start-up.
class AmplitudeAnalyticsAddon : public AnalyticsAddon {
public:
    using AnalyticsAddon::AnalyticsAddon;

protected:
    // The base version registers the game-start listener that counts sessions, so an override that
    // does not await it counts none.
    Engine::Task InitializeImpl(GameApp& theApp) override;
    // The base version removes that listener, so it has to run here too.
    void DeinitializedImpl() override;
    void SendEventImpl(const std::string& eventName) override;
    void SendEventImpl(const std::string& eventName, const AnalyticsParams& params) override;
    void SendRevenueEventImpl(const RevenueEvent& revenue) override;

private:
    void OnStartUpFinished();

    // While set, this keeps the manager alive independently of the back end's pointer.
    std::shared_ptr<AmplitudeManager> m_amplitudeManager;
};

class AmplitudeAnalyticsAddonConfig : public ConfigOf<AmplitudeAnalyticsAddon, AnalyticsAddonConfig> {
public:
    ENGINE_CLASS(AmplitudeAnalyticsAddonConfig, AnalyticsAddonConfig)
};

}  // namespace RozuVeviviv
