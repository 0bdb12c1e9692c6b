#pragma once

#include "engine/platform/Bytes.h"
#include "engine/platform/DateTime.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

struct zip;
struct zip_file;
struct zip_source;

/// Zip archives in memory, with Deflate and, given a password, the traditional zip encryption.
namespace RozuVeviviv {

/// A damaged archive, a missing entry, a wrong password or an invalid setting.
struct ZipException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ZipCloser {
    void operator()(zip* archive) const;
    void operator()(zip_file* file) const;
    void operator()(zip_source* source) const;
};

class ZipWriter {
public:
    static constexpr int DefaultLevel = -1;

    /// An empty password encrypts nothing. Level 0 stores and 9 compresses most.
    explicit ZipWriter(std::string password = {}, int compressionLevel = DefaultLevel);

    /// The default time keeps an archive of baked data the same from day to day. An encrypted entry keeps the time at
    /// which it was added.
    void Add(const std::string& name, Engine::Bytes content, Engine::DateTime lastWriteTime = {2000, 1, 1});
    /// The finished archive. Nothing can be added afterwards.
    Engine::Bytes Close();

private:
    std::string m_password;
    int m_compressionLevel;
    std::deque<Engine::Bytes> m_contents;  ///< The library reads them only when the archive is closed.
    std::unique_ptr<zip_source, ZipCloser> m_buffer;
    std::unique_ptr<zip, ZipCloser> m_archive;
};

class ZipReader {
public:
    struct Entry {
        std::string name;
        std::int64_t size;  ///< Unpacked, as the archive claims it.

        bool IsFolder() const { return name.ends_with('/'); }
    };

    /// The unpacked bytes of one entry. It must not outlive its reader.
    class EntryStream {
    public:
        EntryStream(zip_file* file, std::int64_t size) : m_file(file), m_remaining(size) {}

        /// Up to that many further bytes; none at the end, which is where the checksum is verified.
        Engine::Bytes Read(std::size_t limit);

    private:
        std::unique_ptr<zip_file, ZipCloser> m_file;
        std::int64_t m_remaining;
    };

    explicit ZipReader(Engine::Bytes archive, const std::string& password = {});

    /// In the archive's order.
    const std::vector<Entry>& Entries() const { return m_entries; }
    EntryStream Open(std::size_t index);
    /// The whole entry of that name.
    Engine::Bytes Read(std::string_view name);

private:
    Engine::Bytes m_bytes;
    std::unique_ptr<zip, ZipCloser> m_archive;
    std::vector<Entry> m_entries;
};

}  // namespace RozuVeviviv
