#include "core/save/chain/SerializationChain.h"

#include "core/save/DataContainerFactory.h"
#include "core/save/chain/SerializationLink.h"
#include "core/save/format/BinaryStream.h"
#include "core/save/serializer/DataSerializer.h"

namespace RozuVeviviv::SerializationChain {
namespace {

using Links = std::vector<std::shared_ptr<SerializationLink>>;

constexpr std::string_view TOKEN_TOKEN = "CHAIN";
constexpr std::string_view LINK_COUNT_TOKEN = "NumLinks";
constexpr std::string_view DATA_TOKEN = "bytes";
constexpr std::int32_t VERSION_TOKEN = 0;
constexpr const char* ImageContext = "T";
constexpr std::size_t MaxLinks = 32;

std::string GetLinkName(std::size_t index) {
    return "link_" + std::to_string(index);
}

ContextParameters Over(std::shared_ptr<MemoryStream> image) {
    return {{BinaryStream::SerializerReader::STREAM_TOKEN, std::move(image)}};
}

void WriteRecord(DataSerializerWriter& writer, const std::string& context, const Links& links, Engine::Bytes data) {
    writer.Write(TOKEN_TOKEN, VERSION_TOKEN, context);
    writer.Write(LINK_COUNT_TOKEN, static_cast<std::int32_t>(links.size()), context);
    for (std::size_t i = 0; i < links.size(); ++i) {
        links[i]->PrepareToSave();
        if (!DataContainerFactory::Serialize(writer, context, GetLinkName(i), *links[i]))
            throw InvalidOperationException(writer.Failure());
        data = links[i]->Serialize(data);
    }
    writer.Write(DATA_TOKEN, std::move(data), context);
}

/// The image, with every link undone.
std::optional<Engine::Bytes> ReadRecord(DataSerializerReader& reader, const std::string& context) {
    if (reader.Read<std::int32_t>(TOKEN_TOKEN, context) != VERSION_TOKEN)
        return std::nullopt;
    const auto count = reader.Read<std::int32_t>(LINK_COUNT_TOKEN, context);
    if (count < 0 || std::cmp_greater(count, MaxLinks))
        return std::nullopt;

    Links links(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (!DataContainerFactory::Deserialize(reader, context, GetLinkName(i), links[i]))
            return std::nullopt;
    }
    auto data = reader.Read<Engine::Bytes>(DATA_TOKEN, context);
    for (auto link = links.rbegin(); link != links.rend(); ++link)
        data = (*link)->Deserialize(data);
    return data;
}

}  // namespace

void Serialize(DataSerializerWriter& writer, const std::string& name, DataContainer& target, const std::string& context,
               ChainPreferences preferences) {
    Links links = writer.CAPA().ChooseLinks(preferences);
    if (links.size() > MaxLinks)
        throw InvalidOperationException("[SerializationChain] - Serialize: The chain is too long");

    const auto image = std::make_shared<MemoryStream>();
    const auto imageWriter =
        std::make_shared<DataSerializerWriter>(std::make_unique<BinaryStream::SerializerWriter>(), ContextParameters());
    imageWriter->NestInside(writer);
    imageWriter->DeferUntilClose();
    imageWriter->CreateContext(ImageContext, Over(image));
    if (!DataContainerFactory::Serialize(*imageWriter, ImageContext, name, target))
        throw InvalidOperationException(imageWriter->Failure());

    // Only the recording above needs the child itself. The costly rest can wait for the thread that closes the writer.
    writer.Schedule([&writer, context, links = std::move(links), imageWriter, image] {
        ConsumeIterator(imageWriter->Close());
        WriteRecord(writer, context, links, image->Content());
    });
}

bool Deserialize(DataSerializerReader& reader, const std::string& name, const std::string& context,
                 std::shared_ptr<DataContainer>& target, const std::type_info& expected) {
    auto image = ReadRecord(reader, context);
    if (!image) {
        target = nullptr;
        return false;
    }
    DataSerializerReader imageReader(std::make_unique<BinaryStream::SerializerReader>(), {});
    imageReader.NestInside(reader);
    imageReader.CreateContext(ImageContext, Over(std::make_shared<MemoryStream>(std::move(*image))));
    if (DataContainerFactory::Deserialize(imageReader, ImageContext, name, target, expected))
        return true;
    reader.Fail(imageReader.Failure());
    return false;
}

}  // namespace RozuVeviviv::SerializationChain
