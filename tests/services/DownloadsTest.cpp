/*
 * Tests the download manager and its lower-level web requests against a real HTTP server on the
 * loopback address. A receiver queues a download under its key; the manager's ProcessFrame starts
 * waiting requests, the world's step moves transfers along, and the receiver is told how the
 * request ended. Finished results go to a cache on disk, from which later requests for the same
 * address are answered. The server counts what it was asked for, which shows whether an answer
 * came from the network or from the cache. It runs on a thread of its own, so the tests wait for a
 * notice and not for a fixed number of frames.
 */
#include "core/save/format/Hasher.h"
#include "engine/platform/Network.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/runtime/SceneObject.h"
#include "services/downloads/DownloaderBackendAddon.h"
#include "services/downloads/WWWRequest.h"
#include "standins/time/LoopbackHttpServer.h"
#include "tests/fixtures/TestGame.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <semaphore>

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using namespace std::chrono_literals;
using Standins::LoopbackHttpServer;

/// Answers each path with its body, counting how often each was asked for. "/missing" is not there, and "/stall"
/// answers only once the test lets it.
class ResourceServer {
public:
    ResourceServer()
        : m_server([this](const std::string& request) {
              // Skips the four characters of "GET " and reads up to the next space, so "GET /page
              // HTTP/1.1" gives "/page".
              const std::string path = request.substr(4, request.find(' ', 4) - 4);
              std::string body;
              {
                  // The handler runs on the server's thread while the test calls Put() and Hits(),
                  // so both maps are guarded. The lock ends with this block: a stalled answer that
                  // kept it would block the next Put() of the test.
                  const std::scoped_lock guard(m_lock);
                  // Counted before the lookup, so requests for paths that do not exist count too.
                  ++m_hits[path];
                  const auto found = m_bodies.find(path);
                  if (found == m_bodies.end())
                      return std::string{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"};
                  body = found->second;
              }
              if (path == "/stall")
                  m_mayAnswer.acquire();
              return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
          }) {
        Put("/stall", "late");
    }
    // Runs before the members are destroyed. A handler still waiting in "/stall" would otherwise
    // never return, and the server could not shut down.
    ~ResourceServer() { m_mayAnswer.release(); }

    void Put(const std::string& path, std::string body) {
        const std::scoped_lock guard(m_lock);
        m_bodies[path] = std::move(body);
    }
    // A path that nobody has asked for gives 0, since the lookup creates its entry.
    int Hits(const std::string& path) {
        const std::scoped_lock guard(m_lock);
        return m_hits[path];
    }
    void LetTheStallAnswer() { m_mayAnswer.release(); }
    // The path's own slash is dropped because the server's address ends in one, so `path` has to
    // start with "/". The rest is appended unchanged, which one test uses to build whole expected
    // lines.
    std::string Url(std::string_view path) const { return m_server.Url() + std::string{path.substr(1)}; }

private:
    std::mutex m_lock;
    std::map<std::string, std::string> m_bodies;
    std::map<std::string, int> m_hits;
    std::binary_semaphore m_mayAnswer{0};
    // Declared last: the handler uses the members above, so they have to exist before the server
    // starts and outlive it when it stops.
    LoopbackHttpServer m_server;
};

// Writes down each notice as address and state. The key identifies the asker: a second request
// under the same key either joins the first or cancels it, depending on its address.
struct Receiver : Engine::Tracked, IDownloadNotify {
    explicit Receiver(std::string key) : key(std::move(key)) {}
    std::string DownloadKey() const override { return key; }
    void DownloadReady(BaseDownloadHandle& handle) override {
        told.push_back(fmt::format("{} {}", handle.URL(), Engine::EnumName(handle.State())));
    }

    std::string key;
    std::vector<std::string> told;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Downloads : testing::Test {
    // Looked up through the add-on on every call; the result is dereferenced, so the add-on must
    // be present.
    DownloadManager& Manager() { return *FindAddon<DownloaderBackendAddon>()->Manager(); }

    /// Frames as a user of the downloader runs them: its step after each frame's updates.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Manager().ProcessFrame();
            game.World().Step();
        }
    }
    // Gives up after 1000 frames, so a lost notice fails the test instead of hanging it. The count
    // is compared for equality, which also catches extra notices. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    void UntilTold(const Receiver& receiver, std::size_t count = 1) {
        // Generous, since the loopback server is a thread of its own and a busy machine may starve it.
        for (int frame = 0; frame < 1000 && receiver.told.size() < count; ++frame)
            Frames(1);
        ASSERT_EQ(receiver.told.size(), count);
    }
    template <class T>
    std::shared_ptr<T> Fetch(const std::string& path, Receiver& receiver, const std::string& hash = {},
                             bool force = false) {
        // Waits for one notice more than the receiver already has, so that one receiver can serve
        // several downloads in a row.
        const std::size_t before = receiver.told.size();
        auto handle = Manager().QueueDownload<T>(server.Url(path), receiver, hash, force);
        UntilTold(receiver, before + 1);
        return handle;
    }

    // Comes before the game, which is therefore destroyed first while the server its transfers
    // talk to is still there.
    ResourceServer server;
    TestGame game{
        {.addons = {"{class: DownloaderBackendAddonConfig, WaitDelay: 0.1}"}, .stage = TestGame::Stage::Ready}};
};

TEST_F(Downloads, AResourceComesFromTheServerOnceAndThenFromTheCache) {
    server.Put("/news", "first edition");
    Receiver reader("reader");
    const auto fetched = Fetch<TextDownloadHandle>("/news", reader);
    EXPECT_EQ(fetched->State(), DownloadState::Success);
    EXPECT_EQ(fetched->Text, "first edition");
    EXPECT_FALSE(fetched->FromCache());

    // Below the root: the host's hash, "0x", then the address's hash.
    const std::string url = server.Url("/news");
    const std::string expected =
        (std::filesystem::path(Manager().CachePath()) / std::string{Hasher::ComputeHash("127.0.0.1")} / "0x" /
         std::string{Hasher::ComputeHash(url)})
            .string();
    EXPECT_EQ(fetched->LocalURL(), expected);
    EXPECT_EQ(ReadFile(expected), "first edition");
    // The cache lies inside the game's own data folder.
    EXPECT_TRUE(fetched->LocalURL().starts_with(game.PathOf("").string()));

    // The server's text changes, so that from here on the content alone shows where an answer came
    // from.
    server.Put("/news", "second edition");
    Receiver other("other");
    const auto cached = Manager().QueueDownload<TextDownloadHandle>(url, other);
    EXPECT_EQ(Manager().GetStats().Cache, "1/0/1");
    EXPECT_EQ(cached->RequestURL(), "file://" + expected);
    UntilTold(other);
    EXPECT_EQ(cached->Text, "first edition");
    EXPECT_TRUE(cached->FromCache());
    // Still one request to the server: the second reader was served from disk.
    EXPECT_EQ(server.Hits("/news"), 1);

    // Forcing goes past the cached file and also replaces it with the new text.
    const auto forced = Fetch<TextDownloadHandle>("/news", other, {}, true);
    EXPECT_EQ(forced->Text, "second edition");
    EXPECT_EQ(ReadFile(expected), "second edition");
    EXPECT_EQ(server.Hits("/news"), 2);
}

TEST_F(Downloads, EachQueueRunsAtMostTheLimitAtOnce) {
    for (const char* path : {"/a", "/b", "/c", "/d"})
        server.Put(path, path);
    // Puts "/d" into the cache beforehand, so that the later request for it goes to the cache's
    // queue while the other three need the network.
    Receiver early("early");
    Fetch<ByteDownloadHandle>("/d", early);
    Frames(10);  // Until the finished request has left its queue.
    EXPECT_EQ(Manager().GetStats().Pending, "0/0/0");

    Receiver a("a"), b("b"), c("c"), d("d");
    const auto first = Manager().QueueDownload<ByteDownloadHandle>(server.Url("/a"), a);
    const auto second = Manager().QueueDownload<ByteDownloadHandle>(server.Url("/b"), b);
    const auto third = Manager().QueueDownload<ByteDownloadHandle>(server.Url("/c"), c);
    Manager().QueueDownload<ByteDownloadHandle>(server.Url("/d"), d);
    const auto stats = Manager().GetStats();
    // Reads as running against the limit: none of two yet, as queueing alone starts nothing. The
    // cached "/d" is not among the three that wait for the network.
    EXPECT_EQ(stats.InProgress, "0/2");
    EXPECT_EQ(stats.Cache, "1/0/1");
    EXPECT_EQ(stats.Pending, "3/0/3");

    // One step starts requests up to the limit, in the order in which they were queued, so the
    // third has to wait.
    Manager().ProcessFrame();
    EXPECT_EQ(first->State(), DownloadState::InProgress);
    EXPECT_EQ(second->State(), DownloadState::InProgress);
    EXPECT_EQ(third->State(), DownloadState::Pending);
    EXPECT_EQ(Manager().GetStats().InProgress, "2/2");

    // The world's step can finish transfers but does not start any; only ProcessFrame fills a
    // place that has become free.
    game.World().Step();
    EXPECT_EQ(third->State(), DownloadState::Pending) << "starts only at the next step";
    UntilTold(c);
    // By the time "/c" has been told, the other three must have had exactly one notice each if
    // none was lost or repeated.
    EXPECT_EQ(a.told.size() + b.told.size() + d.told.size(), 3u);
    // Finished requests stay in their queues for a few frames, so the counts are read after some
    // more.
    Frames(10);
    EXPECT_EQ(Manager().GetStats().Pending, "0/0/0");
    EXPECT_EQ(Manager().GetStats().Cache, "0/0/0");
}

TEST_F(Downloads, AskingAgainJoinsARunningRequestButNotAnEndedOne) {
    server.Put("/page", "page");
    server.Put("/other", "other");
    Receiver reader("reader");
    const auto handle = Manager().QueueDownload<TextDownloadHandle>(server.Url("/page"), reader);
    // Same receiver, class and address: the same handle comes back while the request waits and,
    // after ProcessFrame, while it runs.
    EXPECT_EQ(Manager().QueueDownload<TextDownloadHandle>(server.Url("/page"), reader), handle);
    Manager().ProcessFrame();
    EXPECT_EQ(Manager().QueueDownload<TextDownloadHandle>(server.Url("/page"), reader), handle);
    UntilTold(reader);
    EXPECT_EQ(handle->State(), DownloadState::Success);

    // Ended, so asking again makes a new request, which is told like any other.
    const auto again = Fetch<TextDownloadHandle>("/page", reader);
    // The first handle is still held here, so the new one cannot have been given its address by
    // chance.
    EXPECT_NE(again, handle);
    EXPECT_EQ(reader.told.back(), server.Url("/page") + " Success");

    // From the cache the handle fetches a file's address, yet the same request is still the same.
    const auto cached = Manager().QueueDownload<TextDownloadHandle>(server.Url("/page"), reader);
    ASSERT_TRUE(cached->FromCache());
    EXPECT_EQ(Manager().QueueDownload<TextDownloadHandle>(server.Url("/page"), reader), cached);
    EXPECT_EQ(cached->State(), DownloadState::Pending);
    // The third notice is for the cached request: asked for twice, told once.
    UntilTold(reader, 3);
    EXPECT_EQ(cached->Text, "page");

    // Another address cancels a waiting request at once, and a running one once its transfer has ended.
    Receiver changer("changer");
    // No frame runs between these two calls, so the first request is still waiting and its
    // receiver is told of the cancellation inside the second call.
    Manager().QueueDownload<TextDownloadHandle>(server.Url("/missing"), changer);
    Manager().QueueDownload<TextDownloadHandle>(server.Url("/other"), changer);
    EXPECT_EQ(changer.told, std::vector<std::string>{server.Url("/missing") + " Cancelled"});
    UntilTold(changer, 2);
    EXPECT_EQ(changer.told[1], server.Url("/other") + " Success");
}

TEST_F(Downloads, AReceiverMayAskAgainWhenItIsToldOfItsCancelledRequest) {
    server.Put("/page", "page");
    server.Put("/other", "other");
    // Told that the waiting request for "/missing" is cancelled, the receiver asks at once for `retry`.
    struct Retrying : Receiver {
        Retrying(DownloadManager& manager, std::string retry)
            : Receiver("retrying"), manager(manager), retry(std::move(retry)) {}
        void DownloadReady(BaseDownloadHandle& handle) override {
            // Notes the notice before asking again, because the new request may bring further
            // notices while this one is being handled. Only "/missing" leads to a retry; otherwise
            // the cancelled "/other" would be asked for again as well.
            Receiver::DownloadReady(handle);
            if (handle.State() == DownloadState::Cancelled && handle.URL().ends_with("/missing"))
                asked = manager.QueueDownload<TextDownloadHandle>(retry, *this);
        }
        DownloadManager& manager;
        std::string retry;
        std::shared_ptr<TextDownloadHandle> asked;
    };
    // The receiver asks from inside the call that is cancelling it, so the manager has to cope
    // with a changed queue. `retry` is what it asks for, and `told` lists the notices in order,
    // without the server's address.
    const struct {
        std::string retry;
        std::vector<std::string> told;
    } cases[] = {
        // The same address as the request that cancelled it: both are one request.
        {"/page", {"/missing Cancelled", "/page Success"}},
        // Another one: the request that is being made cancels it in turn.
        {"/other", {"/missing Cancelled", "/other Cancelled", "/page Success"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.retry);
        Retrying reader(Manager(), server.Url(test.retry));
        Manager().QueueDownload<TextDownloadHandle>(server.Url("/missing"), reader);
        const auto page = Manager().QueueDownload<TextDownloadHandle>(server.Url("/page"), reader);
        ASSERT_NE(reader.asked, nullptr);
        // With "/page" the inner request came first and the outer call joined it, so both hold one
        // handle. With "/other" the outer call cancelled the inner request and made its own.
        EXPECT_EQ(reader.asked == page, test.retry == "/page");
        UntilTold(reader, test.told.size());
        std::vector<std::string> expected;
        for (const std::string& line : test.told)
            expected.push_back(server.Url(line));
        EXPECT_EQ(reader.told, expected);
        EXPECT_EQ(page->Text, "page");
        // A few more frames, to catch a notice that comes late or twice.
        Frames(5);
        EXPECT_EQ(reader.told.size(), test.told.size());
    }
}

TEST_F(Downloads, ACancelledTransferRunsToItsEndButKeepsNothing) {
    // "/stall" holds its answer back until the test allows it, so waiting for the loopback server
    // is kept short.
    Engine::Service<Engine::LoopbackWait>().Patience = 20ms;
    Receiver reader("reader");
    const auto stalled = Manager().QueueDownload<TextDownloadHandle>(server.Url("/stall"), reader);
    // The request must really be running before it is cancelled; a waiting one would be told at
    // once and follow another path.
    for (int frame = 0; frame < 1000 && stalled->State() != DownloadState::InProgress; ++frame)
        Frames(1);
    ASSERT_EQ(stalled->State(), DownloadState::InProgress);
    server.Put("/page", "page");
    const auto next = Manager().QueueDownload<TextDownloadHandle>(server.Url("/page"), reader);
    EXPECT_TRUE(reader.told.empty()) << "a running request is told when its transfer ends";
    // Until now the transfer could not end. Its answer has a valid body, so anything kept of it
    // would be the fault of the cancelled request and not of the server.
    server.LetTheStallAnswer();
    UntilTold(reader, 2);
    // The order is left open, since the cancelled transfer and the new one may end either way
    // round.
    EXPECT_THAT(reader.told,
                testing::UnorderedElementsAre(server.Url("/stall") + " Cancelled", server.Url("/page") + " Success"));
    EXPECT_EQ(stalled->State(), DownloadState::Cancelled);
    EXPECT_FALSE(stalled->HasResult());
    EXPECT_FALSE(std::filesystem::exists(stalled->LocalURL()));
    EXPECT_TRUE(std::filesystem::exists(next->LocalURL()));
}

TEST_F(Downloads, WhatIsNoResultFailsAndIsNotKept) {
    Engine::Bitmap picture({3, 2}, Engine::PixelFormat::Rgba8, Engine::Colors::White);
    const auto png = picture.EncodePng();
    server.Put("/picture.png", std::string{png.begin(), png.end()});
    // The first half of the file: it begins like a PNG but cannot be decoded, so the transfer
    // succeeds and the result does not.
    server.Put("/broken.png", std::string{png.begin(), png.begin() + png.size() / 2});
    server.Put("/empty", "");
    Receiver reader("reader");

    const auto image = Fetch<Texture2DDownloadHandle>("/picture.png", reader);
    ASSERT_TRUE(image->HasResult());
    EXPECT_EQ(image->Image->Size(), Engine::PixelSize(3, 2));
    // The picture was made with an alpha channel, but it is fully opaque and comes back without
    // one.
    EXPECT_EQ(image->Image->Pixels().Format(), Engine::PixelFormat::Rgb8);

    const TemporaryFolder folder;
    const std::string note = "inside";
    // The bundle is written to disk first and then served as plain bytes, so that the download has
    // a real pack to open.
    Engine::Pack::Write(folder.Path() / "bundle", {{"note.txt", Engine::AsBytes(note)}});
    server.Put("/bundle", ReadFile((folder.Path() / "bundle").string()));
    const auto bundle = Fetch<BundleDownloadHandle>("/bundle", reader);
    ASSERT_TRUE(bundle->HasResult());
    EXPECT_EQ(Engine::AsText(bundle->Asset->FindFile("note.txt")->bytes), note);

    // `fetch` is a function so that each request is made within the loop, one after the other. An
    // empty `error` stands for none reported, and `kept` says whether a cache file is left.
    struct Case {
        std::function<std::shared_ptr<BaseDownloadHandle>()> fetch;
        DownloadState state;
        std::optional<std::string> error;
        bool kept;
    };
    // An empty body is a failure for text, sound and bundles but a valid result for bytes and
    // video. These share one address, so most get a cache name of their own; otherwise one could
    // meet a file kept by another.
    const Case cases[] = {
        {[&] { return Fetch<Texture2DDownloadHandle>("/broken.png", reader); }, DownloadState::Failure,
         BaseWWWDownloadHandle::NoDataError, false},
        {[&] { return Fetch<TextDownloadHandle>("/empty", reader); }, DownloadState::Failure,
         BaseWWWDownloadHandle::NoDataError, false},
        {[&] { return Fetch<AudioDownloadHandle>("/empty", reader, "sound"); }, DownloadState::Failure,
         BaseWWWDownloadHandle::NoDataError, false},
        {[&] { return Fetch<BundleDownloadHandle>("/empty", reader, "bundle"); }, DownloadState::Failure,
         BaseWWWDownloadHandle::NoDataError, false},
        {[&] { return Fetch<TextDownloadHandle>("/missing", reader); }, DownloadState::Failure, "HTTP status 404",
         false},
        {[&] { return Fetch<ByteDownloadHandle>("/empty", reader, "bytes"); }, DownloadState::Success, std::nullopt,
         true},
        {[&] { return Fetch<VideoDownloadHandle>("/empty", reader, "video"); }, DownloadState::Success, std::nullopt,
         true},
    };
    for (const Case& test : cases) {
        const auto handle = test.fetch();
        SCOPED_TRACE(handle->GetClassName());
        EXPECT_EQ(handle->State(), test.state);
        EXPECT_EQ(handle->Error(), test.error);
        // A failed handle still knows where its file would have gone, so the same question can be
        // put to both outcomes.
        EXPECT_EQ(std::filesystem::exists(handle->LocalURL()), test.kept);
    }
}

TEST_F(Downloads, ANameForTheCacheFileCannotLeadOutOfTheCache) {
    server.Put("/page", "page");
    Receiver reader("reader");
    const std::filesystem::path root = Manager().CachePath();
    const auto named = Fetch<TextDownloadHandle>("/page", reader, "front");
    // The folder between host and file is the first two characters of the file's name: "fr" for
    // "front", as it is "0x" for a computed hash.
    EXPECT_EQ(named->LocalURL(), (root / std::string{Hasher::ComputeHash("127.0.0.1")} / "fr" / "front").string());

    // Names that climb upwards, contain a separator or are absolute. Appending an absolute path
    // would replace the whole path before it. The manager falls back on the hash of the address,
    // and forcing makes each round write its file anew.
    for (const std::string hash : {"../../escaped", "..", "a/b", "/tmp/escaped"}) {
        const auto handle = Fetch<TextDownloadHandle>("/page", reader, hash, true);
        EXPECT_EQ(std::filesystem::path(handle->LocalURL()).filename().string(),
                  Hasher::ComputeHash(server.Url("/page")))
            << hash;
    }
    EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "escaped"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/escaped"));
}

TEST_F(Downloads, AnInterruptedCacheWriteIsFetchedAgainRatherThanServed) {
    server.Put("/page", "a whole page");
    Receiver reader("reader");
    // Only the write of this one cache file fails, picked out by the hash that is its name; the
    // transfer itself is untouched.
    game.Files().FailAll("write " + std::string{Hasher::ComputeHash(server.Url("/page"))});
    const auto first = Fetch<TextDownloadHandle>("/page", reader);
    // The caller has the text already, so a cache that cannot be written does not turn the
    // download into a failure. What matters is that no partial file is left behind.
    EXPECT_EQ(first->State(), DownloadState::Success);
    EXPECT_FALSE(std::filesystem::exists(first->LocalURL()));

    game.Files().FailAll("");
    const auto second = Fetch<TextDownloadHandle>("/page", reader);
    // With no file under the expected name the request goes to the server again, the second hit,
    // and this time the page is kept whole.
    EXPECT_FALSE(second->FromCache());
    EXPECT_EQ(ReadFile(second->LocalURL()), "a whole page");
    EXPECT_EQ(server.Hits("/page"), 2);
}

TEST(DownloadsWithoutCache, EveryRequestIsFetched) {
    ResourceServer server;
    // With this cache type nothing is written to disk, so the handles have no local address.
    TestGame uncached{
        {.addons = {"{class: DownloaderBackendAddonConfig, CacheType: UNDEFINED}"}, .stage = TestGame::Stage::Ready}};
    server.Put("/page", "page");
    auto& manager = *FindAddon<DownloaderBackendAddon>()->Manager();
    Receiver reader("reader");
    for (int time = 1; time <= 2; ++time) {
        const auto handle = manager.QueueDownload<TextDownloadHandle>(server.Url("/page"), reader);
        // The fixture's helpers belong to its own game, so the same order of manager and world is
        // repeated here. The frame limit keeps a stuck request from hanging the test.
        for (int frame = 0; frame < 20 && handle->IsActive(); ++frame) {
            manager.ProcessFrame();
            uncached.World().Step();
        }
        EXPECT_EQ(handle->State(), DownloadState::Success);
        EXPECT_EQ(handle->LocalURL(), "");
        // The count rises with every round; an answer from a cache would leave it at 1.
        EXPECT_EQ(server.Hits("/page"), time);
    }
}

TEST_F(Downloads, ARequestByClassNameNeedsADownloadHandle) {
    server.Put("/page", "page");
    auto& addon = *FindAddon<DownloaderBackendAddon>();
    Receiver reader("reader");
    // A class that exists but is no download handle gives null, while an address that cannot be
    // used throws, as the next check shows.
    EXPECT_EQ(addon.QueueDownload(server.Url("/page"), "RozuVeviviv.WWWRequest", {}, reader), nullptr);
    EXPECT_THROW(addon.QueueDownload("no address", "RozuVeviviv.TextDownloadHandle", {}, reader),
                 std::invalid_argument);
    const auto handle = addon.QueueDownload(server.Url("/page"), "RozuVeviviv.TextDownloadHandle", {}, reader);
    ASSERT_NE(std::dynamic_pointer_cast<TextDownloadHandle>(handle), nullptr);
    // The download has to end first, or there would be no cached file for the clearing to keep or
    // remove.
    UntilTold(reader);
    // A cache that cannot go stays whole, and says so rather than throwing at its caller.
    game.Files().FailAll("delete folder");
    EXPECT_FALSE(addon.ClearLocalCache());
    EXPECT_TRUE(std::filesystem::exists(handle->LocalURL()));
    game.Files().FailAll("");
    EXPECT_TRUE(addon.ClearLocalCache());
    EXPECT_FALSE(std::filesystem::exists(handle->LocalURL()));
    // Clearing removes the cache folder itself and not only the files in it.
    EXPECT_FALSE(std::filesystem::exists(Manager().CachePath()));
}

/// Notes which of a request's lists were called, and what it had when they were.
struct RequestWatcher : Engine::Tracked {
    // Listens to all three ways a request can end, with the watcher as the listeners' owner. The
    // body is copied inside the callback, because the request's object is removed soon after it
    // has told its listeners.
    void Watch(WWWRequest& request) {
        request.OnFinishedRequest.AddListener(this, [this](WWWRequest& r) {
            heard.push_back("finished");
            body = Engine::AsText(r.Response()->Response().Body);
        });
        request.OnErrorRequest.AddListener(this, [this](WWWRequest&) { heard.push_back("error"); });
        request.OnTimeOutRequest.AddListener(this, [this](WWWRequest& r) {
            heard.push_back("timed out");
            timedOutAt = Engine::Time::RealTime();
            // At the moment of the time-out the request already counts as finished, but not as
            // finished well.
            EXPECT_TRUE(r.HasTimedOut() && r.HasFinished() && !r.HasFinishedOk());
        });
    }
    std::vector<std::string> heard;
    std::string body;
    double timedOutAt = 0;
};

TEST_F(Downloads, ARequestTellsHowItEndedAndThenGoes) {
    server.Put("/page", "page");
    RequestWatcher watcher;
    // The last argument makes a request start by itself; the one below passes false and needs
    // StartRequest().
    WWWRequest& found = WWWRequest::CreateNew(server.Url("/page"), nullptr, true);
    watcher.Watch(found);
    EXPECT_EQ(found.GetSceneObject().Name(), "WWWRequest - " + server.Url("/page"));
    WWWRequest& missing = WWWRequest::CreateNew(server.Url("/missing"), nullptr, false);
    watcher.Watch(missing);
    EXPECT_TRUE(missing.StartRequest());
    game.World().Step(3);
    // Two requests and two entries: a request calls just one of its lists, so a 404 is heard as an
    // error and not also as finished.
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"error", "finished"}));
    EXPECT_EQ(watcher.body, "page");
    // Both objects are gone after the steps, so `found` and `missing` must not be used from here
    // on.
    EXPECT_FALSE(Engine::FindObjectNamed("WWWRequest - " + server.Url("/page")));
    EXPECT_FALSE(Engine::FindObjectNamed("WWWRequest - " + server.Url("/missing")));
}

TEST_F(Downloads, AStalledRequestTimesOutInTheFirstFramePastItsTime) {
    Engine::Service<Engine::LoopbackWait>().Patience = 0ms;
    RequestWatcher watcher;
    WWWRequest& stalled = WWWRequest::CreateNew(server.Url("/stall"), nullptr, true);
    watcher.Watch(stalled);
    // Taken before the first step, so that the limit is measured from no later than the start of
    // the request.
    const double start = Engine::Time::RealTime();
    game.World().Step();
    EXPECT_TRUE(stalled.InProgress());
    // A request that is already running cannot be started a second time.
    EXPECT_FALSE(stalled.StartRequest());
    // With the one step above this stays just short of 30 s, and the next half second passes it.
    // The recorded moment must lie beyond 30 s but within two frames of it.
    game.Run(29.9);
    EXPECT_TRUE(watcher.heard.empty());
    game.Run(0.5);
    EXPECT_EQ(watcher.heard, std::vector<std::string>{"timed out"});
    EXPECT_GT(watcher.timedOutAt - start, 30.);
    EXPECT_LT(watcher.timedOutAt - start, 30. + 2 * FrameSeconds);
    EXPECT_FALSE(Engine::FindObjectNamed("WWWRequest - " + server.Url("/stall")));
    EXPECT_EQ(WWWRequest::GetNonCachedURLToken().size(), 8u);
}

}  // namespace
