#pragma once

#include "engine/runtime/Object.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RozuVeviviv {

class DataClassAttribute;
class DataSerializerReader;
class DataSerializerWriter;
template <class T>
class DataClass;

/// The base of everything that is saved. A derived class lists its saved members once, in a static `DeclareData`
/// (see DataClass.h); defaults, reading, upgrading and writing all follow from that list.
///
/// An object is made in two phases, so that the hooks run on the finished object: its constructor, then
/// DefaultInitWithProperties. MakeData does both. A class that is only a base has a protected constructor.
class DataContainer : public Engine::Object {
public:
    static constexpr std::string_view TOKEN_TOKEN = "tkn";
    static constexpr std::string_view VERSION_TOKEN = "ver";

    /// Gives every saved member its declared default, whatever the constructor left in it.
    void DefaultInitWithProperties();

    /// How adding a class to the engine's type registry makes it a data class too.
    template <class T>
    static const DataClassAttribute* Annotate() {
        return &DataClass<T>::FindClassData();
    }

protected:
    DataContainer() = default;

    virtual void DefaultPreInitWithPropertiesCustom() {}
    /// The place for a class's own set-up.
    virtual void DefaultPostInitWithPropertiesCustom() {}
    /// Runs after the members were read. False fails the read.
    virtual bool DeserializeCustom(DataSerializerReader& /*reader*/, std::uint32_t /*dataVersion*/,
                                   const std::string& /*context*/) {
        return true;
    }
    /// Runs after data of an older version was read and the members it lacks were reset. False fails the read.
    virtual bool UpgradeCustom(DataSerializerReader& /*reader*/, std::uint32_t /*dataVersion*/) { return true; }
    /// Runs after the members were written.
    virtual void SerializeCustom(DataSerializerWriter& /*writer*/, const std::string& /*context*/) {}

private:
    friend class DataContainerFactory;

    bool Deserialize(DataSerializerReader& reader, const std::string& context, std::string_view dataToken);
    bool DeserializeWithProperties(const DataClassAttribute& classData, DataSerializerReader& reader,
                                   std::uint32_t dataVersion, const std::string& context);
    void UpgradeWithProperties(const DataClassAttribute& classData, std::uint32_t dataVersion);

    void Serialize(DataSerializerWriter& writer, const std::string& context, const std::string& nameInParent);
    void SerializeWithProperties(const DataClassAttribute& classData, DataSerializerWriter& writer,
                                 const std::string& context);

    /// The contexts that this object was last read from or written to as a root.
    std::vector<std::string> m_usedContexts;
};

/// Makes a default-initialised object of a registered data class. Arguments go to the class's `Initialize`, which
/// stands in for a constructor with parameters because it runs after the defaults.
template <std::derived_from<DataContainer> T, class... Args>
std::shared_ptr<T> MakeData(Args&&... args) {
    auto data = std::make_shared<T>();
    data->DefaultInitWithProperties();
    if constexpr (sizeof...(Args) > 0)
        data->Initialize(std::forward<Args>(args)...);
    return data;
}

}  // namespace RozuVeviviv
