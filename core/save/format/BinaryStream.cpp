#include "core/save/format/BinaryStream.h"

#include "engine/platform/Encoding.h"

namespace RozuVeviviv::BinaryStream {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

constexpr const char* FamilyName = "BinaryStream";
constexpr const char* FILENAME_EXTENSION_TOKEN = "dat";

// A date-time is its ticks with the kind in the two top bits. A local one is stored as the same instant in UTC.
constexpr std::uint64_t UtcBit = 1ull << 62;
constexpr std::uint64_t LocalBit = 1ull << 63;

template <class Context>
class StreamContext : public Context {
public:
    StreamContext(std::shared_ptr<MemoryStream> buffer, int nestedChilds)
        : Context(nestedChilds), m_buffer(std::move(buffer)) {}

    bool IsValid() const override { return m_buffer->Length() > 0; }
    std::int64_t Position() const override { return m_buffer->Position(); }
    void SetPosition(std::int64_t position) override { m_buffer->SetPosition(position); }

protected:
    const std::shared_ptr<MemoryStream> m_buffer;
};

class ContextReader final : public StreamContext<DataContextReader> {
public:
    using StreamContext::StreamContext;

    std::optional<std::uint32_t> ReadMasterHeader() override {
        m_bytesRead = 0;
        return StreamContext::ReadMasterHeader();
    }

private:
    void ReadImp(std::string_view /*key*/, DataValue& value) override {
        const std::int64_t start = Position();
        std::visit([this](auto& held) { Decode(held); }, value);

        // A sound tree is read about once. Keys are matched by their ends alone, so damaged counts and tables could
        // send the reader over the same bytes without end, each time making more objects.
        m_bytesRead += static_cast<std::size_t>(Position() - start);
        if (m_bytesRead > 4 * m_buffer->Length() + 1024)
            throw CorruptDataException("[BinaryStreamDataContext] - Read: The stream leads in circles");
    }

    template <class Number>
    void Decode(Number& number) {
        number = m_buffer->ReadNumber<Number>();
    }

    void Decode(bool& flag) { flag = m_buffer->ReadNumber<std::uint8_t>() != 0; }
    void Decode(std::string& text) { text = m_buffer->ReadText(); }
    void Decode(Engine::Bytes& bytes) { bytes = m_buffer->ReadBlock(); }

    void Decode(char16_t& character) {
        const auto lead = m_buffer->ReadNumber<std::uint8_t>();
        const std::size_t following = lead < 0xC0 ? 0 : (lead < 0xE0 ? 1 : 2);
        const std::string utf8 = static_cast<char>(lead) + std::string(Engine::AsText(m_buffer->Read(following)));
        character = Engine::ToUtf16(utf8).front();
    }

    void Decode(Decimal& number) {
        number = m_buffer->ReadNumber<Decimal>();
        if (number.Scale() > Decimal::MaxScale)
            throw CorruptDataException("[BinaryStreamDataContext] - Read: Invalid decimal number");
    }

    void Decode(DateTime& time) {
        const auto bits = m_buffer->ReadNumber<std::uint64_t>();
        const auto ticks = static_cast<std::int64_t>(bits & ~(UtcBit | LocalBit));
        if (ticks > DateTime::MaxTicks)
            throw CorruptDataException("[BinaryStreamDataContext] - Read: Invalid date and time");
        time = DateTime(ticks, bits & UtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
        if (bits & LocalBit)
            time = time.ToLocalTime();
    }

    std::size_t m_bytesRead = 0;
};

class ContextWriter final : public StreamContext<DataContextWriter> {
public:
    using StreamContext::StreamContext;

private:
    void WriteImp(std::string_view /*key*/, const DataValue& value) override {
        std::visit([this](const auto& held) { Encode(held); }, value);
    }

    template <class Number>
    void Encode(const Number& number) {
        m_buffer->WriteNumber(number);
    }

    void Encode(const std::string& text) { m_buffer->WriteText(text); }
    void Encode(const Engine::Bytes& bytes) { m_buffer->WriteBlock(bytes); }
    void Encode(const char16_t& character) { m_buffer->Write(Engine::AsBytes(Engine::ToUtf8({&character, 1}))); }

    void Encode(const DateTime& time) {
        if (time.Kind() == DateTimeKind::Local)
            Encode(static_cast<std::uint64_t>(time.ToUniversalTime().Ticks()) | LocalBit);
        else
            Encode(static_cast<std::uint64_t>(time.Ticks()) | (time.Kind() == DateTimeKind::Utc ? UtcBit : 0));
    }
};

}  // namespace

SerializerReader::SerializerReader() : FileFamilyReader(FamilyName, FILENAME_EXTENSION_TOKEN) {}

std::unique_ptr<DataContextReader> SerializerReader::CreateInstanceImpl(std::shared_ptr<MemoryStream> stream,
                                                                        const ContextParameters& /*parameters*/,
                                                                        int nestedChilds) {
    return std::make_unique<ContextReader>(std::move(stream), nestedChilds);
}

SerializerWriter::SerializerWriter() : FileFamilyWriter(FamilyName, FILENAME_EXTENSION_TOKEN) {}

std::unique_ptr<DataContextWriter> SerializerWriter::CreateInstanceImpl(std::shared_ptr<MemoryStream> stream,
                                                                        const ContextParameters& /*parameters*/,
                                                                        int nestedChilds) {
    return std::make_unique<ContextWriter>(std::move(stream), nestedChilds);
}

}  // namespace RozuVeviviv::BinaryStream
