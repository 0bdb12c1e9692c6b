#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct HttpResponse {
    std::string Error;  ///< Empty on success. A status of 400 or more is an error too.
    int Status = 0;
    std::vector<std::pair<std::string, std::string>> Headers;  ///< Those of the last answer, after any redirects.
    std::vector<std::uint8_t> Body;
    bool BodyCut = false;  ///< The body went on past the request's limit, and the rest was not read.

    /// Header names match without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// An address taken apart, with its text in the normal form that a request sends: scheme and host in lower case, and
/// "/" for an empty path.
struct Url {
    std::string Text;
    std::string Scheme;
    std::string Host;  ///< Empty for a file.

    /// Throws `std::invalid_argument` for text that is no absolute address.
    static Url Parse(const std::string& text);
};

/// One GET of an "http", "https" or "file" address. It runs on a thread of its own from construction and is asked
/// about once per frame; destroying it aborts it. It has no time-out: that is the caller's choice.
class HttpRequest {
public:
    /// It keeps at most `bodyLimit` bytes of the body: a longer one ends the transfer there, with `BodyCut` and no
    /// error, so that what a server sends never decides how much memory the game takes.
    explicit HttpRequest(const std::string& url, std::size_t bodyLimit = SIZE_MAX);
    ~HttpRequest();

    bool IsDone();
    /// Only once `IsDone`.
    const HttpResponse& Response() const { return m_response.get(); }
    /// Ends the request with an error, unless it is done already.
    void Abort();

private:
    class Transfer;

    std::unique_ptr<Transfer> m_transfer;
    std::shared_future<HttpResponse> m_response;
    std::chrono::milliseconds m_wait{0};
};

}  // namespace Engine
