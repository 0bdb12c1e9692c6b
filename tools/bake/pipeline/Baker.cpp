/*
 * Sorts the content files into jobs, documents and plain files, runs the jobs on several threads,
 * merges what they made, loads the result and writes the pack if no fault came up. Hand-made
 * content must be in m_baked before the outputs are merged, since a hand-made file wins, and
 * validation needs both. Attempt wraps each source, job and load, so a fault in one is kept in
 * m_faults while the rest go on.
 */
#include "tools/bake/pipeline/Baker.h"

#include "engine/content/TypeRegistry.h"
#include "tools/bake/pipeline/Yaml.h"

#include <fmt/format.h>

#include <thread>

namespace Bake {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

bool IsOnlyForGenerators(std::string_view name) {
    // Names are relative to the content folder: the first test catches `_parts/a.yaml`, the second
    // `cars/_base.yaml`, and `cars/my_base.yaml` passes.
    return name.starts_with('_') || name.find("/_") != name.npos || name.ends_with(".svg");
}

std::string StampOf(const std::vector<fs::path>& files) {
    std::string stamp;
    for (const fs::path& file : files)
        stamp += Digest(AsText(ReadWholeFile(file)));
    return stamp;
}

/// The assets that a document defines and that stand on their own.
std::vector<std::string> AssetPaths(const std::string& path, const Node& document) {
    if (path == "project" || document.Get("abstract", false))
        return {};
    // Without this key the document is itself one asset. With it, an entry `red` in the document
    // `cars` becomes `cars#red`.
    if (!document.Has("assets"))
        return {path};

    document.AllowOnly({"each", "assets"});
    std::vector<std::string> paths;
    for (const Node& entry : document.At("assets").Entries())
        if (!entry.Get("abstract", false))
            paths.push_back(path + '#' + entry.Key());
    return paths;
}

}  // namespace

void Baker::AddGenerator(std::string name, Generator generator, Uses uses) {
    m_recipes.insert_or_assign(std::move(name), Recipe{std::move(generator), uses});
}

std::vector<std::string> Baker::Bake(const Settings& settings, const fs::path& pack) {
    m_baked = std::make_shared<MemorySource>();
    m_orders.clear();
    m_faults.clear();

    for (const std::string& name : ListFiles(settings.contentFolder, "."))
        if (!IsOnlyForGenerators(name))
            Attempt(name, [&] { AddSource(settings.contentFolder, name); });
    RunJobs(settings);
    TakeOutputs();

    // Whatever refers to a document that could not be read or made would only repeat that fault.
    if (m_faults.empty())
        Attempt("project", [this] { Validate(); });
    if (m_faults.empty())
        m_baked->WritePack(pack);
    // The set sorts the faults and drops repeats, so thread timing does not change their order.
    return {m_faults.begin(), m_faults.end()};
}

void Baker::AddSource(const fs::path& folder, const std::string& name) {
    const std::string extension = fs::path{name}.extension();
    // The job's constructor fingerprints the source, so a file that cannot be read fails here and
    // not in a worker.
    if (const auto converter = m_recipes.find(extension); converter != m_recipes.end())
        return m_orders.push_back({Job{folder, name}, &converter->second});

    Bytes bytes = ReadWholeFile(folder / name);
    if (extension != ".yaml") {
        m_baked->files.emplace(name, std::move(bytes));
        return;
    }

    Node document = ParseYaml(AsText(bytes), folder / name);
    if (const Node* generator = document.Find("generator")) {
        const auto recipe = m_recipes.find(generator->Text());
        if (recipe == m_recipes.end())
            generator->Fail(fmt::format("unknown generator '{}'", generator->Text()));
        m_orders.push_back({Job{folder, name}, &recipe->second});
    } else {
        m_baked->documents.emplace(fs::path{name}.replace_extension(), std::move(document));
    }
}

void Baker::RunJobs(const Settings& settings) {
    const bool caching = !settings.cacheFolder.empty();
    if (caching)
        fs::create_directories(settings.cacheFolder);
    const std::string bakeStamp = StampOf(settings.madeBy);
    const std::string gameStamp = caching ? StampOf({"/proc/self/exe"}) : "";

    const auto run = [&](Order& order) {
        const std::string& stamp = order.recipe->uses == Uses::GameCode ? gameStamp : bakeStamp;
        // Named after the source's name, not its contents, so a new run overwrites the old result;
        // Restore finds out whether it is stale.
        const fs::path cacheFile = settings.cacheFolder / Digest(order.job.Source());
        if (caching && order.job.Restore(cacheFile, stamp))
            return;
        order.recipe->generate(order.job);
        if (caching)
            order.job.Store(cacheFile, stamp);
    };

    std::atomic<std::size_t> next = 0;
    // Declared after `next` and `run`, so destroyed first: the threads join while both still
    // exist, and no job is running when TakeOutputs begins. The core count may come back as 0,
    // hence the max.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread{[&] {
            // Each index goes to one worker: with 3 orders and 2 workers, 0 to 2 are shared out,
            // then 3 and 4 end the loops.
            for (std::size_t i = next++; i < m_orders.size(); i = next++)
                Attempt(m_orders[i].job.Source(), [&] { run(m_orders[i]); });
        }};
}

void Baker::TakeOutputs() {
    std::set<std::string> generated;
    for (Order& order : m_orders) {
        MemorySource& outputs = order.job.Outputs();
        const auto clash = [&](const std::string& name) {
            m_faults.insert(fmt::format("{}: makes '{}', which is there already", order.job.Source(), name));
        };
        for (auto& [name, bytes] : outputs.files) {
            // A name that is in m_baked but not in `generated` is hand-made, and try_emplace keeps
            // it without a fault. When two jobs make one name, the first stays and the second is
            // blamed.
            if (!generated.insert(name).second)
                clash(name);
            m_baked->files.try_emplace(name, std::move(bytes));
        }
        // Documents have no such precedence: a hand-made one at the same path is a clash too.
        for (auto& [path, document] : outputs.documents)
            if (!m_baked->documents.try_emplace(path, std::move(document)).second)
                clash(path);
    }
}

void Baker::Validate() {
    Content content{m_baked, m_types};
    for (const auto& [name, bytes] : m_baked->files)
        if (m_types->FindFileType(fs::path{name}.extension().string()))
            Attempt(name, [&] { content.Load<Asset>(name); });
    for (const auto& [path, document] : m_baked->documents)
        Attempt(path, [&] {
            for (const std::string& asset : AssetPaths(path, document))
                Attempt(asset, [&] { content.Load<Asset>(asset); });
        });
    // Fail throws, so the first missing scene ends the validation before the checks.
    for (const std::string& scene : content.GetProject().scenes)
        if (!m_baked->documents.contains(scene))
            m_baked->documents.at("project").At("scenes").Fail(fmt::format("there is no document '{}'", scene));

    if (m_faults.empty())
        for (const Check& check : m_checks)
            Attempt("content", [&] { check(content, *m_baked); });
}

void Baker::Attempt(std::string_view place, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        const bool namesItsPlace = dynamic_cast<const ContentError*>(&error) != nullptr;
        // Held only for the insert: jobs must run side by side, and Validate nests one Attempt in
        // another, which would deadlock if the lock spanned `step`.
        const std::lock_guard lock{m_faultsMutex};
        m_faults.insert(namesItsPlace ? error.what() : fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace Bake
