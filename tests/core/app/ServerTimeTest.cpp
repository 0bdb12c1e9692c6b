/*
 * Checks how the game learns the time from servers, and what it builds on that: played time,
 * counted days, pauses, ticks and countdown texts. Servers with prepared answers listen on
 * loopback, and their addresses go into the add-on's configuration as a list. Query then starts
 * one request and runs the game world until the configured event reports a time or a failure.
 * Where a test has both, the servers are declared before the game, so that they are destroyed
 * after it.
 */
#include "core/time/TimeManagerBackendAddon.h"
#include "core/time/TimeUtils.h"
#include "engine/platform/Device.h"
#include "standins/time/LoopbackHttpServer.h"
#include "tests/fixtures/TestGame.h"
#include "tests/support/TimeZone.h"
#include "tools/script/Player.h"

#include <fmt/chrono.h>
#include <fmt/ranges.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using namespace std::chrono_literals;
using Engine::DateTime;
using Engine::TimeSpan;
using Standins::LoopbackHttpServer;
using testing::ElementsAre;

TimeManagerBackendAddon& Time() {
    return *FindAddon<TimeManagerBackendAddon>();
}

/// Answers each well-formed SNTP request on loopback with the same bytes, or not at all when there are none.
class SntpServer {
public:
    explicit SntpServer(Engine::Bytes reply) : m_socket(socket(AF_INET, SOCK_DGRAM, 0)) {
        // The port stays zero here, which lets the system choose a free one; getsockname then
        // reads back the port that Entry must name.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        // The thread takes its own copy of the reply, because the parameter ends with the
        // constructor. It starts last, when the socket is already bound.
        m_thread = std::thread([this, reply] { Serve(reply); });
    }

    ~SntpServer() {
        // The order matters: shutdown ends the blocking receive in Serve, only then can join
        // return, and the descriptor is closed once the thread no longer uses it.
        shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        close(m_socket);
    }

    std::string Entry() const { return fmt::format("{{URL: 'localhost:{}', ServerType: NTPRuntimeIP}}", m_port); }
    int Port() const { return m_port; }

    // Bytes 40 to 43 hold the seconds since 1900 and bytes 44 to 47 the binary fraction, both with
    // the highest byte first. A top byte of 0x80 in the fraction is therefore half a second. The
    // size must be at least 45, or the write to byte 44 would run past the end.
    static Engine::Bytes Reply(std::uint8_t secondsTopByte, std::uint8_t fractionTopByte, std::size_t size = 48) {
        Engine::Bytes reply(size);
        reply[40] = secondsTopByte;
        reply[44] = fractionTopByte;
        return reply;
    }

private:
    void Serve(const Engine::Bytes& reply) const {
        std::array<std::uint8_t, 64> request{};
        sockaddr client{};
        socklen_t size = sizeof client;
        // A packet of another length ends the loop, and so does the result of a receive that was
        // shut down. With an empty reply the requests are still taken in but stay unanswered.
        while (recvfrom(m_socket, request.data(), request.size(), 0, &client, &size) == 48)
            if (request[0] == 0x1B && !reply.empty())
                sendto(m_socket, reply.data(), reply.size(), 0, &client, size);
    }

    int m_socket;
    int m_port;
    std::thread m_thread;
};

// The head may carry more than a status line: further headers, or even a blank line and a body,
// are passed on as they stand.
LoopbackHttpServer Answering(std::string head) {
    return LoopbackHttpServer([head](const std::string&) { return "HTTP/1.1 " + head + "\r\n\r\n"; });
}

std::string Entry(const LoopbackHttpServer& server) {
    return fmt::format("{{URL: '{}'}}", server.Url());
}

// The entries keep their order in ServerList, which is the order in which the servers are asked.
TestGame::Settings Asking(const std::vector<std::string>& servers) {
    return {.addons = {
                fmt::format("{{class: TimeManagerBackendAddonConfig, ServerList: [{}]}}", fmt::join(servers, ", "))}};
}

/// The time that a query reported, or "none".
std::string Query(TestGame& game) {
    EventLog listener;
    std::string answer;
    Time().Config().OnTimeReceivedEvent.AddListener(
        &listener, [&](bool received, DateTime time) { answer = received ? time.ToString() : "none"; });
    EXPECT_TRUE(Time().RequestServerTime());
    // A second request is refused while the first is still under way. The first must be accepted,
    // so a caller that queries repeatedly needs a CheckDelayInSeconds that allows it.
    EXPECT_FALSE(Time().RequestServerTime());
    // A failure sets the answer to "none", which is not empty either, so the wait ends in both
    // cases.
    EXPECT_TRUE(game.World().RunUntil([&] { return !answer.empty(); }));
    return answer;
}

TEST(ServerTime, AnHttpDateIsTakenInUtcWhateverTheZone) {
    // POSIX zone strings count westwards, so EET-2 lies two hours ahead of UTC. If the date were
    // read as local time, 08:49:37 would come out as 06:49:37Z.
    const TimeZone zone("EET-2");
    const std::string date = "Sun, 06 Nov 1994 08:49:37 GMT";
    // The header's name may be in lower case and its date may be repeated after a comma, but a
    // status of 500 spoils even a good date.
    const std::pair<std::string, std::string> cases[] = {
        {"200 OK\r\ndate: " + date, "1994-11-06T08:49:37Z"},
        {"200 OK\r\nDate: " + date + "," + date, "1994-11-06T08:49:37Z"},
        {"500 Broken\r\nDate: " + date, "none"},
        {"200 OK\r\nDate: soon", "none"},
        {"200 OK\r\nDate: " + date + "\r\n\r\n" + std::string(4 * HttpTimeServer::MAX_BODY_BYTES, 'x'),
         "1994-11-06T08:49:37Z"},  // a body that is cut short
        {"200 OK", "none"},
    };
    for (const auto& [head, expected] : cases) {
        const LoopbackHttpServer server = Answering(head);
        TestGame game{Asking({Entry(server)})};
        EXPECT_EQ(Query(game), expected) << head;
    }
}

TEST(ServerTime, ServersAreAskedInTurnUntilOneGivesASoundAnswer) {
    const SntpServer zero(SntpServer::Reply(0, 0));
    const SntpServer cut(SntpServer::Reply(0xD0, 0, 45));
    const SntpServer sound(SntpServer::Reply(0xE0, 0x80));
    const SntpServer unneeded(SntpServer::Reply(0xF0, 0));
    // The temporary server is gone at the end of this statement, which leaves a port where nobody
    // listens.
    const std::string closedPort = SntpServer({}).Entry();
    // The first five entries are, in order: an address of six bytes, a closed port, a time of
    // zero, a reply of 45 bytes instead of 48, and the sound server. The last of these is reached
    // through IpData and the port of its URL, while the host name goes unused. Each server that
    // sends a time has its own top byte, so the result shows which one was believed.
    TestGame game{Asking(
        {"{ServerType: NTPFixedIP, IpData: [1, 2, 3, 4, 5, 6]}", closedPort, zero.Entry(), cut.Entry(),
         fmt::format("{{URL: 'unused.invalid:{}', ServerType: NTPFixedIP, IpData: [127, 0, 0, 1]}}", sound.Port()),
         unneeded.Entry()})};
    Query(game);
    // 0xE0000000 is 3,758,096,384 seconds, and the fraction 0x80000000 adds 500 milliseconds.
    EXPECT_EQ((Time().LastReceivedServerTime() - DateTime(1900, 1, 1)).TotalMilliseconds(), 3'758'096'384'500.);
    EXPECT_EQ(Time().LastReceivedServerTime().Kind(), Engine::DateTimeKind::Utc);
}

TEST(ServerTime, ASilentServerIsGivenUpAfterTheTimeOut) {
    const SntpServer silent({});
    TestGame game{Asking({silent.Entry()})};
    Engine::Service<Engine::LoopbackWait>().Patience = 0ms;
    const double start = Engine::Time::RealTime();
    EXPECT_EQ(Query(game), "none");
    // The clock read here is the engine's: the query gives up about 10 seconds after it began.
    EXPECT_NEAR(Engine::Time::RealTime() - start, 10, 0.2);
    EXPECT_FALSE(Time().HasReceivedTime());
    // Without any answer the stamp keeps this fixed starting value, so HasReceivedTime is what
    // tells a real time from none.
    EXPECT_EQ(Time().LastReceivedServerTime().ToString(), "1975-08-10T08:00:00Z");
}

TEST(ServerTime, ServersThatNeverAnswerAreToldTwiceLikeALostNetwork) {
    const SntpServer silent({});
    TestGame game{Asking({silent.Entry()})};
    Engine::Service<Engine::LoopbackWait>().Patience = 0ms;
    // Without a delay, each round may ask again as soon as the one before has failed. The third
    // failure in a row raises no further event.
    Time().Config().CheckDelayInSeconds = 0;
    EventLog log;
    log.Watch("lost", Time().Config().OnNoReachableOnlineTimeEvent);
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(Query(game), "none");
    EXPECT_THAT(log.Take(), ElementsAre("lost", "lost"));
}

TEST(ServerTime, TheEstimateRunsInRealTimeAndIgnoresTheDevicesDate) {
    const LoopbackHttpServer server = Answering("200 OK\r\nDate: Sun, 06 Nov 1994 08:00:00 GMT");
    TestGame game{Asking({Entry(server)})};
    Query(game);
    // Neither the pause nor the day added to the device's date may show: 5 seconds after the
    // answer of 08:00:00 the estimate is 08:00:05.
    Time().PauseGame();
    game.GetClock().ShiftDate(24h);
    game.Run(5);
    EXPECT_NEAR((Time().LastReceivedServerTime() - DateTime(1994, 11, 6, 8)).TotalSeconds(), 5, 0.1);
    // About 5 seconds after the last query a new one is still refused, and after about 10.1
    // seconds it is accepted, so the default delay lies between the two.
    EXPECT_FALSE(Time().RequestServerTime());
    game.Run(5.1);
    EXPECT_TRUE(Time().RequestServerTime());
}

TEST(ServerTime, OnlyShortGapsCountAsPlayedTime) {
    // The server's own date jumps, as after a long sleep of the phone or a server that was set back.
    std::atomic<std::int64_t> serverUnixSeconds =
        (DateTime(2025, 6, 1, 12).ToUnixTime().Ticks()) / TimeSpan::TicksPerSecond;
    // The handler formats the date afresh for each request from a variable it holds by reference,
    // which is why that variable is declared before the server.
    const LoopbackHttpServer server([&](const std::string&) {
        const std::tm date = fmt::gmtime(static_cast<std::time_t>(serverUnixSeconds.load()));
        return fmt::format("HTTP/1.1 200 OK\r\nDate: {:%a, %d %b %Y %H:%M:%S} GMT\r\n\r\n", date);
    });
    TestGame game{Asking({Entry(server)})};
    Time().Config().CheckDelayInSeconds = 0;
    Query(game);
    const auto statistics = CurrentAddonUserData<TimeManagerAddonUserData>("TimeManager");
    // A gap counts only while its size is below 180 seconds, in either direction: 179 is added in
    // full, 180 not at all, and -30 is taken off the total.
    for (const auto [gap, counted] : {std::pair{179, 179}, {180, 0}, {-30, -30}, {-180, 0}, {-86400, 0}}) {
        const double before = statistics->TotalPlayedTime();
        // The stamp is read anew in each round because the previous answer has moved it. From a
        // stamp of 12:00:00, a gap of 179 makes the server answer 12:02:59.
        const DateTime stamp = Time().GetAddonData<TimeManagerAddonData>()->LastServerTimeStamp;
        serverUnixSeconds = stamp.AddSeconds(gap).ToUnixTime().Ticks() / TimeSpan::TicksPerSecond;
        Query(game);
        EXPECT_EQ(statistics->TotalPlayedTime() - before, counted) << gap;
    }
}

TEST(ServerTime, ADayIsCountedOnceMoreThanOneHasPassedSinceTheLast) {
    TestGame game{{.addons = {"addons/time"}}};
    const auto statistics = CurrentAddonUserData<TimeManagerAddonUserData>("TimeManager");
    // The sessions begin at 0, 13, 26 and 39 hours. The third is more than 24 hours after the day
    // counted at 0, while the fourth is only 13 hours after the one counted at 26. Measuring from
    // the previous session instead would never count a second day.
    for (const int expectedDays : {1, 1, 2, 2}) {
        statistics->RegisterNewSession();
        EXPECT_EQ(statistics->TotalDaysPlayed(), expectedDays);
        game.GetClock().ShiftDate(13h);
    }
    EXPECT_EQ(statistics->TotalSessions(), 4);
}

TEST(ServerTime, ALostNetworkIsToldTwiceAndItsReturnBringsTheTime) {
    // The game is created but not yet started, so the network is already down and both events are
    // watched when start-up begins.
    TestGame game{{.addons = {"addons/time"}, .stage = TestGame::Stage::Created}};
    Engine::Service<Engine::Device>().IsInternetReachable = false;
    auto& config = *Engine::LoadAsset<TimeManagerBackendAddonConfig>("addons/time");
    EventLog log;
    log.Watch("lost", config.OnNoReachableOnlineTimeEvent);
    log.Watch("back", config.OnReachableOnlineTimeEvent);
    game.World().Run(130, 0.1);
    EXPECT_FALSE(Time().HasReceivedTime());

    Engine::Service<Engine::Device>().IsInternetReachable = true;
    game.World().Run(31, 0.1);
    EXPECT_TRUE(Time().HasReceivedTime());
    EXPECT_THAT(log.Take(), ElementsAre("lost", "lost", "back"));
}

TEST(ServerTime, TheGameAsksTheServersOfItsOptionsOrElseItsOwn) {
    const SntpServer sntp(SntpServer::Reply(0xE0, 0));
    const LoopbackHttpServer http = Answering("200 OK\r\nDate: Sun, 06 Nov 1994 08:00:00 GMT");
    // An address with a scheme is asked over HTTP, and a bare host and port over SNTP, where
    // 0xE0000000 seconds after 1900 fall in 2019. Offline, the year is that of the stamp's
    // starting value.
    const std::pair<App::Options, int> cases[] = {
        {{}, 2025},
        {{.timeServers = {http.Url()}}, 1994},
        {{.timeServers = {fmt::format("127.0.0.1:{}", sntp.Port())}}, 2019},
        {{.offline = true}, 1975},
    };
    for (const auto& [options, year] : cases) {
        Script::Player player{options};
        player.Until([] { return GameApp::IsInstanceValid() && GameApp::Instance()->GameMgr(); }, 30, "start-up");
        player.Wait(0.2);
        EXPECT_EQ(Time().LastReceivedServerTime().Year(), year);
    }
}

// Adds up the time it is told before calling onTick, so a tick whose callback throws is still
// counted.
struct Receiver : Engine::Tracked, ITimeTickNotifier {
    float elapsed = 0.f;
    std::function<void()> onTick = [] {};

    void Tick(float elapsedTime) override {
        elapsed += elapsedTime;
        onTick();
    }
};

TEST(Ticks, GameTimeStandsUntilEveryPauseIsResumed) {
    TestGame game{{.addons = {"addons/time"}}};
    Receiver inGameTime;
    Receiver inRealTime;
    EXPECT_TRUE(Time().AddNotifier(0.5f, false, &inGameTime));
    EXPECT_FALSE(Time().AddNotifier(0.5f, false, &inGameTime));
    EXPECT_TRUE(Time().AddNotifier(0.5f, true, &inRealTime));

    // This resume has no pause to match and must not be saved up: if it counted, the two pauses
    // and one resume that follow would cancel out and game time would run.
    Time().ResumeGame(false);
    Time().PauseGame();
    Time().PauseGame();
    Time().ResumeGame(false);
    game.Run(1.2);
    EXPECT_EQ(inGameTime.elapsed, 0.f);
    // In 1.2 seconds an interval of 0.5 completes twice, which gives 1.0; the remaining 0.2 is not
    // reported.
    EXPECT_EQ(inRealTime.elapsed, 1.f);

    Time().PauseGame();
    // Two pauses are open at this point, and passing true lifts both at once.
    Time().ResumeGame(true);
    game.Run(1.2);
    EXPECT_EQ(inGameTime.elapsed, 1.f);
}

TEST(Ticks, ReceiversMayLeaveDieOrFailInTheMiddleOfATick) {
    TestGame game{{.addons = {"addons/time"}}};
    Receiver failing;
    auto doomed = std::make_unique<Receiver>();
    Receiver last;
    // While its own tick is being delivered, this receiver leaves the list, destroys the one
    // registered after it and then throws. The last receiver must still get its tick.
    failing.onTick = [&] {
        Time().RemoveNotifier(2.f, true, &failing);
        doomed.reset();
        throw std::runtime_error("failed");
    };
    last.onTick = [&] { EXPECT_TRUE(Time().RemoveNotifier(2.f, true, &last)); };
    for (Receiver* receiver : {&failing, doomed.get(), &last})
        Time().AddNotifier(2.f, true, receiver);

    game.Run(5);
    // A second tick would be due at 4 seconds, within the 5 that are run, so exactly 2 shows that
    // leaving during a tick takes effect.
    EXPECT_EQ(last.elapsed, 2.f);
    EXPECT_EQ(game.World().TakeErrors().size(), 1u);
}

TEST(TimeUtils, CountdownsShowTheirTwoLargestUnits) {
    const auto show = [](int seconds, bool isShort) {
        return TimeUtils::GetDisplayTime(TimeSpan::FromSeconds(seconds), isShort);
    };
    EXPECT_EQ(show(59 * 60 + 5, true), "59 M 05 S");
    // The 59 seconds are dropped rather than shown next to the hours, because the unit directly
    // below them, the minutes, is zero.
    EXPECT_EQ(show(2 * 3600 + 59, true), "2 H");
    EXPECT_EQ(show(2 * 3600 + 5 * 60, true), "2 H 05 M");
    // In the long form the hours run on past 24 instead of turning into days.
    EXPECT_EQ(show(26 * 3600 + 3 * 60 + 4, false), "26:03:04");
}

}  // namespace
