#pragma once

#include "core/save/DataContainer.h"
#include "core/save/PropertyAttribute.h"
#include "core/save/format/Hasher.h"
#include "core/save/serializer/DataSerializer.h"
#include "engine/platform/OrderedMap.h"

#include <set>
#include <typeinfo>

namespace RozuVeviviv {

/// Describes a member that holds a data container, a list or a dictionary; lists and dictionaries hold values,
/// containers, or further lists and dictionaries. Reading fills the objects that are already there wherever it can.
///
/// A nested object has no key of its own: the reader finds it right behind the value that was written before it. So
/// the order of the writes below is part of the file format.
class ChildAttribute : public PropertyAttribute {
public:
    explicit ChildAttribute(std::string name);

    ChildAttribute& AddedIn(std::uint32_t dataVersion);
    /// Each child object goes into a context (a file) of its own, where the serializer allows that.
    ChildAttribute& PreferOwnContext();
    /// Each child object passes through the serializer's links of that kind. An object can hold only one child that
    /// really does.
    ChildAttribute& PreferBase64();
    ChildAttribute& PreferCompression();
    ChildAttribute& PreferCryptography();

    /// A child that older data lacks keeps what default initialisation gave it.
    void Upgrade(DataContainer&) const override {}

    bool EachChildPreferOwnContext = false;
    ChainPreferences Preferences;

protected:
    template <class T>
    void SerializeImp(DataSerializerWriter& writer, const std::string& context, const std::shared_ptr<T>& child) const {
        WriteLayoutVersion(writer, context);
        SerializeDataContainer(writer, context, NameCache::GetSerializationKey(context, Name), child.get(), Name);
    }

    template <class T>
    bool DeserializeImp(DataSerializerReader& reader, const std::string& context, std::shared_ptr<T>& child) const {
        return ReadLayoutVersion(reader, context) &&
               DeserializeElement(reader, context, NameCache::GetSerializationKey(context, Name), child, Name);
    }

    template <class E>
    void SerializeImp(DataSerializerWriter& writer, const std::string& context, const std::vector<E>& list) const {
        WriteCount(writer, context, list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string name = NameCache::GetSerializationKey(Name, i);
            SerializeElement<E>(writer, context, name, list[i], name);
        }
    }

    template <class E>
    bool DeserializeImp(DataSerializerReader& reader, const std::string& context, std::vector<E>& list) const {
        const auto count = ReadCount(reader, context);
        if (!count)
            return false;
        // The list grows element by element: the count comes from a file, and may be a lie.
        for (std::size_t i = 0; i < *count; ++i) {
            const std::string name = NameCache::GetSerializationKey(Name, i);
            E element = i < list.size() ? E(list[i]) : E{};
            if (!DeserializeElement(reader, context, name, element, name))
                return false;
            if (i < list.size())
                list[i] = std::move(element);
            else
                list.push_back(std::move(element));
        }
        list.resize(*count);
        return true;
    }

    template <SavedValue K, class V>
    void SerializeImp(DataSerializerWriter& writer, const std::string& context,
                      const Engine::OrderedMap<K, V>& dictionary) const {
        WriteCount(writer, context, dictionary.size());
        std::size_t index = 0;
        for (const auto& [key, value] : dictionary) {
            const std::string name = NameCache::GetSerializationKey(Name, index++);
            writer.Write(Key_Custom_Key(name), key, context);
            SerializeElement(writer, context, ContextKeyOf(key), value, name);
        }
    }

    template <SavedValue K, class V>
    bool DeserializeImp(DataSerializerReader& reader, const std::string& context,
                        Engine::OrderedMap<K, V>& dictionary) const {
        const auto count = ReadCount(reader, context);
        if (!count)
            return false;
        // A dictionary that was stored empty leaves the present entries alone.
        std::set<K> staleKeys;
        if (*count > 0) {
            for (const auto& entry : dictionary)
                staleKeys.insert(entry.first);
        }
        for (std::size_t i = 0; i < *count; ++i) {
            const std::string name = NameCache::GetSerializationKey(Name, i);
            const K key = reader.Read<K>(Key_Custom_Key(name), context);
            V value = dictionary.ValueOr(key);
            if (!DeserializeElement(reader, context, ContextKeyOf(key), value, name))
                return false;
            dictionary[key] = std::move(value);
            staleKeys.erase(key);
        }
        for (const K& key : staleKeys)
            dictionary.Remove(key);
        return true;
    }

private:
    template <class E>
    void SerializeElement(DataSerializerWriter& writer, const std::string& context, const std::string& contextKey,
                          const E& element, const std::string& name) const {
        if constexpr (SavedValue<E>) {
            writer.Write(Value_Custom_Key(name), element, context);
        } else if constexpr (requires { typename E::element_type; }) {
            SerializeDataContainer(writer, context, contextKey, element.get(), name);
        } else {
            writer.BeginWrite(context, Value_Custom_Key(name));
            SerializeImp(writer, context, element);
            writer.EndWrite(context, Value_Custom_Key(name));
        }
    }

    template <class E>
    bool DeserializeElement(DataSerializerReader& reader, const std::string& context, const std::string& contextKey,
                            E& element, const std::string& name) const {
        if constexpr (SavedValue<E>) {
            element = reader.Read<E>(Value_Custom_Key(name), context);
        } else if constexpr (requires { typename E::element_type; }) {
            using T = typename E::element_type;
            std::shared_ptr<DataContainer> child = element;
            if (!DeserializeDataContainer(reader, context, contextKey, child, typeid(T), name))
                return false;
            element = std::static_pointer_cast<T>(std::move(child));
        } else {
            reader.BeginRead(context, Value_Custom_Key(name));
            if (!DeserializeImp(reader, context, element))
                return false;
            reader.EndRead(context, Value_Custom_Key(name));
        }
        return true;
    }

    template <class K>
    std::string ContextKeyOf(const K& key) const {
        return EachChildPreferOwnContext ? ToText(ToDataValue(key)) : std::string();
    }

    static std::string Key_Custom_Key(const std::string& name) { return name + " (key)"; }
    static std::string Value_Custom_Key(const std::string& name) { return name + " (value)"; }
    static std::string IsValid_Custom_Key(const std::string& name) { return name + " (isValid)"; }
    static std::string UseChain_Custom_Key(const std::string& name) { return name + "_useChain"; }

    void WriteLayoutVersion(DataSerializerWriter& writer, const std::string& context) const;
    bool ReadLayoutVersion(DataSerializerReader& reader, const std::string& context) const;
    /// With the layout version in front.
    void WriteCount(DataSerializerWriter& writer, const std::string& context, std::size_t count) const;
    std::optional<std::size_t> ReadCount(DataSerializerReader& reader, const std::string& context) const;

    void SerializeDataContainer(DataSerializerWriter& writer, const std::string& context, const std::string& contextKey,
                                DataContainer* child, const std::string& name) const;
    bool DeserializeDataContainer(DataSerializerReader& reader, const std::string& context,
                                  const std::string& contextKey, std::shared_ptr<DataContainer>& child,
                                  const std::type_info& expected, const std::string& name) const;
    /// The name of the context that a child object lives in.
    std::string CheckAndCreateContext(auto& serializer, const std::string& context, const std::string& key) const;

    const std::string Version_Key;
    const std::string Count_Key;
};

template <class Child>
class ChildMember final : public ChildAttribute {
public:
    ChildMember(std::string name, Child DataContainer::* field) : ChildAttribute(std::move(name)), m_field(field) {}

    /// An empty collection, or a new object unless its class is only a base.
    void Init(DataContainer& owner) const override {
        if constexpr (requires { requires std::is_default_constructible_v<typename Child::element_type>; })
            owner.*m_field = MakeData<typename Child::element_type>();
        else
            owner.*m_field = Child();
    }

    bool Deserialize(DataContainer& owner, DataSerializerReader& reader, const std::string& context) const override {
        return DeserializeImp(reader, context, owner.*m_field);
    }

    void Serialize(DataContainer& owner, DataSerializerWriter& writer, const std::string& context) const override {
        SerializeImp(writer, context, owner.*m_field);
    }

private:
    Child DataContainer::* m_field;
};

}  // namespace RozuVeviviv
