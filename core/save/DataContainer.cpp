/*
 * Gives defaults to, reads, upgrades and writes one object by walking the CachedProperties of its
 * class, with virtual hooks for what that list cannot express. The class is looked up by the
 * object's dynamic type, so these base methods reach a derived class's members.
 * DataContainerFactory reads the token first and then calls Deserialize; a write starts with
 * Serialize.
 */
#include "core/save/DataContainer.h"

#include "core/save/DataContainerFactory.h"
#include "core/save/PropertyAttribute.h"
#include "core/save/serializer/DataSerializer.h"

#include <fmt/format.h>

namespace RozuVeviviv {

void DataContainer::DefaultInitWithProperties() {
    DefaultPreInitWithPropertiesCustom();
    // The lookup stands outside the try, so an unregistered class still throws.
    for (const PropertyAttribute* member : DataContainerFactory::GetClassData(typeid(*this)).CachedProperties) {
        try {
            member->Init(*this);
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
            // The member keeps what it had; one bad default must not cost the whole object.
        }
    }
    DefaultPostInitWithPropertiesCustom();
}

bool DataContainer::Deserialize(DataSerializerReader& reader, const std::string& context, std::string_view dataToken) {
    const DataClassAttribute& classData = DataContainerFactory::GetClassData(typeid(*this));
    // ReadObject compares the stored class only with the expected one. This test also refuses data
    // of another class than the existing object being filled.
    if (dataToken.find(classData.Token(reader.MasterVersion())) == std::string_view::npos)
        throw NoDataException("Unable to read the TOKEN on context " + context);

    // A missing version reads as 0.
    const auto dataVersion = reader.Read<std::uint32_t>(VERSION_TOKEN, 0, context);
    if (dataVersion > classData.InheritedCurrentVersion)
        throw FutureDataException(fmt::format(
            "[DataContainer] - Deserialize : Do not know how to read version {} of the data, please update your App!",
            dataVersion));

    if (!DeserializeWithProperties(classData, reader, dataVersion, context) ||
        !DeserializeCustom(reader, dataVersion, context))
        return false;
    if (dataVersion == classData.InheritedCurrentVersion)
        return true;
    // With data at version 2 and a class at 3, the read skipped a member added on 3; it is
    // upgraded here, before UpgradeCustom sees the object.
    UpgradeWithProperties(classData, dataVersion);
    return UpgradeCustom(reader, dataVersion);
}

bool DataContainer::DeserializeWithProperties(const DataClassAttribute& classData, DataSerializerReader& reader,
                                              std::uint32_t dataVersion, const std::string& context) {
    // Stops at the first member that fails. A member newer than the data passes without touching
    // the reader.
    return std::ranges::all_of(classData.CachedProperties, [&](const PropertyAttribute* member) {
        return member->AddedOnVersion > dataVersion || member->Deserialize(*this, reader, context);
    });
}

void DataContainer::UpgradeWithProperties(const DataClassAttribute& classData, std::uint32_t dataVersion) {
    for (const PropertyAttribute* member : classData.CachedProperties) {
        if (member->AddedOnVersion > dataVersion)
            member->Upgrade(*this);
    }
}

void DataContainer::Serialize(DataSerializerWriter& writer, const std::string& context,
                              const std::string& nameInParent) {
    const DataClassAttribute& classData = DataContainerFactory::GetClassData(typeid(*this));
    writer.BeginWrite(context, nameInParent);
    // Token and version precede the members because reading needs them first: one picks the class,
    // the other the members to expect.
    writer.Write(TOKEN_TOKEN, std::string(classData.Token(writer.MasterVersion())), context);
    writer.Write(VERSION_TOKEN, classData.InheritedCurrentVersion, context);
    SerializeWithProperties(classData, writer, context);
    SerializeCustom(writer, context);
    writer.EndWrite(context, nameInParent);
}

void DataContainer::SerializeWithProperties(const DataClassAttribute& classData, DataSerializerWriter& writer,
                                            const std::string& context) {
    for (const PropertyAttribute* member : classData.CachedProperties)
        member->Serialize(*this, writer, context);
}

}  // namespace RozuVeviviv
