/*
 * Bakes a content folder into a pack from the command line. The options fill the settings, the
 * generators are registered, and the faults that the bake returns go to stderr, one a line.
 */
#include "app/Application.h"
#include "tools/bake/Register.h"
#include "tools/bake/pipeline/Baker.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// The handler covers the whole body, so an exception from any step is printed and ends with 1, the
// same code that faults give.
int main(int argc, char** argv) try {
    Bake::Baker::Settings settings;
    std::filesystem::path pack;
    CLI::App command{"Bakes ZEPHON's content into the pack that the game reads.", "zephon-bake"};
    command.add_option("CONTENT", settings.contentFolder, "The content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("PACK", pack, "The pack to write")->required();
    command.add_option("--cache", settings.cacheFolder, "A folder in which to keep what the generators made");
    command.add_option("--made-by", settings.madeBy, "Files whose change makes every generator run again");
    // A value here means that the program ends at once with that code, before anything is baked.
    if (const auto exitCode = App::ParseOptions(command, argc, argv))
        return *exitCode;

    Bake::Baker baker{App::AllClasses()};
    Bake::RegisterGenerators(baker);
    const std::vector<std::string> faults = baker.Bake(settings, pack);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "zephon-bake: %s\n", error.what());
    return 1;
}
