/*
 * Runs one GET through libcurl on its own thread and hands over the outcome in a future. The
 * constructor of HttpRequest either stores a refusal at once or starts Transfer::Run, which drives
 * the transfer until it ends or is aborted. The owner then asks IsDone and reads the response.
 * Abort is how the owner reaches into a running transfer: it sets an atomic flag, wakes the worker
 * and waits for it.
 */
#include "engine/platform/HttpRequest.h"

#include "engine/platform/Device.h"
#include "engine/platform/Network.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Service.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr int FIRST_ERROR_STATUS = 400;
constexpr long MAX_REDIRECTS = 10;
constexpr int POLL_MILLISECONDS = 1000;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

// An address without a scheme gets a guessed one. An address that cannot be read gives an empty
// part instead of an exception, so its failure is reported by the transfer.
std::string PartOfUrl(const std::string& url, CURLUPart part) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK)
        return {};
    // The string is copied out before the temporary handle frees libcurl's text.
    return Handle<char, curl_free>(text).get();
}

/// Where the body goes, and how much of it is kept.
struct BodyTarget {
    HttpResponse* response;
    std::size_t limit;
};

// The unnamed parameter is the element size, which libcurl always gives as 1. With a limit of 10
// and 8 bytes held, a block of 5 adds 2 and sets BodyCut; a body that ends exactly at the limit is
// not cut.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& [response, limit] = *static_cast<BodyTarget*>(target);
    auto& body = response->Body;
    const std::size_t kept = std::min(count, limit - body.size());
    body.insert(body.end(), bytes, bytes + kept);
    // Taking less than was given ends the transfer.
    response->BodyCut = kept < count;
    return kept;
}

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, bool isLoopback, std::size_t bodyLimit) : m_bodyLimit(bodyLimit) {
        CURL* easy = m_easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A caller may ask for a file, but a server must not be able to redirect a request to one.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // libcurl must not use signals for its time-outs, as it runs on a thread beside others
        // here.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, aborting would wait for a name look-up that is still under way.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        if (isLoopback)
            curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    }

    HttpResponse Run() {
        HttpResponse response;
        BodyTarget target{&response, m_bodyLimit};
        // The target lives on this stack frame, so the transfer may only run inside this method.
        curl_easy_setopt(m_easy.get(), CURLOPT_WRITEDATA, &target);
        curl_multi_add_handle(m_multi.get(), m_easy.get());
        const CURLcode result = Perform();
        ReadHead(response);
        curl_multi_remove_handle(m_multi.get(), m_easy.get());

        // A body cut short at the limit ends a whole answer: its head, and as much of the body as was asked for.
        const bool isCut = result == CURLE_WRITE_ERROR && response.BodyCut;
        // The status is looked at only when the transfer itself went well. An answer of 404 gets
        // an error text and still keeps its head and body.
        if (result != CURLE_OK && !isCut)
            response.Error = curl_easy_strerror(result);
        else if (response.Status >= FIRST_ERROR_STATUS)
            response.Error = fmt::format("HTTP status {}", response.Status);
        return response;
    }

    void Abort() {
        // The flag is set before the wake-up, so that the woken loop sees it. A wake-up that comes
        // between two polls is not lost: the next poll returns at once.
        m_isAborted = true;
        curl_multi_wakeup(m_multi.get());
    }

private:
    CURLcode Perform() {
        int running = 0;
        while (!m_isAborted && curl_multi_perform(m_multi.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(m_multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        int queued = 0;
        // A transfer that was stopped before its end has left no message, and counts as aborted.
        // One that had already ended keeps its real result.
        const CURLMsg* outcome = curl_multi_info_read(m_multi.get(), &queued);
        return outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    void ReadHead(HttpResponse& response) {
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.Status = static_cast<int>(status);
        // The -1 selects the last request of a redirect chain.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_easy.get(), CURLH_HEADER, -1, header));)
            response.Headers.emplace_back(header->name, header->value);
    }

    std::size_t m_bodyLimit;
    Handle<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
    Handle<CURLM, curl_multi_cleanup> m_multi{curl_multi_init()};
    std::atomic<bool> m_isAborted = false;
};

// No scheme is guessed here, unlike in PartOfUrl, so "example.org/a" throws. A part that the
// address lacks comes back empty.
Url Url::Parse(const std::string& text) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        throw std::invalid_argument(fmt::format("\"{}\" is no address", text));
    const auto part = [&](CURLUPart which) {
        char* value = nullptr;
        if (curl_url_get(parsed.get(), which, &value, 0) != CURLUE_OK)
            return std::string{};
        return std::string{Handle<char, curl_free>(value).get()};
    };
    return {.Text = part(CURLUPART_URL), .Scheme = part(CURLUPART_SCHEME), .Host = part(CURLUPART_HOST)};
}

// The first header of that name wins. The letters go through `unsigned char` because tolower is
// undefined for negative values.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [key, value] : Headers)
        if (std::ranges::equal(key, name, {}, lower, lower))
            return value;
    return std::nullopt;
}

HttpRequest::HttpRequest(const std::string& url, std::size_t bodyLimit) {
    const bool isFile = PartOfUrl(url, CURLUPART_SCHEME) == "file";
    if (!isFile && !Service<Device>().IsInternetReachable) {
        // The refusal travels in a future too, so IsDone and Response work as usual. `m_transfer`
        // stays null, which Abort checks.
        std::promise<HttpResponse> refusal;
        refusal.set_value({.Error = "There is no network"});
        m_response = refusal.get_future();
        return;
    }
    const bool isLoopback = isFile || IsLoopbackHost(PartOfUrl(url, CURLUPART_HOST));
    m_wait = LoopbackWait::For(isLoopback);
    m_transfer = std::make_unique<Transfer>(url, isLoopback, bodyLimit);
    // The worker holds a bare pointer to the transfer, so `m_transfer` must stay alive until Run
    // has returned. The waiting in Abort, which the destructor calls, sees to that.
    m_response = std::async(std::launch::async, &Transfer::Run, m_transfer.get());
}

HttpRequest::~HttpRequest() {
    Abort();
}

bool HttpRequest::IsDone() {
    // This has to read `m_wait` before the next line sets it to zero. Only the first call can
    // wait; later ones just look.
    const VirtualWait waiting{m_wait > 0ms};
    return m_response.wait_for(std::exchange(m_wait, 0ms)) == std::future_status::ready;
}

void HttpRequest::Abort() {
    if (m_transfer)
        m_transfer->Abort();
    // Blocks until the worker is finished, after which the response is ready to read.
    m_response.wait();
}

}  // namespace Engine
