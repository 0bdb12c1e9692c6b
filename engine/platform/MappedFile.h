#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace Engine {

/// A file mapped into memory to be read. Its pages are read from the disk as they are first touched, and can be
/// given back once read: they count against the game's memory only while they are held.
class MappedFile {
public:
    /// Throws `std::system_error` when the file cannot be opened or mapped.
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> Bytes() const { return m_bytes; }

    /// Gives back the pages that lie wholly inside `bytes`, which are read again if they are wanted. Bytes that are
    /// not in any mapped file are left alone, so that a copy can be handed in as safely as the file.
    static void LetGo(std::span<const std::uint8_t> bytes);

private:
    std::span<const std::uint8_t> m_bytes;
};

}  // namespace Engine
