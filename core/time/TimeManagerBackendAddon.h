#pragma once

#include "core/addons/StartWhenGameAppIsReady.h"
#include "core/time/TimeManagerData.h"
#include "core/time/TimeServer.h"
#include "core/time/TimeTicker.h"

namespace RozuVeviviv {

class TimeManagerBackendAddonConfig;

/// The game's trusted clock: the last time that a server reported, carried forward in real time. It also counts
/// requests to pause, ticks receivers at steady intervals and adds up the time that the user has played.
class TimeManagerBackendAddon : public BackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "TimeManager";

    explicit TimeManagerBackendAddon(std::shared_ptr<BackendAddonConfig> config);

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<TimeManagerAddonData>(); }
    TimeManagerBackendAddonConfig& Config() const;

    /// The estimate of the present, in UTC. Until `HasReceivedTime` it stands still, at a date long past.
    Engine::DateTime LastReceivedServerTime() const;
    bool HasReceivedTime() const { return m_hasReceivedTime; }
    double LastSyncTime() const { return m_lastSyncTime; }  ///< In real time since the start of the game.
    bool IsInternetReachable() const;

    /// Asks the servers in turn until one answers, then raises `OnTimeReceivedEvent`. Refused while that is under
    /// way, and shortly after an answer.
    bool RequestServerTime();
    bool RequestInProgess() const { return m_requestInProgress; }
    void InitializeServerList();

    /// Game time stands still until every pause has been resumed, or one is resumed by `force`.
    void PauseGame();
    void ResumeGame(bool force);
    bool IsPaused() const { return m_currentPauseCalls > 0; }

    /// Ticks `newItem`, a component or any other `Tracked` receiver, every `interval` seconds of real or game time,
    /// until it is removed or gone. Receivers of one interval tick together. False when it is there already.
    template <class T>
    bool AddNotifier(float interval, bool isRealTime, T* newItem) {
        return TickerFor(interval, isRealTime).AddNotifier({newItem, *newItem});
    }
    bool RemoveNotifier(float interval, bool isRealTime, const ITimeTickNotifier* oldItem);

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

private:
    using Tickers = std::map<float, TimeTicker>;

    void OnAppReady();
    void BindUserData();
    Engine::Task AutoSync();
    Engine::Task QueryServers();
    /// Tells that the time cannot be had, a few times in a run at most.
    void NoteUnreachable();
    void OnTimeReceived(Engine::DateTime newTime);
    Tickers& TickersOf(bool isRealTime) { return isRealTime ? m_realTimeTickers : m_timeTickers; }
    TimeTicker& TickerFor(float interval, bool isRealTime);

    Engine::Ref<GameApp> m_theApp;
    bool m_hasReceivedTime = false;
    double m_lastSyncTime = std::numeric_limits<float>::lowest();
    Engine::DateTime m_lastServerTime;
    std::vector<std::shared_ptr<TimeServer>> m_timeServerList;
    Engine::TaskHandle m_autoSync;
    Engine::TaskHandle m_query;
    bool m_requestInProgress = false;
    int m_unreachableNotices = 2;  ///< How many more times a run tells that the time cannot be had.
    std::shared_ptr<TimeManagerAddonUserData> m_userData;
    int m_currentPauseCalls = 0;
    Tickers m_timeTickers;
    Tickers m_realTimeTickers;
};

/// Whether the time comes straight from a server, and the estimate.
using TimeReceivedEvent = Engine::Event<bool, Engine::DateTime>;
using ReachableOnlineTimeEvent = Engine::Event<>;

class TimeManagerBackendAddonConfig : public ConfigOf<TimeManagerBackendAddon, BackendAddonConfig>,
                                      public ITimeTickNotifier {
public:
    TimeReceivedEvent OnTimeReceivedEvent;                  ///< After each query, and on each automatic tick.
    ReachableOnlineTimeEvent OnNoReachableOnlineTimeEvent;  ///< At most twice per run.
    ReachableOnlineTimeEvent OnReachableOnlineTimeEvent;
    bool AutoSyncTime = false;
    int AutoSyncIntervalInSeconds = 30;
    int CheckDelayInSeconds = 10;       ///< How long after an answer further requests are refused.
    int TimeoutInSeconds = 10;          ///< For each server.
    std::vector<ServerCFG> ServerList;  ///< With none, the application never finishes starting.
    bool AutoTickTime = false;
    int AutoTickIntervalInSeconds = 1;
    int MaxAllowedDeltaTimeInSeconds = 180;  ///< A gap this long between two answers was not spent playing.

    std::shared_ptr<Addon> CreateAddon() override;
    void Tick(float elapsedTime) override;

    ENGINE_CLASS(TimeManagerBackendAddonConfig, BackendAddonConfig, OnTimeReceivedEvent, OnNoReachableOnlineTimeEvent,
                 OnReachableOnlineTimeEvent, AutoSyncTime, AutoSyncIntervalInSeconds, CheckDelayInSeconds,
                 TimeoutInSeconds, ServerList, AutoTickTime, AutoTickIntervalInSeconds, MaxAllowedDeltaTimeInSeconds)

private:
    Engine::Ref<TimeManagerBackendAddon> m_theAddon;
};

class TimeManagerBackendAddonProxy : public BackendAddonProxy<TimeManagerBackendAddon> {
public:
    TimeReceivedEvent OnTimeReceivedEvent;

    bool RequestServerTime() { return m_theBackendAddon && m_theBackendAddon->RequestServerTime(); }

    ENGINE_CLASS(TimeManagerBackendAddonProxy, StartWhenGameAppIsReady, OnTimeReceivedEvent, RequestServerTime)

protected:
    void StartImpl() override;
};

}  // namespace RozuVeviviv
