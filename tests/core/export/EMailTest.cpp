/*
 * Sends messages through an SMTP server on this machine and compares what the server recorded with
 * what was meant to arrive. Message() builds a valid mail, a test alters it, and Send() turns the
 * completion callback into a text that can be compared. Received() waits for the server's one
 * session to end, so it has to follow the sending.
 */
#include "engine/platform/Encoding.h"
#include "tests/core/export/MailServer.h"
#include "tests/fixtures/TestGame.h"

namespace {

using namespace RozuVeviviv;
using testing::HasSubstr;
using Testing::MailServer;

class Mail : public testing::Test {
protected:
    static EMail2GMail Message(const MailProvider& provider) {
        EMail2GMail mail(provider);
        // The address must lie in the provider's domain, here mail.test, or the message is
        // refused.
        mail.From = "driver@mail.test";
        mail.Password = MailServer::Password;
        mail.To = {"one@support.test", "two@support.test"};
        mail.Subject = "Report";
        return mail;
    }

    /// The error's text; empty when the message was sent.
    static std::string Send(const EMail& mail) {
        // This text survives if the callback is never called, so a silent failure cannot pass for
        // success. The callback writes to a local variable and therefore has to run before Send
        // returns.
        std::string outcome = "no callback";
        mail.Send([&](const EMail::Completion& completion) {
            outcome = "";
            // An error and the cancelled flag come together or not at all.
            EXPECT_EQ(completion.Cancelled, completion.Error != nullptr);
            try {
                if (completion.Error)
                    std::rethrow_exception(completion.Error);
            } catch (const std::exception& error) {
                outcome = error.what();
            }
        });
        return outcome;
    }

    Testing::TestWorld world;
};

TEST_F(Mail, ArrivesWithItsAttachmentsAfterALoginOverTls) {
    const Testing::TemporaryFolder folder;
    // The explicit length of 7 keeps the bytes after the leading zero. The lone dot matters
    // because such a line ends a message in SMTP; the body below has one as well.
    folder.Write("save.dat", std::string_view("\0\r\n.\r\n\xFF", 7));
    MailServer server;
    EMail2GMail mail = Message(server.Provider());
    // With so many two-byte letters the encoded subject exceeds the 75 characters allowed for one
    // encoded word, so it has to be split and joined again.
    mail.Subject = "Informe de colisión número uno: ñññññññññññññññññññññ";
    mail.Body = "<p>¡Hola!</p>\n.\nend";
    mail.IsBodyHtml = true;
    // An empty path and a missing file are skipped without failing the message; save.dat alone
    // arrives.
    mail.AttachmentsPaths = {"", folder.Path() / "missing.dat", folder.Path() / "save.dat"};

    EXPECT_EQ(Send(mail), "");
    EXPECT_EQ(server.Received(), "login: driver@mail.test\n"
                                 "envelope: driver@mail.test -> one@support.test two@support.test\n"
                                 "subject: " +
                                     mail.Subject + "\ntext/html: " + mail.Body +
                                     "\nattachment: save.dat 000D0A2E0D0AFF\n");
}

TEST_F(Mail, ThePasswordGoesOnlyToAServerThatProvesWhoItIs) {
    for (const auto& [certifiedAddress, isTrusted] :
         {std::pair{"127.0.0.1", false}, {"127.0.0.2", true}, {"", false}}) {
        MailServer server(certifiedAddress);
        MailProvider provider = server.Provider();
        if (!isTrusted)
            provider.TrustedCertificates.clear();
        EXPECT_THAT(Send(Message(provider)), HasSubstr("SSL")) << certifiedAddress;
        EXPECT_EQ(server.Received(), "");
    }
}

TEST_F(Mail, ARefusedLoginIsReported) {
    MailServer server;
    EMail2GMail mail = Message(server.Provider());
    mail.Password = "wrong";
    EXPECT_THAT(Send(mail), HasSubstr("Login denied"));
    // The login is recorded but no envelope follows, so sending stops at the refusal.
    EXPECT_EQ(server.Received(), "login: driver@mail.test\n");
}

TEST_F(Mail, AMalformedMessageIsRefusedBeforeAnyServerIsAsked) {
    // The second sender ends in the right domain and so passes the domain check; its line breaks
    // have to be caught separately, as they would start new SMTP commands.
    const std::pair<void (*)(EMail&), const char*> faults[] = {
        {[](EMail& mail) { mail.From = "driver@other.test"; }, "To EMail is not valid [driver@other.test]"},
        {[](EMail& mail) { mail.From = "a\r\nRSET\r\nb@mail.test"; }, "malformed"},
        {[](EMail& mail) { mail.To = {"one@support.test\r\nDATA"}; }, "malformed"},
        {[](EMail& mail) { mail.To.clear(); }, "recipient"},
        {[](EMail& mail) { mail.Subject = "Hi\nBcc: spy@evil.test"; }, "line break"},
    };
    for (const auto& [spoil, reason] : faults) {
        // No mail server is expected on port 1, so a message that got past the checks would fail
        // with a connection error instead of the reason listed.
        EMail2GMail mail = Message({.Host = "127.0.0.1", .Port = 1, .Domain = "mail.test"});
        spoil(mail);
        EXPECT_THAT(Send(mail), HasSubstr(reason));
    }
    EXPECT_THAT(Send(Message({})), HasSubstr("not valid")) << "nothing is sent until a provider is set";
}

TEST(CrashReport, CarriesBothSavesOnceItIsEnabled) {
    MailServer server;
    const MailProvider provider = server.Provider();
    const std::string providerYaml =
        fmt::format("{{Host: {}, Port: {}, Domain: {}, TrustedCertificates: {}}}", provider.Host, provider.Port,
                    provider.Domain, provider.TrustedCertificates);
    Testing::TestGame game{{.fields = {{"SenderEmail", "driver@mail.test"},
                                       {"SenderPassword", MailServer::Password},
                                       {"SenderProvider", providerYaml}}}};
    game.App().ToEmails = {"too-early@support.test"};
    // Reports are not enabled yet, so this must send nothing. Otherwise the server's single
    // session would record the too-early address.
    game.App().SendCrashReportByEmail();
    // Without recipients the report goes to the sender's own address, as the expected envelope
    // shows.
    game.App().ToEmails.clear();
    game.App().EnableCrashReport = true;
    game.App().SendCrashReportByEmail();

    const std::string received = server.Received();
    EXPECT_THAT(received, HasSubstr("-> driver@mail.test\nsubject: Crash Report\ntext/plain: App Version = 1."));
    // The server lists attachments in hexadecimal, so both saves are compared byte for byte with
    // the files on disk.
    for (const std::string name : {"ZEPHON.dat", "ZEPHONAppData.dat"})
        EXPECT_THAT(received, HasSubstr(name + " " + Engine::ToHex(game.Files().ReadAllBytes(game.PathOf(name)))));
}

}  // namespace
