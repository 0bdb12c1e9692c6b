/*
 * Hands a generator its sources and notes a fingerprint of what it reads, so that a later bake can
 * tell whether to run it again. ReadFile, Locate and List add to m_inputs as the generator asks.
 * Store packs the outputs with a manifest of the stamp and those fingerprints; Restore compares
 * the manifest with the present files and takes the outputs only if all of it matches. Fingerprint
 * must therefore give the same text that the readers recorded.
 */
#include "tools/bake/pipeline/Job.h"

#include "engine/content/Documents.h"
#include "engine/content/Pack.h"
#include "tools/bake/pipeline/Yaml.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>

namespace Bake {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// The document of a cache file that says what its outputs were made from.
constexpr std::string_view Manifest = "(inputs)";

}  // namespace

Bytes ReadWholeFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // On an error `size` holds the largest possible number, which must not be allocated.
    Bytes bytes(error ? 0 : size);
    if (error || !std::ifstream{file, std::ios::binary}.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        throw ContentError(fmt::format("{}: cannot be read", file.string()));
    return bytes;
}

std::string Digest(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

std::vector<std::string> ListFiles(const fs::path& root, const std::string& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // A missing folder gives an end iterator, and so an empty list.
    for (const auto& entry : fs::recursive_directory_iterator{root / folder, missing})
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            names.push_back(entry.path().lexically_relative(root).lexically_normal());
    // Directory order is unspecified, and a folder's fingerprint hashes these names in sequence.
    std::ranges::sort(names);
    return names;
}

Job::Job(fs::path contentFolder, std::string source)
    : m_contentFolder(std::move(contentFolder)), m_source(std::move(source)) {
    // Recorded at once, so that a change to the source counts even if the generator never reads it
    // through the job.
    m_inputs[m_source] = Fingerprint(m_source);
}

std::string Job::Path() const {
    return fs::path{m_source}.replace_extension();
}
std::string Job::Folder() const {
    return fs::path{m_source}.parent_path();
}

Node Job::Parameters() {
    Node parameters = ReadDocument(Path());
    parameters.Remove("generator");
    return parameters;
}

Node Job::ReadDocument(std::string_view path) {
    // Documents fetches templates through this too, so each file in a `from` chain lands in
    // m_inputs.
    Documents documents{[this](std::string_view wanted) -> std::optional<Node> {
        const std::string name = fmt::format("{}.yaml", wanted);
        if (!fs::exists(m_contentFolder / name))
            return std::nullopt;
        return ParseYaml(AsText(ReadFile(name)), m_contentFolder / name);
    }};
    const Node* document = documents.Find(path);
    if (!document)
        throw ContentError(fmt::format("{}: there is no document '{}'", (m_contentFolder / m_source).string(), path));
    return document->IsMap() ? documents.Expand(*document) : *document;
}

Bytes Job::ReadFile(const std::string& name) {
    // An absolute `name` replaces the content folder in this join, which is how system files are
    // reached.
    Bytes bytes = ReadWholeFile(m_contentFolder / name);
    // Taken from the bytes already read, so the record matches what the generator saw.
    m_inputs[name] = Digest(AsText(bytes));
    return bytes;
}

fs::path Job::Locate(const std::string& name) {
    m_inputs[name] = Fingerprint(name);
    return m_contentFolder / name;
}

std::vector<std::string> Job::List(const std::string& folder) {
    // The slash tells Fingerprint to hash the list of names. Adding or removing a file changes it;
    // editing one counts only if the job also reads that file.
    m_inputs[folder + '/'] = Fingerprint(folder + '/');
    return ListFiles(m_contentFolder, folder);
}

void Job::Write(std::string name, Bytes bytes) {
    m_outputs.files.insert_or_assign(std::move(name), std::move(bytes));
}

void Job::WriteDocument(std::string path, Node document) {
    // By way of its packed form, so that an error in it reads the same whether or not it comes from the cache.
    Node packed = ParseJson(ToJson(document), fmt::format("{} (made by {})", path, m_source));
    m_outputs.documents.insert_or_assign(std::move(path), std::move(packed));
}

std::string Job::Fingerprint(const std::string& name) const {
    if (name.ends_with('/'))
        return Digest(fmt::to_string(fmt::join(ListFiles(m_contentFolder, name), "\n")));
    return Digest(AsText(ReadWholeFile(m_contentFolder / name)));
}

bool Job::Restore(const fs::path& cacheFile, const std::string& stamp) try {
    const Pack cached{cacheFile};
    const Node manifest = cached.FindDocument(Manifest).value_or(Node{});
    const auto unchanged = [this](const Node& input) { return Fingerprint(input.Key()) == input.Text(); };
    // The stamp is compared first, so a changed generator costs no reading of inputs.
    if (manifest.At("stamp").Text() != stamp || !std::ranges::all_of(manifest.At("inputs").Entries(), unchanged))
        return false;

    for (const auto& [name, bytes] : cached.GetEntries()) {
        const std::string path = fs::path{name}.replace_extension();
        if (!name.ends_with(Pack::DocumentExtension))
            Write(name, {bytes.begin(), bytes.end()});
        else if (path != Manifest)
            m_outputs.documents.emplace(path, ParseJson(AsText(bytes), fmt::format("{} (made by {})", path, m_source)));
    }
    return true;
} catch (const ContentError&) {
    // An input that has since been deleted ends up here, as Fingerprint cannot read it, and the
    // job runs again.
    return false;
}

void Job::Store(const fs::path& cacheFile, const std::string& stamp) {
    // The manifest joins the outputs only while they are written. Left in, it would reach
    // TakeOutputs, where the manifests of two jobs would clash.
    const auto manifest = m_outputs.documents.emplace(Manifest, Node::Map({{"stamp", stamp}, {"inputs", m_inputs}}));
    m_outputs.WritePack(cacheFile);
    m_outputs.documents.erase(manifest.first);
}

}  // namespace Bake
