/*
 * Parses the command line, reads the whole script into memory, plays it through one player and
 * then quits that player. A std::exception thrown anywhere on this path ends in the handler around
 * main, which prints its text to stderr and returns 1.
 */
#include "tools/script/Player.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string ReadScript(const std::string& file) {
    std::ostringstream text;
    if (file == "-")
        text << std::cin.rdbuf();
    else if (const std::ifstream in{file})
        text << in.rdbuf();
    else
        throw Script::Failure(file + ": cannot be read");
    return text.str();
}

}  // namespace

int main(int argc, char** argv) try {
    App::Options options;
    std::string file;
    int framesPerSecond = 60;
    CLI::App command{"Plays ZEPHON from a script, without a window.", "zephon-script"};
    App::AddCommonOptions(command, options);
    command.add_option("--fps", framesPerSecond, "Frames per second of game time")->check(CLI::Range(1, 1000));
    command.add_option("--seed", options.seed, "The seed of the game's random numbers");
    command.add_option("--graphics-memory", options.graphicsMemory,
                       "Megabytes to report, which choose the quality tier");
    command.add_option("FILE", file, "The script, or - for standard input")->required();
    // Whatever exit code comes back here ends the run before the script is read or a player
    // exists.
    if (const auto exitCode = App::ParseOptions(command, argc, argv))
        return *exitCode;

    const std::string script = ReadScript(file);
    // A popup's background is drawn when it opens, long before the line that asks for the picture.
    options.pictures = script.starts_with("shot ") || script.find("\nshot ") != std::string::npos;
    Script::Player player{options, framesPerSecond};
    player.Play(script, file);
    player.Quit();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "zephon-script: %s\n", error.what());
    return 1;
}
