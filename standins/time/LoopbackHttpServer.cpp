/*
 * Accepts connections on a loopback socket and answers each with what the responder returns. The
 * constructor opens the socket and then starts the thread; from there on Serve accepts and Answer
 * reads, responds and sends. The destructor wakes the thread, joins it and only then closes the
 * socket.
 */
#include "standins/time/LoopbackHttpServer.h"

#include <fmt/format.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace Standins {
namespace {

constexpr std::size_t MAX_REQUEST_SIZE = 8192;
/// A client that stalls holds up the next one, and the end of the game, for no longer than this.
constexpr timeval CLIENT_PATIENCE{.tv_sec = 1};

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Responder responder)
    : m_responder(std::move(responder)), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one; getsockname then writes it back
    // into the address for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (m_listener < 0 || bind(m_listener, name, size) != 0 || listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, name, &size) != 0) {
        // The error is saved first, since close may change errno. The destructor does not run
        // after a throwing constructor, so the socket is closed here.
        const int error = errno;
        close(m_listener);
        throw std::system_error(error, std::generic_category(), "cannot listen on 127.0.0.1");
    }
    m_url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    m_thread = std::thread(&LoopbackHttpServer::Serve, this);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // This is what makes a waiting `accept` fail.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
}

void LoopbackHttpServer::Serve() const {
    while (true) {
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            Answer(connection);
            close(connection);
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return;
        }
    }
}

void LoopbackHttpServer::Answer(int connection) const {
    for (const int direction : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(connection, SOL_SOCKET, direction, &CLIENT_PATIENCE, sizeof CLIENT_PATIENCE);

    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        char buffer[1024];
        const ssize_t size = recv(connection, buffer, sizeof buffer, 0);
        // The limit is tested before the append, so a request can grow to 8192 + 1024 = 9216
        // bytes. A timeout, an error or an early end closes the connection without an answer.
        if (size <= 0 || request.size() > MAX_REQUEST_SIZE)
            return;
        request.append(buffer, size);
    }
    const std::string response = m_responder(request);
    // Without this flag, a client that has already gone would end the whole process with SIGPIPE.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

}  // namespace Standins
