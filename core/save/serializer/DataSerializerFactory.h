#pragma once

#include "core/save/serializer/DataSerializer.h"

#include <typeinfo>

namespace RozuVeviviv {

/// Classes of one base by name: the last part of their namespace, a dot, and their own name.
template <class Base>
class RegisterHelper {
public:
    using Maker = std::function<std::unique_ptr<Base>()>;

    static std::string GetName(const std::type_info& type);

    /// The first class registered under a name keeps it.
    void Register(const std::type_info& type, Maker make) { m_Types.emplace(GetName(type), std::move(make)); }
    void UnRegister(const std::type_info& type) { m_Types.erase(GetName(type)); }
    void Clean() { m_Types.clear(); }

    /// Throws InvalidProgramException for a name that is not registered.
    std::unique_ptr<Base> Instantiate(const std::string& name) const;

private:
    std::map<std::string, Maker> m_Types;
};

/// Makes readers and writers by the name of their family. A family is a namespace that holds a `SerializerReader`
/// and a `SerializerWriter`; its add-on registers the two, on the main thread and while no serializer is being made.
class DataSerializerFactory {
public:
    using ReaderImpl = DataSerializerImpl<DataContextReader>;
    using WriterImpl = DataSerializerImpl<DataContextWriter>;

    DataSerializerFactory() = delete;

    /// Without `overrideCAPA` the family's own capabilities apply.
    static std::unique_ptr<DataSerializerReader> CreateReader(const std::string& serializerName,
                                                              ContextParameters contextParameters = {},
                                                              std::shared_ptr<DataSerializerCapa> overrideCAPA = {});
    static std::unique_ptr<DataSerializerWriter> CreateWriter(const std::string& serializerName,
                                                              ContextParameters contextParameters = {},
                                                              std::shared_ptr<DataSerializerCapa> overrideCAPA = {});

    template <std::derived_from<ReaderImpl> T>
    static void RegisterReader(Engine::Ref<SerializerBackendAddon> addon = {}) {
        Readers().Register(typeid(T), MakerOf<T>(std::move(addon)));
    }

    template <std::derived_from<WriterImpl> T>
    static void RegisterWriter(Engine::Ref<SerializerBackendAddon> addon = {}) {
        Writers().Register(typeid(T), MakerOf<T>(std::move(addon)));
    }

    template <class T>
    static void UnRegisterReader() {
        Readers().UnRegister(typeid(T));
    }

    template <class T>
    static void UnRegisterWriter() {
        Writers().UnRegister(typeid(T));
    }

    /// The families that can do without their add-ons, for tools that run none.
    static void RegisterAll();
    static void UnRegisterAll();

private:
    template <class T>
    static auto MakerOf(Engine::Ref<SerializerBackendAddon> addon) {
        return [addon = std::move(addon)] {
            auto implementation = std::make_unique<T>();
            implementation->BackendAddon = addon;
            return implementation;
        };
    }

    static RegisterHelper<ReaderImpl>& Readers();
    static RegisterHelper<WriterImpl>& Writers();
};

extern template class RegisterHelper<DataSerializerFactory::ReaderImpl>;
extern template class RegisterHelper<DataSerializerFactory::WriterImpl>;

}  // namespace RozuVeviviv
