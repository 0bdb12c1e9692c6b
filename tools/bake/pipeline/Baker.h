#pragma once

#include "engine/content/Content.h"
#include "tools/bake/pipeline/Job.h"

#include <set>

namespace Bake {

/// Turns the content folder into a pack.
///
/// A YAML file with a `generator` key is a job for that generator; any other is a document. Other files are converted
/// if their extension has a converter, and copied if not. Drawings (.svg), and files or folders whose names begin with
/// '_', are only there for generators to read.
///
/// Everything is then loaded with the game's own loader, so that a fault in the content fails the bake.
class Baker {
public:
    using Generator = std::function<void(Job&)>;
    /// Looks over the loaded content for what no single document shows, and throws on a fault.
    using Check = std::function<void(Engine::Content& content, const MemorySource& baked)>;

    /// What a generator's results depend on, besides its sources.
    enum class Uses {
        BakeOnly,
        GameCode,  ///< It runs again whenever any of the game changes, so it should be quick.
    };

    struct Settings {
        std::filesystem::path contentFolder;
        std::filesystem::path cacheFolder;          ///< Empty to keep nothing.
        std::vector<std::filesystem::path> madeBy;  ///< The files that hold the generators' code.
    };

    explicit Baker(std::shared_ptr<const Engine::TypeRegistry> types) : m_types(std::move(types)) {}

    /// `name` is the value of a document's `generator` key or, with its dot, the extension of the files to convert.
    void AddGenerator(std::string name, Generator generator, Uses uses = Uses::BakeOnly);
    void AddCheck(Check check) { m_checks.push_back(std::move(check)); }

    /// Gives the faults that it found, one line each. The pack is only written when there are none.
    std::vector<std::string> Bake(const Settings& settings, const std::filesystem::path& pack);

private:
    struct Recipe {
        Generator generate;
        Uses uses;
    };

    struct Order {
        Job job;
        const Recipe* recipe;
    };

    void AddSource(const std::filesystem::path& folder, const std::string& name);
    void RunJobs(const Settings& settings);
    void TakeOutputs();
    void Validate();
    /// Keeps what `step` throws as a fault, which is blamed on `place` unless it names its own.
    void Attempt(std::string_view place, const std::function<void()>& step);

    std::shared_ptr<const Engine::TypeRegistry> m_types;
    std::map<std::string, Recipe, std::less<>> m_recipes;
    std::vector<Check> m_checks;

    std::shared_ptr<MemorySource> m_baked;
    std::vector<Order> m_orders;
    std::mutex m_faultsMutex;
    std::set<std::string> m_faults;
};

}  // namespace Bake
