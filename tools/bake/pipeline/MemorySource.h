#pragma once

#include "engine/content/ContentSource.h"

#include <filesystem>
#include <map>

namespace Bake {

/// Content that is not in a pack: that of a bake under way, or of a test.
class MemorySource : public Engine::ContentSource {
public:
    std::map<std::string, Engine::Node, std::less<>> documents;  ///< By path.
    std::map<std::string, Engine::Bytes, std::less<>> files;     ///< By path with extension.

    /// Asked for whatever is not here.
    std::shared_ptr<const Engine::ContentSource> fallback;

    std::optional<Engine::Node> FindDocument(std::string_view path) const override {
        if (const auto found = documents.find(path); found != documents.end())
            return found->second;
        return fallback ? fallback->FindDocument(path) : std::nullopt;
    }

    std::optional<File> FindFile(std::string_view path) const override {
        if (const auto found = FindNamed(files, path); found != files.end())
            return File{found->first, found->second};
        return fallback ? fallback->FindFile(path) : std::nullopt;
    }

    void LetGo(const File& file) const override {
        if (fallback)
            fallback->LetGo(file);
    }

    /// Writes all but the fallback's content as a pack.
    void WritePack(const std::filesystem::path& file) const;
};

}  // namespace Bake
