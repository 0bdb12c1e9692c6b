#pragma once

#include "core/save/serializer/DataValue.h"

#include <unordered_set>

namespace RozuVeviviv {

/// One stream of one serializer family. A family supplies the encoding of single values; unless it finds values by
/// name itself, this layer makes it "keyed": every object gets a header and a table from key to position, so that
/// members can be read in any order and can come and go between versions. docs/save-format.md has the layout.
class DataContext {
public:
    static constexpr std::string_view HEADER_TOKEN = "GLSG";
    static constexpr std::uint32_t VERSION_TOKEN = 0;

    virtual ~DataContext() = default;

    /// True when the family finds values by key itself, and needs no object headers, key tables or text lengths.
    virtual bool SupportRandomAccess() const { return false; }
    /// Whether the stream holds any data.
    virtual bool IsValid() const = 0;
    virtual bool CanBeClosed() const { return true; }
    /// Only keyed contexts have a position.
    virtual std::int64_t Position() const { return -1; }
    virtual void SetPosition(std::int64_t /*position*/) {}
    virtual void Close() {}
};

class DataContextReader : public DataContext {
public:
    explicit DataContextReader(int nestedChilds = 0);

    /// The stream's master version; nothing when it does not start with a master header.
    virtual std::optional<std::uint32_t> ReadMasterHeader();

    /// Opens the object that a keyed stream stands at, or the one of that name.
    void BeginRead(const std::string& nameInParent, std::uint32_t masterVersion);
    void EndRead();

    /// Reads the value under `key` as the kind that `value` holds.
    void Read(std::string_view key, DataValue& value);

protected:
    virtual void BeginReadImpl(const std::string& /*nameInParent*/, std::uint32_t /*masterVersion*/) {}
    virtual void EndReadImpl() {}
    /// A keyed family reads at the current position and ignores the key.
    virtual void ReadImp(std::string_view key, DataValue& value) = 0;

private:
    struct KeyOffset {
        std::string suffix;
        std::int64_t position;
    };

    struct ReaderHeader {
        std::size_t hashMinLength = 1;
        std::vector<KeyOffset> keyOffsets;  ///< Sorted by suffix.
        std::int64_t end = 0;               ///< Just behind the key table.
    };

    template <class T>
    T ReadPrimitive(std::string_view key = {});
    ReaderHeader ReadObjectHeader(const std::string& nameInParent, std::uint32_t masterVersion);
    ReaderHeader ReadKeyTable(std::int64_t firstValue);
    void SetKeyOffset(std::string_view key);

    std::vector<ReaderHeader> m_headers;
};

class DataContextWriter : public DataContext {
public:
    explicit DataContextWriter(int nestedChilds = 0);

    virtual void WriteMasterHeader(std::uint32_t masterVersion);

    void BeginWrite(const std::string& nameInParent, std::uint32_t masterVersion);
    void EndWrite();

    void Write(std::string_view key, const DataValue& value);

    /// Whether an object was written, and none is still open. Anything else must not replace a save.
    bool IsComplete() const { return m_hasObject && m_openObjects == 0; }

protected:
    virtual void BeginWriteImpl(const std::string& /*nameInParent*/, std::uint32_t /*masterVersion*/) {}
    virtual void EndWriteImpl() {}
    /// A keyed family writes at the current position and ignores the key.
    virtual void WriteImp(std::string_view key, const DataValue& value) = 0;

private:
    struct WriterHeader {
        std::int64_t tablePositionField = 0;
        std::vector<std::string_view> hashes;  ///< In the order of writing, as are the positions.
        std::vector<std::int64_t> positions;
        std::unordered_set<std::string_view> usedHashes;
    };

    void AddKeyOffset(std::string_view key);
    void WriteKeyTable(const WriterHeader& header);

    std::vector<WriterHeader> m_headers;
    int m_openObjects = 0;
    bool m_hasObject = false;
};

}  // namespace RozuVeviviv
