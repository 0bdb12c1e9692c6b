/*
 * Estimates the present in UTC as the last server answer plus the real time since. Once the
 * application is ready, AutoSync calls RequestServerTime at intervals; that starts QueryServers,
 * which tries the servers in order, stores an answer through OnTimeReceived and raises the result
 * for the listeners. `m_requestInProgress` keeps queries from overlapping, and `m_lastSyncTime`
 * serves both to space them out and as the start of the estimate. Counted pauses and the tickers,
 * one for each interval and kind of time, work independently of the queries.
 */
#include "core/time/TimeManagerBackendAddon.h"

#include "core/util/Relay.h"
#include "core/util/Waits.h"
#include "engine/platform/Device.h"

namespace RozuVeviviv {
namespace {

using Engine::DateTime;

/// Times are compared by their ticks, so one in local time would move every countdown when the zone changes.
DateTime AsUtc(DateTime time) {
    // Local time is converted; a time of any other kind is taken to be UTC already and only
    // labelled so. In a zone two hours ahead, 14:00 local becomes 12:00, while an unspecified
    // 14:00 stays 14:00.
    return time.Kind() == Engine::DateTimeKind::Local ? time.ToUniversalTime()
                                                      : time.WithKind(Engine::DateTimeKind::Utc);
}

std::shared_ptr<TimeServer> CreateTimeServer(const ServerCFG& entry, float timeout) {
    switch (entry.ServerType) {
    case ServerDataType::HTTP:
        return std::make_shared<HttpTimeServer>(ServerData(entry), timeout);
    case ServerDataType::NTPFixedIP:
    case ServerDataType::NTPRuntimeIP:
        return std::make_shared<NtpTimeServer>(ServerData(entry), timeout);
    }
    throw std::invalid_argument("its type is unknown");
}

}  // namespace

TimeManagerBackendAddon::TimeManagerBackendAddon(std::shared_ptr<BackendAddonConfig> config)
    : BackendAddon(std::move(config)) {
    PlugableUserData::RegisterAddonUserData<TimeManagerAddonUserData>();
}

TimeManagerBackendAddonConfig& TimeManagerBackendAddon::Config() const {
    return GetAddonConfig<TimeManagerBackendAddonConfig>();
}

Engine::Task TimeManagerBackendAddon::InitializeImpl(GameApp& theApp) {
    co_await Engine::NextFrame{};
    m_theApp = theApp;
    m_hasReceivedTime = false;
    // So far back that the first request passes the check delay, and negative, which
    // LastReceivedServerTime takes to mean that no answer has come yet.
    m_lastSyncTime = std::numeric_limits<float>::lowest();
    m_lastServerTime = DateTime(1975, 8, 10, 8, 0, 0, Engine::DateTimeKind::Utc);
    theApp.OnAppReadyEvent.AddListener(this, &TimeManagerBackendAddon::OnAppReady);
    theApp.ListenForGameStart(this, &TimeManagerBackendAddon::BindUserData);
    SetInitialized(!Config().ServerList.empty());
}

void TimeManagerBackendAddon::DeinitializedImpl() {
    m_autoSync.Stop();
    m_query.Stop();
    RemoveNotifier(static_cast<float>(Config().AutoTickIntervalInSeconds), true, &Config());
    if (m_theApp) {
        m_theApp->OnAppReadyEvent.RemoveListeners(this);
        m_theApp->StopListeningForGameStart(this);
    }
    m_timeServerList.clear();
    // A query stopped above never reaches the line that clears this flag. Left set, it would
    // refuse every request after a new start.
    m_requestInProgress = false;
    m_hasReceivedTime = false;
}

void TimeManagerBackendAddon::OnAppReady() {
    InitializeServerList();
    if (Config().AutoSyncTime)
        m_autoSync = m_theApp->StartTask(AutoSync());
    if (Config().AutoTickTime)
        AddNotifier(static_cast<float>(Config().AutoTickIntervalInSeconds), true, &Config());
}

// Until the game starts there is no user data, and answers move the clock without adding played
// time.
void TimeManagerBackendAddon::BindUserData() {
    m_userData = CurrentAddonUserData<TimeManagerAddonUserData>(ADDON_TOKEN);
}

void TimeManagerBackendAddon::InitializeServerList() {
    m_timeServerList.clear();
    for (const ServerCFG& entry : Config().ServerList) {
        try {
            m_timeServerList.push_back(CreateTimeServer(entry, static_cast<float>(Config().TimeoutInSeconds)));
        } catch (const std::exception& error) {
            Logger::LogWarning("A time server is left out: {0}", error.what());
        }
    }
}

bool TimeManagerBackendAddon::IsInternetReachable() const {
    return Engine::Service<Engine::Device>().IsInternetReachable;
}

Engine::Task TimeManagerBackendAddon::AutoSync() {
    // Starts out equal to the present state, so only a later change counts. Rebuilding the list on
    // a change also drops the addresses that NTP servers have looked up, so that they are resolved
    // again on the new network.
    bool wasInternetReachable = IsInternetReachable();
    const int queryDelay = Config().AutoSyncIntervalInSeconds;
    while (true) {
        const bool isInternetReachable = IsInternetReachable();
        if (!isInternetReachable)
            NoteUnreachable();
        if (std::exchange(wasInternetReachable, isInternetReachable) != isInternetReachable) {
            if (isInternetReachable)
                Engine::Guarded(m_theApp.Get(), [this] { Config().OnReachableOnlineTimeEvent.Raise(); });
            InitializeServerList();
        }
        RequestServerTime();
        co_await Wait4SecondsRealtime{static_cast<double>(queryDelay)};
    }
}

bool TimeManagerBackendAddon::RequestServerTime() {
    if (!m_theApp || m_requestInProgress || Engine::Time::RealTime() - m_lastSyncTime < Config().CheckDelayInSeconds)
        return false;
    m_requestInProgress = true;
    m_query = m_theApp->StartTask(QueryServers());
    return true;
}

Engine::Task TimeManagerBackendAddon::QueryServers() {
    // The answer never comes from within the request, where a listener that asked again would recurse.
    co_await Engine::NextFrame{};
    bool success = false;
    // Walks a copy, because AutoSync can rebuild the list while a query is suspended. The shared
    // pointers also keep the server being asked alive.
    for (const std::shared_ptr<TimeServer>& server : std::vector(m_timeServerList)) {
        const TimeServer::Callback callback = [&](DateTime time) {
            OnTimeReceived(AsUtc(time));
            success = !dynamic_cast<LocalTimeServer*>(server.get());
        };
        try {
            co_await server->QueryServerTime(callback);
        } catch (const std::exception& error) {
            Logger::LogWarning("A time server failed: {0}", error.what());
        }
        if (success)
            break;
    }
    // Cleared before the event below, so that a listener told of a failure can ask again at once.
    // After a success the check delay still refuses it.
    m_requestInProgress = false;
    // A network that is up but whose servers never answer leaves the player as far from the time as no network.
    if (!success && IsInternetReachable())
        NoteUnreachable();
    Config().OnTimeReceivedEvent.Raise(success, LastReceivedServerTime());
}

void TimeManagerBackendAddon::NoteUnreachable() {
    if (m_unreachableNotices <= 0)
        return;
    // Counted before the event is raised, so a listener that fails uses up a notice all the same.
    --m_unreachableNotices;
    // The listeners open windows. Should that fail, the clock must still be kept in step.
    Engine::Guarded(m_theApp.Get(), [this] { Config().OnNoReachableOnlineTimeEvent.Raise(); });
}

void TimeManagerBackendAddon::OnTimeReceived(DateTime newTime) {
    // Played time grows by the gap between answers. With the limit at 180, a stamp of 12:00:00 and
    // an answer of 12:00:30 add 30 seconds; an answer of 12:10:00 would add nothing. The stamp
    // moves on either way, so the next gap is measured from the newest answer.
    if (const auto data = GetAddonData<TimeManagerAddonData>()) {
        const double delta = (newTime - AsUtc(data->LastServerTimeStamp)).TotalSeconds();
        // A short step back (a server a little behind the last one) is taken off again. A long one is a clock that
        // was wrong, or a stamp from another device's data, and would wipe out hours that were really played.
        if (m_userData && std::abs(delta) < Config().MaxAllowedDeltaTimeInSeconds)
            m_userData->AddPlayedTime(delta);
        data->LastServerTimeStamp = newTime;
    }
    m_lastServerTime = newTime;
    m_lastSyncTime = Engine::Time::RealTime();
    m_hasReceivedTime = true;
}

DateTime TimeManagerBackendAddon::LastReceivedServerTime() const {
    // An answer of 12:00:00 received at real time 100 gives 12:01:00 at real time 160. Before any
    // answer the sync time is negative, and the start date is returned unchanged.
    if (m_lastSyncTime <= 0)
        return m_lastServerTime;
    return m_lastServerTime.AddSeconds(std::max(0., Engine::Time::RealTime() - m_lastSyncTime));
}

void TimeManagerBackendAddon::PauseGame() {
    if (m_currentPauseCalls++ == 0)
        Engine::Time::SetTimeScale(0.f);
}

// Two pauses need two resumes unless one is forced. The count stops at 0, so a surplus resume does
// not cancel the next pause. Time returns to scale 1, whatever it was before the pause.
void TimeManagerBackendAddon::ResumeGame(bool force) {
    m_currentPauseCalls = force ? 0 : std::max(m_currentPauseCalls - 1, 0);
    if (m_currentPauseCalls == 0)
        Engine::Time::SetTimeScale(1.f);
}

// A ticker is made only for an interval that has none yet; otherwise the existing one is returned.
// The arguments are evaluated in both cases, so a GameApp instance is needed each time.
TimeTicker& TimeManagerBackendAddon::TickerFor(float interval, bool isRealTime) {
    return TickersOf(isRealTime).try_emplace(interval, *GameApp::Instance(), isRealTime, interval).first->second;
}

bool TimeManagerBackendAddon::RemoveNotifier(float interval, bool isRealTime, const ITimeTickNotifier* oldItem) {
    Tickers& tickers = TickersOf(isRealTime);
    const auto ticker = tickers.find(interval);
    if (ticker == tickers.end() || !ticker->second.RemoveNotifier(oldItem))
        return false;
    // The last receiver takes its ticker with it; AddNotifier makes a new one when the interval is
    // used again.
    if (ticker->second.Count() == 0)
        tickers.erase(ticker);
    return true;
}

std::shared_ptr<Addon> TimeManagerBackendAddonConfig::CreateAddon() {
    std::shared_ptr<Addon> addon = ConfigOf::CreateAddon();
    m_theAddon = static_cast<TimeManagerBackendAddon*>(addon.get());
    return addon;
}

// Passes false because this is the estimate carried forward and not a server's answer.
void TimeManagerBackendAddonConfig::Tick(float) {
    OnTimeReceivedEvent.Raise(false, m_theAddon->LastReceivedServerTime());
}

void TimeManagerBackendAddonProxy::StartImpl() {
    BackendAddonProxy::StartImpl();
    if (m_theBackendAddon)
        Relay(m_theBackendAddon->Config().OnTimeReceivedEvent, *this, OnTimeReceivedEvent);
}

}  // namespace RozuVeviviv
