#pragma once

#include "core/save/DataContainer.h"
#include "core/save/serializer/DataSerializerCapa.h"

#include <typeinfo>

/// Stores a child object as one block of bytes: its image, a complete binary stream, after it has passed through the
/// links that the child prefers. The record has fixed keys, so an object can hold only one.
namespace RozuVeviviv::SerializationChain {

/// Throws when the child cannot be written.
void Serialize(DataSerializerWriter& writer, const std::string& name, DataContainer& target, const std::string& context,
               ChainPreferences preferences);

/// Treats `target` and `expected` as DataContainerFactory::Deserialize does.
bool Deserialize(DataSerializerReader& reader, const std::string& name, const std::string& context,
                 std::shared_ptr<DataContainer>& target, const std::type_info& expected);

}  // namespace RozuVeviviv::SerializationChain
