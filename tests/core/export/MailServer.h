#pragma once

#include "core/export/EMail.h"
#include "tests/core/export/Peer.h"
#include "tests/support/TestWorld.h"

namespace Testing {

/// A real SMTP server on loopback for one session, with a certificate made for the occasion.
class MailServer {
public:
    static constexpr const char* Password = "correct-horse";

    /// The certificate names `certifiedAddress`. Without one the server offers no TLS.
    explicit MailServer(const std::string& certifiedAddress = "127.0.0.1")
        : m_server(Command(certifiedAddress)), m_port(std::stoi(m_server.ReadLine())) {}

    /// Settings that lead to this server and trust its certificate.
    RozuVeviviv::MailProvider Provider() const {
        return {"127.0.0.1", m_port, "mail.test", (m_folder.Path() / "certificate.pem").string()};
    }

    /// Waits for the session to end.
    std::string Received() { return m_server.ReadToEnd(); }

private:
    std::string Command(const std::string& certifiedAddress) const {
        const std::string server =
            fmt::format("/usr/bin/python3 -W ignore '{}/tests/core/export/mail_server.py'", SourceFolder().string());
        if (certifiedAddress.empty())
            return server + " plain";
        return fmt::format("cd '{}' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext "
                           "subjectAltName=IP:{} -keyout key.pem -out certificate.pem 2>/dev/null && "
                           "{} certificate.pem key.pem {}",
                           m_folder.Path().string(), certifiedAddress, server, Password);
    }

    TemporaryFolder m_folder;
    Peer m_server;
    int m_port;
};

}  // namespace Testing
