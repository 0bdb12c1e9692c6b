/*
 * Fetches the time from the head of an HTTP response, from an NTP reply or from the device.
 * Queries are coroutines that wait across frames. One that gets a usable time passes it to the
 * callback; a time-out or an unusable reply ends it without a call, which tells the caller to try
 * the next server.
 */
#include "core/time/TimeServer.h"

#include "core/util/Exceptions.h"
#include "core/util/Waits.h"
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <charconv>
#include <ranges>

namespace RozuVeviviv {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

using NtpPacket = std::array<std::uint8_t, 48>;
// In bits 00 011 011: no leap warning, version 3, mode 3 for a client.
constexpr std::uint8_t NTP_VERSION_3_CLIENT = 0x1B;
constexpr std::size_t NTP_TRANSMIT_SECONDS = 40;
constexpr std::size_t NTP_TRANSMIT_FRACTION = 44;

// Bytes 0, 0, 1, 2 give 258. The result is 64 bits wide so that the caller can multiply it by 1000
// without overflow.
std::uint64_t BigEndian32(const NtpPacket& packet, std::size_t offset) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : std::span(packet).subspan(offset, 4))
        value = value << 8 | byte;
    return value;
}

std::optional<DateTime> TransmitTime(const NtpPacket& reply) {
    // The fraction counts in units of 1/2^32 second, so 0x80000000 becomes 500 ms.
    const std::uint64_t milliseconds =
        BigEndian32(reply, NTP_TRANSMIT_SECONDS) * 1000 + (BigEndian32(reply, NTP_TRANSMIT_FRACTION) * 1000 >> 32);
    // A transmit time of zero is one the server did not set; it counts as no answer and not as the
    // year 1900.
    if (milliseconds == 0)
        return std::nullopt;
    return DateTime(1900, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc) +
           TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

ServerData::ServerData(const ServerCFG& config) : URL(config.URL), Host(config.URL) {
    // Leaves before the port is looked for, as the colon after the scheme would be taken for one.
    if (config.ServerType == ServerDataType::HTTP)
        return;
    // More than one colon is an IPv6 address.
    if (const std::size_t colon = URL.find(':'); colon != std::string::npos && colon == URL.rfind(':')) {
        const char* end = URL.data() + URL.size();
        if (const auto read = std::from_chars(&URL[colon + 1], end, Port); read.ec != std::errc{} || read.ptr != end)
            throw FormatException(fmt::format("\"{}\" has no valid port", URL));
        Host.resize(colon);
    }
    // Comes after the port has been read, since the end point includes it. With fewer than four
    // address bytes it stays empty, and the first query looks up the host.
    if (config.IpData.size() >= 4)
        IpEndPoint.emplace(config.IpData, Port);
}

Engine::Task HttpTimeServer::QueryServerTime(Callback callback) {
    // The time is in the head; whatever body a server sends with it is no business of the game.
    Engine::HttpRequest request(m_serverData.URL, MAX_BODY_BYTES);
    if (!request.IsDone())
        co_await Wait4RequestOrTimeoutInSeconds{request, m_timeoutInSeconds};
    if (!request.IsDone() || !request.Response().Error.empty())
        co_return;
    const std::optional<std::string> date = request.Response().Header("DATE");
    // curl_getdate returns -1 for a date it cannot read, so a missing header and a bad one end
    // alike, without an answer.
    const std::time_t unixTime = date ? curl_getdate(TryFixDateTime(*date).c_str(), nullptr) : -1;
    if (unixTime != -1)
        callback(DateTime::FromUnixTime(TimeSpan::FromSeconds(static_cast<double>(unixTime))));
}

// Undoes a header sent twice and joined by a bare comma: "Tue, X,Tue, X" splits into four parts
// whose first and third match, and the second is the date without its weekday. A normal date has
// two parts and is returned unchanged.
std::string HttpTimeServer::TryFixDateTime(const std::string& date) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(date, ','))
        parts.emplace_back(part.begin(), part.end());
    return parts.size() > 2 && parts[0] == parts[2] ? parts[1] : date;
}

Engine::Task NtpTimeServer::QueryServerTime(Callback callback) {
    co_await Engine::NextFrame{};
    // One time-out covers both the lookup and the exchange. An address once found is kept for
    // later queries.
    Wait4SecondsRealtime timeOut{m_timeOut};
    if (!m_serverData.IpEndPoint)
        co_await LookUpHost(timeOut);
    if (!m_serverData.IpEndPoint)
        co_return;

    std::optional<DateTime> answer;
    try {
        co_await Exchange(timeOut, answer);
    } catch (const std::system_error&) {
        // No route, or nobody listening: no answer, like a time-out.
        co_return;
    }
    if (answer)
        callback(*answer);
}

Engine::Task NtpTimeServer::LookUpHost(Engine::Wait& timeOut) {
    Engine::HostLookup lookup(m_serverData.Host, m_serverData.Port);
    while (!lookup.IsDone()) {
        if (!timeOut.KeepWaiting())
            co_return;
        co_await Engine::NextFrame{};
    }
    m_serverData.IpEndPoint = lookup.Result();
}

Engine::Task NtpTimeServer::Exchange(Engine::Wait& timeOut, std::optional<DateTime>& answer) {
    NtpPacket packet{NTP_VERSION_3_CLIENT};
    Engine::UdpSocket socket(*m_serverData.IpEndPoint);
    socket.Send(packet);
    std::optional<std::size_t> size;
    // The socket is asked before the clock, so a reply that arrived during the last frame still
    // counts.
    while (!(size = socket.Receive(packet)) && timeOut.KeepWaiting())
        co_await Engine::NextFrame{};
    // The buffer still holds the request until a reply overwrites it, so a shorter reply must not
    // be read as a time.
    if (size == packet.size())
        answer = TransmitTime(packet);
}

Engine::Task LocalTimeServer::QueryServerTime(Callback callback) {
    co_await Engine::NextFrame{};
    if (callback)
        callback(DateTime::UtcNow());
}

}  // namespace RozuVeviviv
