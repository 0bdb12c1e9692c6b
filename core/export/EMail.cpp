/*
 * Sends one message over SMTP with libcurl in a single blocking transfer. `Send` runs
 * `CheckMessage` before `Transmit`, so no connection is tried for a message that fails the checks,
 * and it turns a standard exception from either into a `Completion`. `Transmit` builds the
 * recipients, headers and MIME content first and then hands libcurl pointers to them, so they must
 * outlive the transfer.
 */
#include "core/export/EMail.h"

#include "core/util/Exceptions.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/FileSystem.h"

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <fmt/ranges.h>

namespace RozuVeviviv {
namespace {

// Covers the whole transfer, connecting included, so large attachments on a slow line count
// against it.
constexpr long TimeoutSeconds = 100;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using TextList = Owned<curl_slist, curl_slist_free_all>;
using Mime = Owned<curl_mime, curl_mime_free>;

void Check(CURLcode code) {
    if (code != CURLE_OK)
        throw std::runtime_error(std::string("[EMail] - Send: ") + curl_easy_strerror(code));
}

// Bytes above 0x7E fail whether `char` is signed or not: they are either negative or greater than
// '~'. Tabs, line breaks and DEL fail too.
bool IsPrintableAscii(char c) {
    return c >= ' ' && c <= '~';
}

/// Addresses go into commands and headers as they stand, so one must not be able to end its line or its brackets.
void CheckAddress(std::string_view address) {
    // `find` and `rfind` agree only when there is a single at sign, and it may be neither the
    // first nor the last character.
    const std::size_t at = address.find('@');
    if (at == 0 || at == std::string_view::npos || at != address.rfind('@') || address.ends_with('@') ||
        !std::ranges::all_of(address, IsPrintableAscii) || address.find_first_of(" <>,;\"") != std::string_view::npos)
        throw FormatException("[EMail] - Send: An address is malformed");
}

/// Plain ASCII stays as it is. Anything else becomes encoded words (RFC 2047), each of whole characters.
std::string HeaderText(std::string_view text) {
    if (std::ranges::all_of(text, IsPrintableAscii))
        return std::string(text);
    std::vector<std::string> words;
    while (!text.empty()) {
        // 36 bytes give 48 base64 characters, or 60 with the 12 of the wrapper. Finishing a cut
        // UTF-8 character adds at most 3 bytes: 39 give 52, or 64 in all, within the 75 that RFC
        // 2047 allows for a word.
        std::size_t size = std::min<std::size_t>(text.size(), 36);
        while (size < text.size() && (text[size] & 0xC0) == 0x80)
            ++size;
        words.push_back("=?UTF-8?B?" + Engine::ToBase64(Engine::AsBytes(text.substr(0, size))) + "?=");
        text.remove_prefix(size);
    }
    // A line break followed by a space continues the header, and decoders drop such space between
    // encoded words.
    return fmt::format("{}", fmt::join(words, "\r\n "));
}

TextList MakeList(const std::vector<std::string>& texts) {
    TextList list;
    for (const std::string& text : texts) {
        // Appending returns null on failure and leaves the old list intact, so `list` keeps owning
        // it until the check has passed. Releasing before the reset matters: the longer list
        // contains the old nodes, which the reset would otherwise free.
        curl_slist* longer = curl_slist_append(list.get(), text.c_str());
        Check(longer ? CURLE_OK : CURLE_OUT_OF_MEMORY);
        std::ignore = list.release();
        list.reset(longer);
    }
    return list;
}

TextList MakeHeaders(const EMail& mail) {
    const auto now = static_cast<std::time_t>(Engine::DateTime::UtcNow().ToUnixTime().TotalSeconds());
    return MakeList({fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000", fmt::gmtime(now)), "From: " + mail.From,
                     fmt::format("To: {}", fmt::join(mail.To, ", ")), "Subject: " + HeaderText(mail.Subject)});
}

curl_mimepart* AddPart(const Mime& message, std::string_view content, const char* type) {
    curl_mimepart* part = curl_mime_addpart(message.get());
    // libcurl copies the content, so a temporary will do, and it returns an error for a null part,
    // which covers a failed `curl_mime_addpart` as well.
    Check(curl_mime_data(part, content.data(), content.size()));
    Check(curl_mime_type(part, type));
    Check(curl_mime_encoder(part, "base64"));
    return part;
}

Mime MakeContent(const EMail& mail, CURL* session) {
    Mime message(curl_mime_init(session));
    AddPart(message, mail.Body, mail.IsBodyHtml ? "text/html; charset=utf-8" : "text/plain; charset=utf-8");
    for (const Engine::Path path : mail.AttachmentsPaths) {
        if (!Engine::Files().Exists(path) || Engine::Files().IsFolder(path))
            continue;
        curl_mimepart* part = AddPart(message, Engine::Files().ReadAllText(path), "application/octet-stream");
        // Just the last path element is sent, so the recipient does not see the local folders.
        Check(curl_mime_filename(part, path.filename().c_str()));
    }
    return message;
}

}  // namespace

void EMail::Send(const Callback& callback) const {
    Completion completion;
    try {
        CheckMessage();
        Transmit();
    } catch (const std::exception&) {
        completion = {std::current_exception(), true, "Exception occurred"};
    }
    // Stands outside the try block, so that an exception thrown by the callback cannot lead to a
    // second call.
    if (callback)
        callback(completion);
}

void EMail::CheckMessage() const {
    if (!IsValid())
        throw InvalidOperationException("To EMail is not valid [" + From + "]");
    if (To.empty())
        throw InvalidOperationException("[EMail] - Send: A recipient must be given");
    CheckAddress(From);
    std::ranges::for_each(To, CheckAddress);
    if (Subject.find_first_of("\r\n") != std::string::npos)
        throw FormatException("[EMail] - Send: The subject holds a line break");
}

void EMail::Transmit() const {
    // Declared first and therefore destroyed last, after the lists and the content that the
    // transfer used.
    const Owned<CURL, curl_easy_cleanup> session(curl_easy_init());
    Check(session ? CURLE_OK : CURLE_FAILED_INIT);
    const TextList recipients = MakeList(To);
    const TextList headers = MakeHeaders(*this);
    const Mime content = MakeContent(*this, session.get());

    // `curl_easy_setopt` is variadic and reads its argument by the option's type, so numbers must
    // be passed as `long`. Strings are copied by libcurl and may be temporaries; the lists and the
    // MIME content are not.
    const auto set = [&session](CURLoption option, auto value) {
        Check(curl_easy_setopt(session.get(), option, value));
    };
    set(CURLOPT_URL, fmt::format("smtp://{}:{}", SMTP_Host(), SMTP_Port()).c_str());
    set(CURLOPT_PROXY, "");  // A web proxy in the environment is not meant for mail.
    set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (const std::string certificates = TrustedCertificates(); !certificates.empty())
        set(CURLOPT_CAINFO, certificates.c_str());
    set(CURLOPT_USERNAME, From.c_str());
    set(CURLOPT_PASSWORD, Password.c_str());
    set(CURLOPT_MAIL_FROM, From.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_MIMEPOST, content.get());
    set(CURLOPT_TIMEOUT, TimeoutSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    Check(curl_easy_perform(session.get()));
}

}  // namespace RozuVeviviv
