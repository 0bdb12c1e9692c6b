/*
 * Writes and reads what surrounds a child in the stream: the layout version, the count, the flag
 * for null and the flag for the chain, then hands the object itself to SerializationChain or
 * DataContainerFactory. The templates in the header call in here for single children, lists and
 * dictionaries. Each reading method has to mirror the order and contexts of its writing
 * counterpart. A failed write of an object throws, while unsuitable data makes the reading methods
 * return false or an empty optional.
 */
#include "core/save/ChildAttribute.h"

#include "core/save/DataContainerFactory.h"
#include "core/save/chain/SerializationChain.h"

namespace RozuVeviviv {
namespace {

/// Written before every container, list and dictionary.
constexpr std::uint8_t LayoutVersion = 0;

}  // namespace

// The keys are built from Name because the parameter has already been moved into the base. A
// member "Cars" gets "Cars_Version" and "Cars (Count)".
ChildAttribute::ChildAttribute(std::string name)
    : PropertyAttribute(std::move(name)), Version_Key(Name + "_Version"), Count_Key(Name + " (Count)") {}

ChildAttribute& ChildAttribute::AddedIn(std::uint32_t dataVersion) {
    AddedOnVersion = dataVersion;
    return *this;
}

ChildAttribute& ChildAttribute::PreferOwnContext() {
    EachChildPreferOwnContext = true;
    return *this;
}

ChildAttribute& ChildAttribute::PreferBase64() {
    Preferences.base64 = true;
    return *this;
}

ChildAttribute& ChildAttribute::PreferCompression() {
    Preferences.compression = true;
    return *this;
}

ChildAttribute& ChildAttribute::PreferCryptography() {
    Preferences.cryptography = true;
    return *this;
}

void ChildAttribute::WriteLayoutVersion(DataSerializerWriter& writer, const std::string& context) const {
    writer.Write(Version_Key, LayoutVersion, context);
}

// Data with any other layout version is refused, so raising LayoutVersion makes existing data
// unreadable unless this check learns the old one.
bool ChildAttribute::ReadLayoutVersion(DataSerializerReader& reader, const std::string& context) const {
    return reader.Read<std::uint8_t>(Version_Key, context) == LayoutVersion;
}

void ChildAttribute::WriteCount(DataSerializerWriter& writer, const std::string& context, std::size_t count) const {
    WriteLayoutVersion(writer, context);
    writer.Write(Count_Key, static_cast<std::int32_t>(count), context);
}

std::optional<std::size_t> ChildAttribute::ReadCount(DataSerializerReader& reader, const std::string& context) const {
    if (!ReadLayoutVersion(reader, context))
        return std::nullopt;
    const auto count = reader.Read<std::int32_t>(Count_Key, context);
    // A negative count has to be caught before the conversion, which would turn -1 into the
    // largest std::size_t.
    return count < 0 ? std::nullopt : std::optional<std::size_t>(count);
}

// Gives back the parent's context unless the member wants separate ones and the serializer
// supports several. Otherwise the key itself names the context, and one that exists already is
// reused.
std::string ChildAttribute::CheckAndCreateContext(auto& serializer, const std::string& context,
                                                  const std::string& key) const {
    if (!EachChildPreferOwnContext || !serializer.CAPA().IsMultiContextEnabled)
        return context;
    if (!serializer.HasContext(key))
        serializer.CreateContext(key);
    return key;
}

void ChildAttribute::SerializeDataContainer(DataSerializerWriter& writer, const std::string& context,
                                            const std::string& contextKey, DataContainer* child,
                                            const std::string& name) const {
    // This flag stays in the parent's context and comes first, so a null child needs no context of
    // its own and the reader knows to stop here.
    writer.Write(IsValid_Custom_Key(name), child != nullptr, context);
    if (!child)
        return;

    const std::string childContext = CheckAndCreateContext(writer, context, contextKey);
    const bool useChain = writer.CAPA().WillUseSerializationChain(Preferences);
    // The choice is stored beside the child, because the reader goes by this flag and not by
    // Preferences. Data written without the chain can therefore still be read after a preference
    // is switched on.
    writer.Write(UseChain_Custom_Key(name), useChain, childContext);
    if (useChain)
        SerializationChain::Serialize(writer, name, *child, childContext, Preferences);
    else if (!DataContainerFactory::Serialize(writer, childContext, Value_Custom_Key(name), *child))
        throw InvalidOperationException(writer.Failure());
}

bool ChildAttribute::DeserializeDataContainer(DataSerializerReader& reader, const std::string& context,
                                              const std::string& contextKey, std::shared_ptr<DataContainer>& child,
                                              const std::type_info& expected, const std::string& name) const {
    if (!reader.Read<bool>(IsValid_Custom_Key(name), context)) {
        // A stored null is a valid result: it replaces an object that was already there, and the
        // read counts as successful.
        child = nullptr;
        return true;
    }
    const std::string childContext = CheckAndCreateContext(reader, context, contextKey);
    if (reader.Read<bool>(UseChain_Custom_Key(name), childContext))
        return SerializationChain::Deserialize(reader, name, childContext, child, expected);
    return DataContainerFactory::Deserialize(reader, childContext, Value_Custom_Key(name), child, expected);
}

}  // namespace RozuVeviviv
