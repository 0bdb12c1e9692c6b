#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Addresses, name look-up and UDP. Nothing here blocks a frame: each operation is started, then asked about once
/// per frame. Failures are `std::system_error`s.
namespace Engine {

/// An IPv4 or IPv6 address and a port.
class IpEndPoint {
public:
    /// Throws `std::invalid_argument` unless the address is 4 or 16 bytes long.
    IpEndPoint(std::span<const std::uint8_t> address, std::uint16_t port);

    std::span<const std::uint8_t> Address() const { return m_address; }
    std::uint16_t Port() const { return m_port; }
    bool IsV4() const { return m_address.size() == 4; }
    bool IsLoopback() const;

private:
    std::vector<std::uint8_t> m_address;
    std::uint16_t m_port;
};

/// On the virtual clock a second passes in no time, so any time-out would expire before a real socket had answered.
/// There, a frame waits for answers from this machine, which makes a run repeat. Reached as `Service<LoopbackWait>()`.
struct LoopbackWait {
    /// Wall time after which a silent peer is left to the caller's own time-out.
    std::chrono::milliseconds Patience{5000};

    /// How long the first poll of an operation may block: zero on the real clock and for other machines.
    static std::chrono::milliseconds For(bool isLoopback);
};

/// Whether a host name or address, as it is written in a URL, means this machine.
bool IsLoopbackHost(std::string_view host);

/// Looks a host name up in the background. Dropping it abandons the look-up without waiting.
class HostLookup {
public:
    HostLookup(const std::string& host, std::uint16_t port);

    bool IsDone();
    /// Once done: the host's address, IPv4 where it has one; nothing when it is unknown.
    std::optional<IpEndPoint> Result() const { return m_result.get(); }

private:
    std::shared_future<std::optional<IpEndPoint>> m_result;
    std::chrono::milliseconds m_wait;
};

/// A UDP socket that talks to one peer, and closes with the object.
class UdpSocket {
public:
    explicit UdpSocket(const IpEndPoint& peer);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    void Send(std::span<const std::uint8_t> datagram);
    /// The size of the datagram that was put into the buffer, or nothing while none has arrived.
    std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer);

private:
    int m_socket;
    bool m_isLoopback;
    std::chrono::milliseconds m_wait{0};
};

}  // namespace Engine
