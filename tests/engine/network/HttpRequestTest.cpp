/*
 * Runs HttpRequest against a small server on the loopback interface, whose handler receives the
 * raw request text and returns the raw response. Most tests use the virtual clock, where a request
 * is complete as soon as it has been constructed, so they read the response at once. The last one
 * uses the real clock and steers the server's thread with semaphores to catch a request halfway.
 */
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Device.h"
#include "engine/platform/Network.h"
#include "standins/time/LoopbackHttpServer.h"
#include "tests/support/TestWorld.h"

#include <semaphore>

namespace Engine {
namespace {

using Standins::LoopbackHttpServer;

HttpResponse Get(const std::string& url) {
    HttpRequest request(url);
    EXPECT_TRUE(request.IsDone()) << "on the virtual clock a frame waits for " << url;
    return request.Response();
}

TEST(HttpRequest, FollowsRedirectsButNeverToAFile) {
    Testing::TestWorld world;
    const LoopbackHttpServer server([](const std::string& request) -> std::string {
        // The space after the path makes the whole path match, not just its beginning.
        if (request.starts_with("GET /old "))
            return "HTTP/1.1 302 Found\r\nLocation: /new\r\nX-Step: 1\r\n\r\n";
        if (request.starts_with("GET /new "))
            return "HTTP/1.1 200 OK\r\nX-Step: 2\r\n\r\nhello";
        if (request.starts_with("GET /trap "))
            return "HTTP/1.1 302 Found\r\nLocation: file:///proc/version\r\n\r\n";
        return "HTTP/1.1 404 Not Found\r\n\r\n";
    });

    const HttpResponse response = Get(server.Url() + "old");
    EXPECT_EQ(response.Error, "");
    EXPECT_EQ(AsText(response.Body), "hello");
    // The value 2 belongs to the last response, so headers of the redirect don't leak through, and
    // the case of a name doesn't matter.
    EXPECT_EQ(response.Header("x-STEP"), "2");

    EXPECT_NE(Get(server.Url() + "trap").Error, "");
    EXPECT_EQ(Get(server.Url() + "missing").Error, "HTTP status 404");
}

TEST(HttpRequest, KeepsNoMoreOfABodyThanItWasAskedFor) {
    Testing::TestWorld world;
    const std::string body(4 << 20, 'x');
    const LoopbackHttpServer server(
        [&body](const std::string&) { return "HTTP/1.1 200 OK\r\nX-Step: 1\r\n\r\n" + body; });
    // Zero keeps headers alone, and the last limit drops a single byte, which must still count as
    // cut. Being cut is not an error.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1000}, body.size() - 1}) {
        SCOPED_TRACE(limit);
        HttpRequest request(server.Url(), limit);
        ASSERT_TRUE(request.IsDone());
        const HttpResponse& response = request.Response();
        EXPECT_EQ(response.Error, "");
        EXPECT_EQ(response.Header("X-Step"), "1");
        EXPECT_EQ(response.Body.size(), limit);
        EXPECT_TRUE(response.BodyCut);
    }
    const HttpResponse whole = Get(server.Url());
    EXPECT_EQ(whole.Body.size(), body.size());
    EXPECT_FALSE(whole.BodyCut);
}

TEST(HttpRequest, WithoutANetworkOnlyFilesAnswer) {
    Testing::TestWorld world;
    const Testing::TemporaryFolder folder;
    folder.Write("page", "kept");
    const LoopbackHttpServer server([](const std::string&) { return "HTTP/1.1 200 OK\r\n\r\n"; });
    Service<Device>().IsInternetReachable = false;

    EXPECT_NE(Get(server.Url()).Error, "");
    EXPECT_EQ(AsText(Get("file://" + (folder.Path() / "page").string()).Body), "kept");
    // Even a name that normally resolves without a network gets no result, yet the lookup finishes
    // instead of hanging.
    HostLookup lookup("localhost", 1);
    EXPECT_TRUE(lookup.IsDone() && !lookup.Result());
}

TEST(HttpRequest, OnTheRealClockASilentServerHoldsUpNeitherAFrameNorAnAbort) {
    Testing::TestWorld world({.clock = Clock::Device()});
    // The semaphores are declared before the server, so they outlive the handler that refers to
    // them.
    std::binary_semaphore asked{0};
    std::binary_semaphore mayAnswer{0};
    const LoopbackHttpServer server([&](const std::string&) {
        asked.release();
        mayAnswer.acquire();
        return "HTTP/1.1 200 OK\r\n\r\n";
    });

    HttpRequest request(server.Url());
    // Waits until the server holds the request, so that the abort meets an exchange under way and
    // not one still to begin.
    asked.acquire();
    EXPECT_FALSE(request.IsDone());
    request.Abort();
    EXPECT_TRUE(request.IsDone());
    EXPECT_NE(request.Response().Error, "");
    // The handler is still blocked here, and without this it would not return.
    mayAnswer.release();
}

}  // namespace
}  // namespace Engine
