/*
 * Writes content packs and reads entries out of one that is held in memory. Opening runs `Index`,
 * which checks signature and checksum and then maps names to spans of the pack's own bytes; the
 * lookups read that map. `Write` and `Index` must agree on order and padding, since the format
 * stores no offsets. The spans are valid only while the bytes behind `m_mapping` live.
 */
#include "engine/content/Pack.h"

#include "engine/platform/MappedFile.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <zlib.h>

// The file is the signature, the CRC-32 of all that follows it, the number of entries, the name and size of each, and
// then their bytes, each padded to a multiple of four. Numbers are 32-bit and little-endian.
namespace Engine {
namespace {

constexpr std::string_view Signature = "ZPK1";

// 5 gives 8, 8 stays 8 and 0 stays 0.
std::size_t Padded(std::size_t size) {
    return (size + 3) / 4 * 4;
}

std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

void Append(Bytes& out, std::span<const std::uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
    // Padding the total pads this entry, since `out` holds a multiple of four before each call.
    out.resize(Padded(out.size()));
}

// The low byte goes first: 258 becomes 2, 1, 0, 0.
void AppendNumber(Bytes& out, std::size_t number) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(number >> shift));
}

class Cursor {
public:
    Cursor(std::span<const std::uint8_t> bytes, const std::filesystem::path& file) : m_rest(bytes), m_file(file) {}

    void Require(bool sound) const {
        if (!sound)
            throw ContentError(fmt::format("{}: the content pack is damaged; build it again", m_file.string()));
    }

    std::span<const std::uint8_t> Rest() const { return m_rest; }

    // Steps over the padding but returns only `size` bytes: taking 5 of 20 leaves 12. A size that
    // reaches beyond the end throws, and the cursor stays where it was.
    std::span<const std::uint8_t> Take(std::size_t size) {
        Require(Padded(size) <= m_rest.size());
        return std::exchange(m_rest, m_rest.subspan(Padded(size))).first(size);
    }

    std::uint32_t TakeNumber() {
        const auto bytes = Take(4);
        // The top byte is widened first, since shifting it by 24 as an int could reach the sign
        // bit.
        return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
    }

private:
    std::span<const std::uint8_t> m_rest;
    const std::filesystem::path& m_file;
};

}  // namespace

Pack::Pack(const std::filesystem::path& file) {
    std::shared_ptr<const MappedFile> mapped;
    try {
        mapped = std::make_shared<const MappedFile>(file);
    } catch (const std::system_error& error) {
        throw ContentError(fmt::format("{}: cannot open the content pack: {}", file.string(), error.code().message()));
    }
    Index(mapped->Bytes(), file);
    // Checking has touched every page. Only those that the game reads need to stay in memory.
    MappedFile::LetGo(mapped->Bytes());
    m_mapping = std::move(mapped);
}

Pack::Pack(Bytes bytes, const std::filesystem::path& name) {
    // The bytes get their final place before indexing, because the entries will point into them.
    auto owned = std::make_shared<Bytes>(std::move(bytes));
    Index(*owned, name);
    m_mapping = std::move(owned);
}

void Pack::Index(std::span<const std::uint8_t> bytes, const std::filesystem::path& file) {
    Cursor cursor{bytes, file};
    cursor.Require(AsText(cursor.Take(Signature.size())) == Signature);
    const std::uint32_t checksum = cursor.TakeNumber();
    cursor.Require(checksum == Checksum(cursor.Rest()));

    // The contents begin only after the last name and size, so the whole index is read before any
    // entry is cut out.
    std::vector<std::pair<std::string_view, std::size_t>> index;
    for (std::uint32_t left = cursor.TakeNumber(); left > 0; --left) {
        const std::string_view name = AsText(cursor.Take(cursor.TakeNumber()));
        index.emplace_back(name, cursor.TakeNumber());
    }
    for (const auto& [name, entrySize] : index)
        m_entries.emplace(name, cursor.Take(entrySize));
}

std::filesystem::path Pack::DefaultPath() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("zephon.pack");
}

void Pack::Write(const std::filesystem::path& file, const Entries& entries) {
    // The body is built before the header, which holds its checksum. `Index` pairs contents with
    // names by order alone, so both loops must walk `entries` alike.
    Bytes body;
    AppendNumber(body, entries.size());
    for (const auto& [name, bytes] : entries) {
        AppendNumber(body, name.size());
        Append(body, AsBytes(name));
        AppendNumber(body, bytes.size());
    }
    for (const auto& [name, bytes] : entries)
        Append(body, bytes);

    Bytes header;
    Append(header, AsBytes(Signature));
    AppendNumber(header, Checksum(body));

    const auto partial = std::filesystem::path{file} += ".partial";
    std::ofstream out{partial, std::ios::binary};
    out << AsText(header) << AsText(body);
    // Closing flushes, so a write that fails late still shows in the test below, and `file` is
    // left as it was.
    out.close();
    if (!out)
        throw ContentError(fmt::format("{}: cannot write the pack", file.string()));
    std::filesystem::rename(partial, file);
}

// Parses anew on each call. "units/tank" reads the entry "units/tank.doc", and faults name the
// path without the extension.
std::optional<Node> Pack::FindDocument(std::string_view path) const {
    const auto found = m_entries.find(std::string{path}.append(DocumentExtension));
    if (found == m_entries.end())
        return std::nullopt;
    return ParseJson(AsText(found->second), std::string{path});
}

std::optional<ContentSource::File> Pack::FindFile(std::string_view path) const {
    const auto found = FindNamed(m_entries, path);
    if (found == m_entries.end())
        return std::nullopt;
    // The bytes point into the mapping, so a share of it goes with them.
    return File{found->first, found->second, m_mapping};
}

void Pack::LetGo(const File& file) const {
    MappedFile::LetGo(file.bytes);
}

}  // namespace Engine
