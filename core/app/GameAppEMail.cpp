// The application's e-mail of its save files.
#include "core/app/GameApp.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"

namespace RozuVeviviv {
namespace {

// A file that does not exist is left out, so the mail still goes with one attachment or none.
void AddFile(const std::string& fileName, std::vector<std::string>& paths) {
    const Engine::Path path = Engine::Service<Engine::DataFolders>().Persistent / fileName;
    if (Engine::Files().Exists(path))
        paths.push_back(path.string());
}

}  // namespace

void GameApp::SendCrashReportByEmail() {
    if (!EnableCrashReport || SenderEmail.empty() || SenderPassword.empty())
        return;
    // The fallback is stored in the member itself, so later reports find the sender already
    // listed.
    if (ToEmails.empty())
        ToEmails.push_back(SenderEmail);
    // Blank entries are erased from a copy, which leaves the configured list as it was.
    std::vector<std::string> recipients = ToEmails;
    std::erase(recipients, "");
    SendCrashReportByEmailFrom(SenderEmail, SenderPassword, recipients);
}

// EnableCrashReport is checked only by SendCrashReportByEmail, so a direct call here mails even
// when reports are off.
void GameApp::SendCrashReportByEmailFrom(const std::string& login, const std::string& password,
                                         const std::vector<std::string>& recipients) const {
    SendSaveGameByEmail(login, password, "Crash Report",
                        "App Version = " + Engine::Service<Engine::Device>().AppVersion, recipients);
}

void GameApp::SendSaveGameByEmail(const std::string& login, const std::string& password, const std::string& subject,
                                  const std::string& body, const std::vector<std::string>& recipients) const {
    std::vector<std::string> attachments;
    // With the default context SaveableApp, the two names are SaveableApp.dat for the game and
    // SaveableAppAppData.dat for the application data.
    AddFile(DefaultContext + ".dat", attachments);
    AddFile(GetConfigContext() + ".dat", attachments);
    SendEmail(login, password, subject, body, recipients, attachments);
}

void GameApp::SendEmail(const std::string& login, const std::string& password, const std::string& subject,
                        const std::string& body, const std::vector<std::string>& recipients,
                        const std::vector<std::string>& attachments) const {
    // The provider comes from the configuration even when the caller passes its own login, so that
    // login must belong to SenderProvider.
    EMail2GMail mail(SenderProvider);
    mail.From = login;
    mail.Password = password;
    mail.To = recipients;
    mail.Subject = subject;
    mail.Body = body;
    mail.AttachmentsPaths = attachments;
    mail.Send();
}

}  // namespace RozuVeviviv
