/*
 * Reads and writes objects on a stream, either passing values to a family that finds them by name,
 * or wrapping them in a key table when the family knows only positions. A keyed object is written
 * as a token, a version and a table position, then its values, then the table; reading goes to the
 * table first and comes back to the values. Open objects form a stack, so begin and end calls must
 * pair up, and values belong to the innermost object. The table holds only the ends of the keys'
 * hash texts, cut as short as still tells them apart.
 */
#include "core/save/format/DataContext.h"

#include "core/save/DataContainerFactory.h"
#include "core/save/format/Hasher.h"
#include "engine/platform/Encoding.h"

#include <fmt/format.h>

#include <map>

namespace RozuVeviviv {
namespace {

// The names of the master header's items, in families that store names.
constexpr std::string_view HeaderTokenKey = "ContextHeader";
constexpr std::string_view HeaderVersionKey = "ContextVersion";
constexpr std::string_view MasterVersionKey = "MasterVersion";

// Written into each keyed object, and the reader refuses any other number. Raising it makes
// existing files unreadable unless ReadObjectHeader also accepts the old one.
constexpr std::uint32_t ObjectHeaderVersion = 0;

/// A keyed context stores a text's length under a key of its own, and an empty text not at all.
std::string LengthKey(std::string_view key) {
    // The text "title" has its length under "title_count", so a member that is itself called
    // "title_count" in the same object is refused as a duplicate.
    return std::string(key) + "_count";
}

template <class... Args>
[[noreturn]] void RefuseObject(fmt::format_string<Args...> reason, Args&&... args) {
    throw CorruptDataException("[DataContextHeader] - BeginRead: " + fmt::format(reason, std::forward<Args>(args)...));
}

}  // namespace

// The count only reserves room, and deeper nesting still works. It must not be negative, since the
// cast would turn it into a huge size.
DataContextReader::DataContextReader(int nestedChilds) {
    m_headers.reserve(static_cast<std::size_t>(nestedChilds));
}

// Goes straight to ReadImp without a key lookup. Headers and tables need this, as a lookup would
// search the table of the enclosing object.
template <class T>
T DataContextReader::ReadPrimitive(std::string_view key) {
    DataValue value(std::in_place_type<T>);
    ReadImp(key, value);
    return std::get<T>(std::move(value));
}

std::optional<std::uint32_t> DataContextReader::ReadMasterHeader() {
    // The order of the tests matters: the version is read only if the token matched, and the
    // stream then stands at the master version.
    if (ReadPrimitive<std::string>(HeaderTokenKey) != HEADER_TOKEN ||
        ReadPrimitive<std::uint32_t>(HeaderVersionKey) != VERSION_TOKEN)
        return std::nullopt;
    return ReadPrimitive<std::uint32_t>(MasterVersionKey);
}

void DataContextReader::BeginRead(const std::string& nameInParent, std::uint32_t masterVersion) {
    // The header is pushed only once it has been read in full, so a refused object is not left
    // open.
    if (!SupportRandomAccess())
        m_headers.push_back(ReadObjectHeader(nameInParent, masterVersion));
    BeginReadImpl(nameInParent, masterVersion);
}

void DataContextReader::EndRead() {
    EndReadImpl();
    if (SupportRandomAccess())
        return;
    if (m_headers.empty())
        throw InvalidOperationException("[DataContextHeader] - EndRead: No object is open");
    // Jumps behind the key table, wherever the last read left the stream. Members that nobody
    // asked for are skipped this way, and the next object can be read from here.
    SetPosition(m_headers.back().end);
    m_headers.pop_back();
}

DataContextReader::ReaderHeader DataContextReader::ReadObjectHeader(const std::string& nameInParent,
                                                                    std::uint32_t masterVersion) {
    // The token depends on the master version, so the caller must pass a version that has the same
    // token as the one used for writing.
    const std::string_view expectedToken = DataContainerFactory::HeaderToken(masterVersion);
    if (const auto token = ReadPrimitive<std::string>(); token != expectedToken)
        RefuseObject("Was expecting to read the TOKEN [{}] and got [{}]", expectedToken, token);

    const auto version = ReadPrimitive<std::uint32_t>();
    const auto tablePosition = ReadPrimitive<std::int64_t>();
    const std::int64_t firstValue = Position();
    // The writer puts -1 here until EndWrite fills in the real position, so an object that was
    // never finished is refused.
    if (tablePosition < 0)
        RefuseObject("The returned header was negative when reading [{}]", nameInParent);
    if (version != ObjectHeaderVersion)
        RefuseObject("Unknown header version -> {}", version);
    if (tablePosition < firstValue)
        RefuseObject("The key table of [{}] lies before its values", nameInParent);

    SetPosition(tablePosition);
    ReaderHeader header = ReadKeyTable(firstValue);
    SetPosition(firstValue);
    return header;
}

DataContextReader::ReaderHeader DataContextReader::ReadKeyTable(std::int64_t firstValue) {
    // With values from 20 up to a table at 50, at most 30 keys are accepted, and each value must
    // start between 20 and 49.
    const std::int64_t tablePosition = Position();
    ReaderHeader header;
    header.hashMinLength = ReadPrimitive<std::uint32_t>();
    const auto count = ReadPrimitive<std::int32_t>();
    if (header.hashMinLength < 1 || header.hashMinLength > Hasher::HashLength)
        RefuseObject("Invalid key length {}", header.hashMinLength);
    // Every value takes at least one byte.
    if (count < 0 || count > tablePosition - firstValue)
        RefuseObject("Invalid number of keys {}", count);

    for (std::int32_t i = 0; i < count; ++i) {
        // Braces fix the order of evaluation from left to right, so the suffix is read before the
        // position, as it was written.
        KeyOffset entry{ReadPrimitive<std::string>(), ReadPrimitive<std::int64_t>()};
        if (entry.position < firstValue || entry.position >= tablePosition)
            RefuseObject("The value of key [{}] lies outside its object", entry.suffix);
        header.keyOffsets.push_back(std::move(entry));
    }
    header.end = Position();

    // The file has the keys in the order of writing. SetKeyOffset searches by halves and needs
    // them sorted, and sorting also brings duplicates side by side.
    std::ranges::sort(header.keyOffsets, {}, &KeyOffset::suffix);
    const auto duplicate = std::ranges::adjacent_find(header.keyOffsets, {}, &KeyOffset::suffix);
    if (duplicate != header.keyOffsets.end())
        RefuseObject("Duplicate key [{}]", duplicate->suffix);
    return header;
}

void DataContextReader::Read(std::string_view key, DataValue& value) {
    if (!SupportRandomAccess()) {
        if (auto* text = std::get_if<std::string>(&value)) {
            // An empty text has a length entry but no entry of its own, so the length must be
            // checked before the key is looked up. Only zero matters here; the count itself is not
            // used.
            SetKeyOffset(LengthKey(key));
            if (ReadPrimitive<std::int32_t>() == 0)
                return text->clear();
        }
        SetKeyOffset(key);
    }
    ReadImp(key, value);
}

void DataContextReader::SetKeyOffset(std::string_view key) {
    // The few values in front of a child in a context of its own belong to no object, and are read in order.
    if (m_headers.empty())
        return;

    const auto& [hashMinLength, keyOffsets, end] = m_headers.back();
    const std::string_view suffix = NameCache::GetMinHash4Hash(Hasher::ComputeHash(key), hashMinLength);
    // lower_bound gives the first suffix that is not smaller, which may be a different one, hence
    // the comparison that follows.
    const auto found = std::ranges::lower_bound(keyOffsets, suffix, std::less<>(), &KeyOffset::suffix);
    if (found != keyOffsets.end() && found->suffix == suffix)
        return SetPosition(found->position);

    // Sorted by position again, so that the message lists the suffixes in the order in which the
    // values stand in the stream.
    std::map<std::int64_t, std::string_view> inTableOrder;
    for (const KeyOffset& entry : keyOffsets)
        inTableOrder.emplace(entry.position, entry.suffix);
    std::string suffixes;
    for (const auto& entry : inTableOrder)
        suffixes.append(suffixes.empty() ? "" : ",").append(entry.second);
    throw MissingKeyException(
        fmt::format("[DataContextHeader] - SetKeyOffset: Missing key [{}] of [{}] - hash [{}] - [{}]", key,
                    keyOffsets.size(), suffix, suffixes));
}

DataContextWriter::DataContextWriter(int nestedChilds) {
    m_headers.reserve(static_cast<std::size_t>(nestedChilds));
}

void DataContextWriter::WriteMasterHeader(std::uint32_t masterVersion) {
    WriteImp(HeaderTokenKey, std::string(HEADER_TOKEN));
    WriteImp(HeaderVersionKey, VERSION_TOKEN);
    WriteImp(MasterVersionKey, masterVersion);
}

void DataContextWriter::BeginWrite(const std::string& nameInParent, std::uint32_t masterVersion) {
    // Counted before anything is written, so that a failure in the header already keeps IsComplete
    // false.
    ++m_openObjects;
    if (!SupportRandomAccess()) {
        WriteImp({}, std::string(DataContainerFactory::HeaderToken(masterVersion)));
        WriteImp({}, ObjectHeaderVersion);
        // Remembers where the placeholder stands, because WriteKeyTable must come back to
        // overwrite it.
        m_headers.emplace_back().tablePositionField = Position();
        WriteImp({}, std::int64_t{-1});
    }
    BeginWriteImpl(nameInParent, masterVersion);
}

void DataContextWriter::EndWrite() {
    if (m_openObjects == 0)
        throw InvalidOperationException("[DataContextHeader] - EndWrite: No object is open");
    EndWriteImpl();
    if (!SupportRandomAccess()) {
        WriteKeyTable(m_headers.back());
        m_headers.pop_back();
    }
    // Reached only when the table has been written, so an object whose end failed still counts as
    // open.
    --m_openObjects;
    m_hasObject = true;
}

void DataContextWriter::WriteKeyTable(const WriterHeader& header) {
    const std::int64_t tablePosition = Position();
    const std::size_t hashMinLength = Hasher::DistinguishingLength(header.hashes);
    WriteImp({}, static_cast<std::int32_t>(hashMinLength));
    WriteImp({}, static_cast<std::int32_t>(header.hashes.size()));
    for (std::size_t i = 0; i < header.hashes.size(); ++i) {
        WriteImp({}, std::string(NameCache::GetMinHash4Hash(header.hashes[i], hashMinLength)));
        WriteImp({}, header.positions[i]);
    }

    // After the table position is filled in, the stream must return to the end, or the next write
    // would overwrite this object's values.
    const std::int64_t end = Position();
    SetPosition(header.tablePositionField);
    WriteImp({}, tablePosition);
    SetPosition(end);
}

void DataContextWriter::Write(std::string_view key, const DataValue& value) {
    if (!SupportRandomAccess()) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            AddKeyOffset(LengthKey(key));
            // The length counts UTF-16 units, not bytes: "é" counts as 1 although it takes two
            // bytes in UTF-8.
            WriteImp(key, static_cast<std::int32_t>(Engine::ToUtf16(*text).size()));
            if (text->empty())
                return;
        }
        AddKeyOffset(key);
    }
    WriteImp(key, value);
}

void DataContextWriter::AddKeyOffset(std::string_view key) {
    if (key.empty())
        throw InvalidOperationException("[DataContextHeader] - AddKeyOffset: Invalid empty key!");
    if (m_headers.empty())
        return;

    WriterHeader& header = m_headers.back();
    const std::string_view hash = Hasher::ComputeHash(key);
    // Compares full hash texts, since the shortened length is not known until the object ends. The
    // stored views point into Hasher's cache, so UnRegisterAll must not run while an object is
    // open.
    if (!header.usedHashes.insert(hash).second)
        throw InvalidOperationException(
            fmt::format("[DataContextHeader] - AddKeyOffset: Adding duplicate key {}", key));
    header.hashes.push_back(hash);
    // Must be taken before the value is written, so that the entry points to its first byte.
    header.positions.push_back(Position());
}

}  // namespace RozuVeviviv
