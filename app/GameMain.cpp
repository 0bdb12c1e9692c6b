#include "app/Application.h"
#include "engine/audio/Audio.h"

#include "engine/platform/Memory.h"
#include "engine/platform/Window.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t interrupted = 0;

int Play(const App::Options& options) {
    App::Application application{options, Engine::Clock::Device()};
    Engine::Service<Engine::Audio>().OpenDevice();
    Engine::Runtime& runtime = application.GetRuntime();
    while (!runtime.IsQuitRequested() && !interrupted) {
        runtime.RunFrame();
        Engine::Service<Engine::Window>().WaitForNextFrame();
    }
    return runtime.ExitCode();
}

}  // namespace

int main(int argc, char** argv) try {
    // The driver draws on several threads, and the sound and the loaders have their own; two pools between them
    // hold less than one for each.
    Engine::ShareMemoryPools(2);
    Engine::MapLargeBlocksAlone(256 << 10);
    App::Options options{.window = true};
    CLI::App command{"A free-roam driving game.", "zephon"};
    App::AddCommonOptions(command, options);
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    if (const auto exitCode = App::ParseOptions(command, argc, argv))
        return *exitCode;

    // Being told to stop is a normal quit, so that a save that is under way is finished.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { interrupted = 1; });
    return Play(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "zephon: %s\n", error.what());
    return 1;
}
