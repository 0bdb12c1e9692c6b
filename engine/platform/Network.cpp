/*
 * Resolves host names on a detached thread and exchanges datagrams over non-blocking UDP sockets.
 * A `HostLookup` is polled until its answer is there, and the resulting end point opens a
 * `UdpSocket`. Both hold a wait from `LoopbackWait::For` that one poll uses up, so later polls
 * return at once. While the device reports no internet, a look-up finds nothing and a send throws,
 * even for this machine.
 */
#include "engine/platform/Network.h"

#include "engine/platform/Device.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Engine {
namespace {

using namespace std::chrono_literals;

// The default argument is evaluated at the call, so `errno` is read before anything in here can
// change it.
[[noreturn]] void Fail(const char* operation, int error = errno) {
    throw std::system_error(error, std::generic_category(), operation);
}

template <class Address>
std::span<const std::uint8_t> BytesOf(const Address& address) {
    return {reinterpret_cast<const std::uint8_t*>(&address), sizeof address};
}

std::optional<IpEndPoint> Resolve(const std::string& host, std::uint16_t port) {
    // The family stays zero, which asks for IPv4 and IPv6 alike; naming one socket type avoids a
    // repeat of each address for every type.
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &first) != 0)
        return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, freeaddrinfo);

    // Holds the first IPv6 address while the search goes on, since an IPv4 entry further down the
    // list still wins.
    std::optional<IpEndPoint> v6;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET)
            return IpEndPoint(BytesOf(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr), port);
        if (entry->ai_family == AF_INET6 && !v6)
            v6.emplace(BytesOf(reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr), port);
    }
    return v6;
}

// Connecting a UDP socket sends nothing: it fixes the peer, so that `send` needs no address and
// datagrams from elsewhere are not delivered.
int Connect(int socket, const IpEndPoint& peer) {
    if (peer.IsV4()) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(peer.Port());
        std::memcpy(&address.sin_addr, peer.Address().data(), sizeof address.sin_addr);
        return connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(peer.Port());
    std::memcpy(&address.sin6_addr, peer.Address().data(), sizeof address.sin6_addr);
    return connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

}  // namespace

IpEndPoint::IpEndPoint(std::span<const std::uint8_t> address, std::uint16_t port)
    : m_address(address.begin(), address.end()), m_port(port) {
    if (address.size() != sizeof(in_addr) && address.size() != sizeof(in6_addr))
        throw std::invalid_argument("an IP address is 4 or 16 bytes long");
}

bool IpEndPoint::IsLoopback() const {
    // All of 127.x.x.x counts for IPv4, but just ::1 for IPv6.
    return IsV4() ? m_address[0] == IN_LOOPBACKNET : std::ranges::equal(m_address, BytesOf(in6addr_loopback));
}

std::chrono::milliseconds LoopbackWait::For(bool isLoopback) {
    return isLoopback && Time::GetClock().IsVirtual() ? Service<LoopbackWait>().Patience : 0ms;
}

bool IsLoopbackHost(std::string_view host) {
    in_addr address{};
    if (inet_pton(AF_INET, std::string(host).c_str(), &address) == 1)
        return IpEndPoint(BytesOf(address), 0).IsLoopback();
    return host == "localhost" || host == "::1" || host == "[::1]";
}

HostLookup::HostLookup(const std::string& host, std::uint16_t port) : m_wait(LoopbackWait::For(IsLoopbackHost(host))) {
    // The thread takes the promise with it, and a future made from a promise does not block when
    // destroyed, so the look-up can be dropped early.
    std::promise<std::optional<IpEndPoint>> answer;
    m_result = answer.get_future();
    if (!Service<Device>().IsInternetReachable) {
        answer.set_value(std::nullopt);
        return;
    }
    // The system's resolver cannot be interrupted and may take many seconds, so nobody waits for this thread.
    std::thread([host, port, answer = std::move(answer)]() mutable { answer.set_value(Resolve(host, port)); }).detach();
}

bool HostLookup::IsDone() {
    // `waiting` must be built first, as the next line sets `m_wait` to zero.
    const VirtualWait waiting{m_wait > 0ms};
    return m_result.wait_for(std::exchange(m_wait, 0ms)) == std::future_status::ready;
}

UdpSocket::UdpSocket(const IpEndPoint& peer)
    : m_socket(socket(peer.IsV4() ? AF_INET : AF_INET6, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      m_isLoopback(peer.IsLoopback()) {
    if (m_socket < 0)
        Fail("socket");
    if (Connect(m_socket, peer) != 0) {
        // `close` may overwrite `errno`, and the destructor does not run for a constructor that
        // throws, so the socket is closed here.
        const int error = errno;
        close(m_socket);
        Fail("connect", error);
    }
}

UdpSocket::~UdpSocket() {
    close(m_socket);
}

void UdpSocket::Send(std::span<const std::uint8_t> datagram) {
    if (!Service<Device>().IsInternetReachable)
        Fail("send", ENETUNREACH);
    if (send(m_socket, datagram.data(), datagram.size(), 0) < 0)
        Fail("send");
    // Each send arms the wait anew, for the next `Receive` alone.
    m_wait = LoopbackWait::For(m_isLoopback);
}

std::optional<std::size_t> UdpSocket::Receive(std::span<std::uint8_t> buffer) {
    pollfd readable{m_socket, POLLIN, 0};
    const VirtualWait waiting{m_wait > 0ms};
    if (poll(&readable, 1, static_cast<int>(std::exchange(m_wait, 0ms).count())) <= 0)
        return std::nullopt;
    const ssize_t size = recv(m_socket, buffer.data(), buffer.size(), 0);
    // An empty datagram gives 0, which differs from nothing having arrived.
    if (size >= 0)
        return size;
    // A datagram that `poll` announced can still be dropped, for instance over a bad checksum.
    if (errno == EAGAIN)
        return std::nullopt;
    Fail("receive");
}

}  // namespace Engine
