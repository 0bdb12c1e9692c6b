/*
 * Builds and reads zip archives in memory with libzip, turning its error codes into
 * `ZipException`. `ZipWriter` gathers contents through `Add`, and `Close` has libzip pack them
 * into a buffer source, from which the result is read back. `ZipReader` lists the entries when
 * constructed and hands out streams that unpack on demand. libzip works on the bytes held in the
 * members without copying them, so the order of those members and the handling of source
 * references matter.
 */
#include "core/export/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <utility>

namespace RozuVeviviv {
namespace {

using Engine::Bytes;
using Source = std::unique_ptr<zip_source, ZipCloser>;
using Archive = std::unique_ptr<zip, ZipCloser>;

/// The library would take level 0 for its default, which is 9 rather than zlib's.
constexpr int UsualLevel = 6;

// Copies `cause` into the exception before unwinding frees the archive, source or error record
// that may own the text.
[[noreturn]] void Fail(std::string_view cause) {
    throw ZipException("[ZipArchive] - " + std::string(cause));
}

void Check(bool succeeded, const Archive& archive) {
    if (!succeeded)
        Fail(zip_strerror(archive.get()));
}

/// Does not copy the bytes.
Source SourceOver(Engine::ByteView bytes) {
    // The 0 tells libzip not to free the bytes, so their owner must outlive the source.
    Source source(zip_source_buffer_create(bytes.empty() ? nullptr : bytes.data(), bytes.size(), 0, nullptr));
    if (!source)
        throw std::bad_alloc();
    return source;
}

Archive OpenArchive(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> guard(&error, zip_error_fini);
    Archive archive(zip_open_from_source(source.get(), flags, &error));
    if (!archive)
        Fail(zip_error_strerror(&error));
    // Ownership passes only when opening succeeds, so this must follow the check. Without it, the
    // archive and `source` would both release the same reference.
    zip_source_keep(source.get());  // The archive has taken over one reference.
    return archive;
}

Bytes ContentOf(const Source& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) != 0 || zip_source_open(source.get()) != 0)
        Fail(zip_error_strerror(zip_source_error(source.get())));
    Bytes bytes(status.size);
    // A short read and the -1 of a failed one both end in the error below: `cmp_not_equal`
    // compares by value, so -1 never equals a size.
    const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    if (std::cmp_not_equal(count, bytes.size()))
        Fail("The finished archive cannot be read");
    return bytes;
}

/// The end record alone. The library writes nothing at all for an archive without entries.
Bytes EmptyArchive() {
    // The signature takes 4 bytes, and the 18 zeros after it stand for the disk numbers, entry
    // counts, directory size and offset, and comment length.
    Bytes bytes = {'P', 'K', 5, 6};
    bytes.resize(22);
    return bytes;
}

}  // namespace

void ZipCloser::operator()(zip* archive) const {
    // Discarding writes nothing, so a writer destroyed without `Close` drops its entries instead
    // of packing them.
    zip_discard(archive);
}

void ZipCloser::operator()(zip_file* file) const {
    zip_fclose(file);
}

void ZipCloser::operator()(zip_source* source) const {
    zip_source_free(source);
}

// `m_archive` is opened on `m_buffer`, which must therefore be declared before it. Destruction
// runs the other way: the archive goes before the buffer and the contents it points to.
ZipWriter::ZipWriter(std::string password, int compressionLevel)
    : m_password(std::move(password)),
      m_compressionLevel(compressionLevel == DefaultLevel ? UsualLevel : compressionLevel), m_buffer(SourceOver({})),
      m_archive(OpenArchive(m_buffer, ZIP_TRUNCATE)) {
    // `DefaultLevel` has already become 6 here, so -1 passes while -2 and 10 fail.
    if (m_compressionLevel < 0 || m_compressionLevel > 9)
        Fail("The compression level must lie between -1 and 9");
}

void ZipWriter::Add(const std::string& name, Bytes content, Engine::DateTime lastWriteTime) {
    // A deque leaves its elements in place as it grows, so the sources of earlier entries stay
    // valid.
    Source source = SourceOver(m_contents.emplace_back(std::move(content)));
    // No overwrite flag is given, so a name that is already in the archive is an error.
    const zip_int64_t added = zip_file_add(m_archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_GUESS);
    Check(added >= 0, m_archive);
    // Released only after the check: when adding fails, libzip has not taken the source and
    // `source` must still free it.
    std::ignore = source.release();  // The archive owns it now.

    const auto index = static_cast<zip_uint64_t>(added);
    const auto time = static_cast<std::time_t>(lastWriteTime.ToUnixTime().TotalSeconds());
    // The encryption's check byte is made from the source's own time, which a time set here would contradict, and
    // an encrypted archive differs from run to run anyway: its header is random.
    if (m_password.empty())
        Check(zip_file_set_mtime(m_archive.get(), index, time, 0) == 0, m_archive);
    Check(zip_set_file_compression(m_archive.get(), index, m_compressionLevel == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                   static_cast<zip_uint32_t>(m_compressionLevel)) == 0,
          m_archive);
    if (!m_password.empty())
        Check(zip_file_set_encryption(m_archive.get(), index, ZIP_EM_TRAD_PKWARE, m_password.c_str()) == 0, m_archive);
}

Bytes ZipWriter::Close() {
    // Packing and encryption happen here. A failed close does not free the archive, so `m_archive`
    // still owns it and `Check` can read its error.
    Check(zip_close(m_archive.get()) == 0, m_archive);
    std::ignore = m_archive.release();  // Closing has freed it.
    return m_contents.empty() ? EmptyArchive() : ContentOf(m_buffer);
}

ZipReader::ZipReader(Bytes archive, const std::string& password) : m_bytes(std::move(archive)) {
    if (m_bytes.empty())
        Fail("Not a zip archive");
    // The temporary source drops its reference at the end of this statement; the archive lives on
    // with the one kept in `OpenArchive`.
    m_archive = OpenArchive(SourceOver(m_bytes), ZIP_RDONLY);
    // This merely stores the password. A wrong one shows when an encrypted entry is opened or
    // read.
    if (!password.empty())
        Check(zip_set_default_password(m_archive.get(), password.c_str()) == 0, m_archive);

    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(m_archive.get(), 0));
    // Entries are stored in index order, so a position in `m_entries` is also libzip's index;
    // `Open` and `Read` rely on this.
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        Check(zip_stat_index(m_archive.get(), index, 0, &status) == 0, m_archive);
        m_entries.push_back({status.name, static_cast<std::int64_t>(status.size)});
    }
}

ZipReader::EntryStream ZipReader::Open(std::size_t index) {
    // An index out of range throws `std::out_of_range` here, not a `ZipException`.
    const std::int64_t size = m_entries.at(index).size;
    zip_file* file = zip_fopen_index(m_archive.get(), index, 0);
    Check(file != nullptr, m_archive);
    return {file, size};
}

Bytes ZipReader::Read(std::string_view name) {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    if (entry == m_entries.end())
        Fail("No entry is named " + std::string(name));

    EntryStream stream = Open(static_cast<std::size_t>(entry - m_entries.begin()));
    Bytes content;
    // Runs on to the empty block instead of stopping at the known size, because the checksum is
    // verified only there.
    for (Bytes block; !(block = stream.Read(65536)).empty();)
        content.insert(content.end(), block.begin(), block.end());
    return content;
}

Bytes ZipReader::EntryStream::Read(std::size_t limit) {
    Bytes block(limit);
    const zip_int64_t count = zip_fread(m_file.get(), block.data(), block.size());
    if (count < 0)
        Fail(zip_file_strerror(m_file.get()));
    // With 10 bytes left and a limit of 8, full reads return 8, 2 and 0 bytes, and `m_remaining`
    // goes to 2, 0 and 0. An end that comes early, or data beyond the stated size, is an error.
    if (count > m_remaining || (count == 0 && m_remaining != 0))
        Fail("An entry is not as long as the archive says");
    m_remaining -= count;
    block.resize(static_cast<std::size_t>(count));
    return block;
}

}  // namespace RozuVeviviv
