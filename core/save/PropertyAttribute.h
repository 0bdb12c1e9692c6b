#pragma once

#include <cstdint>
#include <string>

namespace RozuVeviviv {

class DataContainer;
class DataSerializerReader;
class DataSerializerWriter;

/// Describes one saved member of a data class, and does for that member whatever the container does as a whole.
/// One descriptor serves every object of the class and never changes once the class is declared.
class PropertyAttribute {
public:
    explicit PropertyAttribute(std::string name) : Name(std::move(name)) {}
    virtual ~PropertyAttribute() = default;

    virtual void Init(DataContainer& owner) const = 0;
    virtual bool Deserialize(DataContainer& owner, DataSerializerReader& reader, const std::string& context) const = 0;
    /// Runs in place of Deserialize when the data is older than the member.
    virtual void Upgrade(DataContainer& owner) const = 0;
    /// Throws when the member cannot be written.
    virtual void Serialize(DataContainer& owner, DataSerializerWriter& writer, const std::string& context) const = 0;

    const std::string Name;            ///< The member's key in the stream.
    std::uint32_t AddedOnVersion = 0;  ///< The first data version of the class that holds the member.
    bool IsAccessor = false;           ///< Reached through a getter and a setter, and so visited before the fields.
};

}  // namespace RozuVeviviv
