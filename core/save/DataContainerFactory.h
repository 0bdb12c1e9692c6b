#pragma once

#include "core/save/DataClassAttribute.h"
#include "core/save/DataContainer.h"
#include "core/save/DataExceptions.h"

namespace Engine {
class TypeRegistry;
}

namespace RozuVeviviv {

/// Knows every data class and the short tokens that name them in a file, and reads and writes whole object trees.
/// Registration belongs to the main thread and must not overlap a read or a write; the rest may run on any thread.
class DataContainerFactory {
public:
    DataContainerFactory() = delete;

    /// Takes the data classes from the running game's type registry and works out their tokens; no data container
    /// can be made before. `hashCacheText` may hold a JSON object from key text to hash text, to save computing them.
    static void RegisterAll(std::string_view hashCacheText = {});
    static void RegisterAll(const Engine::TypeRegistry& types, std::string_view hashCacheText = {});
    static void UnRegisterAll();

    /// These throw UnknownClassDataException.
    static const DataClassAttribute& GetClassData(const std::type_info& type);
    static const DataClassAttribute& GetType4Token(std::string_view token, std::uint32_t masterVersion);
    /// The class that declares this token text, or null.
    static const DataClassAttribute* GetDataClass4Token(std::string_view tokenText);

    static std::string_view TokenOf(std::string_view tokenText, std::uint32_t masterVersion);
    /// The token in front of every object of a keyed stream.
    static std::string_view HeaderToken(std::uint32_t masterVersion);

    /// The master version that new streams are written in: 0 at first, then that of the stream read last.
    static std::uint32_t MasterVersion();
    /// Keeps the version and throws FutureDataException when it is above `CurrentMasterVersion`, CorruptDataException
    /// when no class was added in it.
    static void SetMasterVersion(std::uint32_t masterVersion);
    /// The highest master version that a class was added in.
    static std::uint32_t CurrentMasterVersion();

    /// Writes an object with all it holds. After a failure the writer knows the reason and will replace no file.
    static bool Serialize(DataSerializerWriter& writer, const std::string& context, const std::string& nameInParent,
                          DataContainer& value);

    /// Reads an object into `target`, in place, or into a new object of the stored class when `target` is null.
    /// NoDataException, FutureDataException and Engine::FileError are passed on and leave `target` pointing where it
    /// did. Any other failure clears it and gives false, with the reason in the reader.
    template <std::derived_from<DataContainer> T>
    static bool Deserialize(DataSerializerReader& reader, const std::string& context, const std::string& nameInParent,
                            std::shared_ptr<T>& target) {
        std::shared_ptr<DataContainer> object = target;
        const bool wasRead = Deserialize(reader, context, nameInParent, object, typeid(T));
        target = std::static_pointer_cast<T>(std::move(object));
        return wasRead;
    }

    static bool Deserialize(DataSerializerReader& reader, const std::string& context, const std::string& nameInParent,
                            std::shared_ptr<DataContainer>& target, const std::type_info& expected);

private:
    static std::shared_ptr<DataContainer> ReadObject(DataSerializerReader& reader, const std::string& context,
                                                     const std::string& nameInParent,
                                                     std::shared_ptr<DataContainer> object,
                                                     const std::type_info& expected);
};

}  // namespace RozuVeviviv
