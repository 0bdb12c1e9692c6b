#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/Network.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Task.h"

/// The sources that the time add-on asks for the time.
namespace RozuVeviviv {

enum class ServerDataType { HTTP, NTPFixedIP, NTPRuntimeIP };

/// One entry of the configured list of servers.
struct ServerCFG {
    std::string URL;  ///< For HTTP a whole address. For NTP a host name, with ":port" unless that is 123.
    ServerDataType ServerType = ServerDataType::HTTP;
    std::vector<std::uint8_t> IpData;  ///< An NTP server's address, which saves looking its name up.

    ENGINE_RECORD(ServerCFG, URL, ServerType, IpData)
};

/// Where a time source is.
struct ServerData {
    /// Throws for an NTP entry whose address bytes or port are unusable.
    explicit ServerData(const ServerCFG& config);

    std::string URL;
    std::string Host;
    std::uint16_t Port = 123;
    std::optional<Engine::IpEndPoint> IpEndPoint;  ///< Nothing for HTTP, and until the host has been looked up.
};

class TimeServer : public Engine::Tracked {
public:
    using Callback = std::function<void(Engine::DateTime utc)>;

    explicit TimeServer(ServerData serverData) : m_serverData(std::move(serverData)) {}
    virtual ~TimeServer() = default;

    /// Calls back once if it learns the time. Failure is silent.
    virtual Engine::Task QueryServerTime(Callback callback) = 0;

protected:
    ServerData m_serverData;
};

/// Reads the "Date" header of the answer to a GET.
class HttpTimeServer : public TimeServer {
public:
    /// What is kept of the body of an answer: it is never looked at, and a page of any size still gives its time.
    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;

    HttpTimeServer(ServerData serverData, float timeoutInSeconds)
        : TimeServer(std::move(serverData)), m_timeoutInSeconds(timeoutInSeconds) {}

    Engine::Task QueryServerTime(Callback callback) override;

    /// Some proxies send the header's value twice, joined by a comma. This keeps one date of the two.
    static std::string TryFixDateTime(const std::string& date);

private:
    float m_timeoutInSeconds;
};

/// Sends one SNTP request, and takes the reply's transmit time as it stands.
class NtpTimeServer : public TimeServer {
public:
    NtpTimeServer(ServerData serverData, float timeOut) : TimeServer(std::move(serverData)), m_timeOut(timeOut) {}

    Engine::Task QueryServerTime(Callback callback) override;

private:
    Engine::Task LookUpHost(Engine::Wait& timeOut);
    Engine::Task Exchange(Engine::Wait& timeOut, std::optional<Engine::DateTime>& answer);

    float m_timeOut;
};

/// The device's own clock, which the player can set: its answer never counts as confirmed.
class LocalTimeServer : public TimeServer {
public:
    using TimeServer::TimeServer;

    Engine::Task QueryServerTime(Callback callback) override;
};

}  // namespace RozuVeviviv
