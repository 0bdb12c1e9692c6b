/*
 * Compiles each language's PO files into a binary catalogue with the external `msgfmt`, then
 * checks the baked result. The generator writes one `.mo` file per language. The check reads those
 * files back from the baked output, looks up the keys used in every baked document, and compares
 * the catalogues with each other. The first missing translation ends the bake.
 */
#include "tools/bake/locales/Catalogues.h"

#include "tools/bake/pipeline/Baker.h"
#include "ui/localization/Catalog.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bake {

using Engine::Node;
using RozuVeviviv::Catalog;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view KeyPrefix = "STR_";

struct Parameters {
    std::string domain;
    std::string sources;  ///< A folder that has a folder of PO files for each language.
    std::vector<std::string> languages;

    ENGINE_RECORD(Parameters, domain, sources, languages)
};

/// msgfmt itself names the file and line of whatever it refuses.
Engine::Bytes RunMsgfmt(const std::vector<std::string>& sources) {
    std::string output = fs::temp_directory_path() / "zephon-catalogue-XXXXXX";
    // `mkstemp` creates the file and writes its unique name over the X's in `output`. Only the
    // name is needed, so the descriptor is closed at once.
    close(mkstemp(output.data()));
    std::vector<std::string> words{"msgfmt", "--endianness=little", "--output-file", output, "--"};
    words.insert(words.end(), sources.begin(), sources.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // These pointers lead into `words`, which must not change until the process has been started.
    // The list has to end with a null.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t process = 0;
    // Stays at -1 when the process cannot be started, so that this too counts as a failure below.
    int status = -1;
    if (posix_spawnp(&process, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0)
        waitpid(process, &status, 0);
    // The file is read and removed before the status is looked at, so a refusal by `msgfmt` leaves
    // no temporary file behind.
    Engine::Bytes catalogue = ReadWholeFile(output);
    fs::remove(output);
    if (status != 0)
        throw std::runtime_error("msgfmt failed");
    return catalogue;
}

void GenerateCatalogues(Job& job) {
    const auto parameters = Engine::Read<Parameters>(job.Parameters());
    for (const std::string& language : parameters.languages) {
        std::vector<std::string> sources;
        for (const std::string& name : job.List(parameters.sources + '/' + language))
            sources.push_back(job.Locate(name));
        // For the domain "game" and the language "de" the name ends in `de/LC_MESSAGES/game.mo`.
        job.Write(fmt::format("{}/{}/LC_MESSAGES/{}.mo", job.Folder(), language, parameters.domain),
                  RunMsgfmt(sources));
    }
}

void CheckKeys(const Node& node, const std::string& file, const Catalog& catalogue) {
    // Only text that begins with the prefix is taken for a key; other text passes unchecked.
    if (node.IsScalar() && node.Text().starts_with(KeyPrefix) && catalogue.GetTranslations(node.Text()).empty())
        node.Fail(fmt::format("{} has no translation in {}", node.Text(), file));
    for (const Node& child : node.Children())
        CheckKeys(child, file, catalogue);
}

void CheckTranslations(Engine::Content&, const MemorySource& baked) {
    std::map<std::string, Catalog> catalogues;
    for (const auto& [name, bytes] : baked.files)
        if (name.ends_with(".mo"))
            catalogues.try_emplace(name, bytes, Engine::Culture::Invariant());

    for (const auto& [file, catalogue] : catalogues) {
        for (const auto& [path, document] : baked.documents)
            CheckKeys(document, file, catalogue);
        // Each catalogue is held against every other in both directions, so it does not matter
        // which of two languages lacks the key.
        for (const auto& [otherFile, other] : catalogues)
            for (const auto& [key, forms] : other.Translations())
                if (catalogue.GetTranslations(key).empty())
                    throw Engine::ContentError(fmt::format("{}: lacks {}, which {} has", file, key, otherFile));
    }
}

}  // namespace

void AddCatalogues(Baker& baker) {
    baker.AddGenerator("catalogues", GenerateCatalogues);
    baker.AddCheck(CheckTranslations);
}

}  // namespace Bake
