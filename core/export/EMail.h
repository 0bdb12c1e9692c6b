#pragma once

#include "engine/runtime/Object.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace RozuVeviviv {

/// One e-mail with file attachments, sent over SMTP with STARTTLS and a login. The server's certificate is always
/// checked, and nothing is sent to a server that offers no TLS.
class EMail {
public:
    struct Completion {
        std::exception_ptr Error;  ///< Null when the server has taken the message.
        bool Cancelled = false;
        std::string UserState;
    };
    using Callback = std::function<void(const Completion&)>;

    virtual ~EMail() = default;

    /// Blocks until the server has answered, then calls back once. A failure goes to the callback and nowhere else.
    void Send(const Callback& callback = {}) const;

    std::string From;  ///< Also the login.
    std::vector<std::string> To;
    std::string Subject;
    std::string Body;
    bool IsBodyHtml = false;
    std::string Password;
    std::vector<std::string> AttachmentsPaths;  ///< A path that names no file is left out.

protected:
    virtual std::string SMTP_Host() const = 0;
    virtual int SMTP_Port() const = 0;
    /// A PEM file of the authorities to trust; empty for the system's.
    virtual std::string TrustedCertificates() const { return {}; }
    virtual bool IsValid() const = 0;

private:
    void CheckMessage() const;
    void Transmit() const;
};

/// The settings of a webmail provider. Nothing can be sent until the host and the domain are set.
struct MailProvider {
    std::string Host;
    int Port = 587;
    std::string Domain;  ///< What the provider's addresses have after the at sign.
    std::string TrustedCertificates;

    ENGINE_RECORD(MailProvider, Host, Port, Domain, TrustedCertificates)
};

/// An e-mail from an account of a webmail provider, through that provider's submission server.
class EMail2GMail : public EMail {
public:
    explicit EMail2GMail(MailProvider provider) : m_provider(std::move(provider)) {}

protected:
    std::string SMTP_Host() const override { return m_provider.Host; }
    int SMTP_Port() const override { return m_provider.Port; }
    std::string TrustedCertificates() const override { return m_provider.TrustedCertificates; }
    bool IsValid() const override { return !m_provider.Domain.empty() && From.ends_with("@" + m_provider.Domain); }

private:
    MailProvider m_provider;
};

}  // namespace RozuVeviviv
