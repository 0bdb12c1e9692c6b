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
    bool fullscreen = false;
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
