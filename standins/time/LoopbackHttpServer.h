#pragma once

#include <functional>
#include <string>
#include <thread>

namespace Standins {

/// The least HTTP server that a real client can talk to. It listens on a free port of 127.0.0.1, and serves one
/// connection at a time from a thread of its own.
class LoopbackHttpServer {
public:
    /// Given a request up to its empty line, returns the whole response. Called on the server's thread.
    using Responder = std::function<std::string(const std::string& request)>;

    /// Throws `std::system_error` when it cannot listen.
    explicit LoopbackHttpServer(Responder responder);
    ~LoopbackHttpServer();

    /// "http://127.0.0.1:<port>/"
    const std::string& Url() const { return m_url; }

private:
    void Serve() const;
    void Answer(int connection) const;

    Responder m_responder;
    int m_listener;
    std::string m_url;
    std::thread m_thread;
};

}  // namespace Standins
