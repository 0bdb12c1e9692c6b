#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace App {

/// How the game is started.
struct Options {
    std::filesystem::path dataDir;  ///< Empty for the user's own data folder.
    int width = 1280;
    int height = 720;
    bool window = false;  ///< Opens one, and draws every frame.
    bool fullscreen = false;
    bool pictures = false;              ///< Without a window, still draws what the game captures.
    std::optional<int> graphicsMemory;  ///< Megabytes, in place of what the driver suggests.
    bool offline = false;
    std::vector<std::string> timeServers;  ///< Empty for the local time service.
    std::optional<std::uint64_t> seed;     ///< None for another game every time.
};

std::string_view Version();

/// Declares the options that the game and the script player share.
void AddCommonOptions(CLI::App& command, Options& options);

/// The exit code when the program is to end here: after `--help`, or after one line about a bad option.
std::optional<int> ParseOptions(CLI::App& command, int argc, char** argv);

}  // namespace App
