#include "engine/canvas/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Time.h"
#include "tools/script/Player.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

/// From the title to the starter car on the avenue of the city, by touch.
constexpr std::string_view IntoTheCity = R"(
until window M001_Welcome
tap TapToStart
until window M100_Home
tap FreeRoam
until window M400_GamePlay
tap FreeRoam
until window M401_GamePlay
tap Zone
until window G000_HUD
await /scenes has city
wait 5
)";

/// Round the blocks by the avenue and back, among the traffic.
constexpr std::string_view CityLap = R"(
drive 0 -10
drive 400 0
drive 400 -200
drive 400 0
drive 0 0
drive 0 -300
)";

/// Through both tunnels to the other zones and back, which brings each zone's scene and takes it away again.
constexpr std::string_view TunnelsAndBack = R"(
drive 0 -10
drive 400 0
drive 780 0
drive 800 -40
drive 825 -20
drive 812 -2
drive 740 0
drive 400 0
drive 0 0
drive 0 400
drive 0 940
drive 30 960
drive 30 930
drive 0 910
drive 0 800
drive 0 300
)";

/// The pretended graphics memory chooses the tier: below 1 GB the lowest, from 2 GB the highest.
App::Options Device(int megabytes) {
    App::Options options;
    options.graphicsMemory = megabytes;
    return options;
}

/// At least this many frames are timed: the route is driven again until they are reached.
constexpr std::uint64_t TimedFrames = 10'000;

/// Simulated seconds per wall-clock second, with 50 traffic cars, nothing drawn, and the longest frame of the drive.
void Simulate(benchmark::State& state, std::string_view route) {
    Script::Player player{Device(4096)};
    player.Play(IntoTheCity, "into the city");
    double simulated = 0., wall = 0., longest = 0., longestWait = 0.;
    std::uint64_t frames = 0, laps = 0;
    player.TakeLongestFrame();
    player.TakeLongestWait();
    const std::uint64_t layoutsBefore = Service<Canvases>().counters.layouts;
    for (auto _ : state) {
        const double from = Time::RealTime();
        const std::uint64_t firstFrame = Time::FrameCount();
        const auto start = Clock::now();
        for (; Time::FrameCount() - firstFrame < TimedFrames; ++laps)
            player.Play(route, "route");
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        simulated += Time::RealTime() - from;
        frames += Time::FrameCount() - firstFrame;
        longest = std::max(longest, player.TakeLongestFrame());
        longestWait = std::max(longestWait, player.TakeLongestWait());
    }
    state.counters["times_real_time"] = simulated / wall;
    state.counters["longest_frame_ms"] = longest * 1000.;
    state.counters["longest_wait_ms"] = longestWait * 1000.;
    state.counters["frames"] = double(frames);
    state.counters["laps"] = double(laps);
    state.counters["layouts"] = double(Service<Canvases>().counters.layouts - layoutsBefore);
    state.counters["traffic_cars"] = player.State().value("/traffic/active"_json_pointer, 0);
}

BENCHMARK_CAPTURE(Simulate, city, CityLap)->Name("drive/simulate")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Simulate, zones, TunnelsAndBack)
    ->Name("drive/zone_streaming")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// Frames drawn at 1280x720 with the HUD, the car pulling away down the avenue.
void Draw(benchmark::State& state, int megabytes) {
    Script::Player player{Device(megabytes)};
    player.Play(IntoTheCity, "into the city");
    player.Play("press Gas", "gas");
    Graphics& graphics = Service<Graphics>();
    graphics.SetDrawing(Graphics::Drawing::EveryFrame);
    player.Wait(0.5);
    std::int64_t triangles = 0, drawCalls = 0;
    for (auto _ : state) {
        player.Step();
        triangles = std::max<std::int64_t>(triangles, graphics.LastFrameCounters().triangles);
        drawCalls = std::max<std::int64_t>(drawCalls, graphics.LastFrameCounters().drawCalls);
    }
    state.counters["fps"] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["triangles"] = double(triangles);
    state.counters["draw_calls"] = double(drawCalls);
}

BENCHMARK_CAPTURE(Draw, low, 512)
    ->Name("drive/draw_low")
    ->Iterations(400)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, high, 4096)
    ->Name("drive/draw_high")
    ->Iterations(400)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
