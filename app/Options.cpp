/*
 * Declares the shared command-line options and turns the outcome of parsing into either nothing,
 * which means carry on, or an exit code. The options write straight into the struct passed to
 * AddCommonOptions, which therefore has to outlive the parse.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <regex>

namespace App {
namespace {

// Takes two to four digits on each side with no leading zero, so each number lies from 10 to 9999
// and std::stoi cannot overflow. "1280x720" gives 1280 and 720, while "0x720" throws.
void ParseSize(const std::string& text, Options& options) {
    std::smatch parts;
    if (!std::regex_match(text, parts, std::regex{"([1-9][0-9]{1,3})x([1-9][0-9]{1,3})"}))
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
    options.width = std::stoi(parts[1]);
    options.height = std::stoi(parts[2]);
}

}  // namespace

std::string_view Version() {
    return ZEPHON_VERSION;
}

void AddCommonOptions(CLI::App& command, Options& options) {
    command.set_version_flag("--version", fmt::format("ZEPHON {}", Version()));
    command.add_option("--data-dir", options.dataDir, "The folder for saves and settings")->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ParseSize(text, options); }, "The size of the screen")
        ->type_name("WxH");
    command.add_flag("--offline", options.offline, "Play as if there were no network");
    command.add_option("--time-server", options.timeServers, "An HTTP address or an SNTP host to take the time from");
}

std::optional<int> ParseOptions(CLI::App& command, int argc, char** argv) {
    command.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return fmt::format("{}: {} (see --help)\n", failed->get_name(), error.what());
    });
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive here as exceptions too. CLI11 prints their text and
        // gives 0, and a bad option gives another code.
        return command.exit(error);
    }
}

}  // namespace App
