#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Node.h"

#include <optional>

namespace Engine {

/// Where content comes from: the pack in the game, the YAML sources in the bake and in tests.
class ContentSource {
public:
    struct File {
        std::string name;                     ///< Its path with the extension.
        std::span<const std::uint8_t> bytes;  ///< Valid as long as the source is, or `keeper` is held.
        /// Keeps the bytes for an asset that reads them again later; null where only the source does.
        std::shared_ptr<const void> keeper;
    };

    virtual ~ContentSource() = default;

    /// `path` has no extension.
    virtual std::optional<Node> FindDocument(std::string_view path) const = 0;
    /// `path` may leave out the extension.
    virtual std::optional<File> FindFile(std::string_view path) const = 0;
    /// Says that a file has been read and will not be soon again, so that its bytes need not stay in memory.
    virtual void LetGo(const File& file) const {}

protected:
    /// The entry of a map by file name that `path` stands for.
    template <class Files>
    static auto FindNamed(const Files& files, std::string_view path) {
        if (const auto exact = files.find(path); exact != files.end())
            return exact;
        const std::string stem = std::string{path} + '.';
        const auto next = files.lower_bound(stem);
        return next != files.end() && next->first.starts_with(stem) ? next : files.end();
    }
};

/// What follows the last '/' or '#'.
inline std::string_view LastPathPart(std::string_view path) {
    return path.substr(path.find_last_of("/#") + 1);
}

}  // namespace Engine
