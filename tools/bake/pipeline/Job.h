#pragma once

#include "engine/content/Binding.h"
#include "tools/bake/pipeline/MemorySource.h"

#include <filesystem>

namespace Bake {

/// One run of a generator: what it is given, and what it makes. Jobs run side by side, and the same sources must
/// always give the same bytes. A generator reads only through its job, so that the bake knows when to run it again.
/// All paths are relative to content/.
class Job {
public:
    /// `source` is the file that asks for the job, with its extension.
    Job(std::filesystem::path contentFolder, std::string source);

    const std::string& Source() const { return m_source; }
    /// The source without its extension, and the folder that it is in.
    std::string Path() const;
    std::string Folder() const;

    /// The source document, with its `from` worked out and without its `generator` key. `Engine::Read<Record>` turns it
    /// into a struct.
    Engine::Node Parameters();

    /// Another source document, by its path without extension, with its `from` worked out.
    Engine::Node ReadDocument(std::string_view path);
    /// A source file, or by its absolute path a file of the system, such as a font.
    Engine::Bytes ReadFile(const std::string& name);
    /// Where a source file is, for a tool that reads it by itself.
    std::filesystem::path Locate(const std::string& name);
    /// The source files in and below a folder, in order.
    std::vector<std::string> List(const std::string& folder);

    /// `name` has its extension. A hand-made file of the same name takes the place of this one.
    void Write(std::string name, Engine::Bytes bytes);
    /// A template or an asset, by its path without extension. Other documents can start from it.
    void WriteDocument(std::string path, Engine::Node document);

    /// Gives the outputs of an earlier run in place of running again, if nothing that it read has changed since.
    bool Restore(const std::filesystem::path& cacheFile, const std::string& stamp);
    void Store(const std::filesystem::path& cacheFile, const std::string& stamp);

    MemorySource& Outputs() { return m_outputs; }

private:
    /// Changes when the file does or, for a name that ends in '/', when the folder's list of files does.
    std::string Fingerprint(const std::string& name) const;

    std::filesystem::path m_contentFolder;
    std::string m_source;
    Engine::Node m_inputs;  ///< Fingerprints by name.
    MemorySource m_outputs;
};

Engine::Bytes ReadWholeFile(const std::filesystem::path& file);
std::string Digest(std::string_view bytes);
/// The files in and below `folder`, relative to `root`, in order.
std::vector<std::string> ListFiles(const std::filesystem::path& root, const std::string& folder);

}  // namespace Bake
