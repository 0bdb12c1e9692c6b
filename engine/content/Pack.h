#pragma once

#include "engine/content/ContentSource.h"
#include "engine/platform/Bytes.h"

#include <filesystem>
#include <map>

namespace Engine {

/// The one file that holds all of the game's baked content, mapped into memory. Documents are entries named
/// "PATH.doc". A pack that is missing or damaged is a `ContentError` when it is opened.
class Pack : public ContentSource {
public:
    static constexpr std::string_view DocumentExtension = ".doc";

    using Entries = std::map<std::string, std::span<const std::uint8_t>, std::less<>>;

    explicit Pack(const std::filesystem::path& file);
    /// A pack that came by other ways than a file of its own; `name` stands for the file in errors.
    Pack(Bytes bytes, const std::filesystem::path& name);

    /// The pack beside the running program.
    static std::filesystem::path DefaultPath();

    /// Replaces `file` in one step, so that a running game keeps the pack that it opened.
    static void Write(const std::filesystem::path& file, const Entries& entries);

    std::optional<Node> FindDocument(std::string_view path) const override;
    std::optional<File> FindFile(std::string_view path) const override;
    /// A mapped pack gives back the pages of a file's own; they are read from the disk again when they are needed.
    void LetGo(const File& file) const override;

    const Entries& GetEntries() const { return m_entries; }

private:
    /// Checks the whole pack, and indexes it. The entries point into `bytes`, which the pack keeps.
    void Index(std::span<const std::uint8_t> bytes, const std::filesystem::path& file);

    std::shared_ptr<const void> m_mapping;  ///< Holds the bytes of the entries.
    Entries m_entries;
};

}  // namespace Engine
