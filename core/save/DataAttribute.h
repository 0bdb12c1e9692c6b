/*
 * Saves and restores one plain value of a data object under the key Name, through a getter and a
 * setter. DataAttribute holds the options that do not depend on the value's type, and its setters
 * return the attribute so that a declaration can chain them. ValueMember adds the typed access and
 * the default, which serves new objects, upgrades and read-only members alike.
 */
#pragma once

#include "core/save/PropertyAttribute.h"
#include "core/save/serializer/DataSerializer.h"

#include <functional>

namespace RozuVeviviv {

/// Describes a member that holds one plain value.
class DataAttribute : public PropertyAttribute {
public:
    using PropertyAttribute::PropertyAttribute;

    DataAttribute& AddedIn(std::uint32_t dataVersion) {
        AddedOnVersion = dataVersion;
        return *this;
    }

    /// The member never reaches the stream, and holds its default after every read.
    DataAttribute& ReadOnly() {
        IsReadOnly = true;
        return *this;
    }

    bool IsReadOnly = false;
};

template <SavedValue V>
class ValueMember final : public DataAttribute {
public:
    using Getter = std::function<V(DataContainer&)>;
    using Setter = std::function<void(DataContainer&, V)>;

    ValueMember(std::string name, Getter get, Setter set, V defaultValue)
        : DataAttribute(std::move(name)), DefaultValue(std::move(defaultValue)), m_get(std::move(get)),
          m_set(std::move(set)) {}

    // Wraps the field in two lambdas, so the methods below treat fields and accessors alike. The
    // owner must really be of the class that declares the field.
    ValueMember(std::string name, V DataContainer::* field, V defaultValue)
        : ValueMember(
              std::move(name), [field](DataContainer& owner) { return owner.*field; },
              [field](DataContainer& owner, V value) { owner.*field = std::move(value); }, std::move(defaultValue)) {}

    void Init(DataContainer& owner) const override { m_set(owner, DefaultValue); }
    void Upgrade(DataContainer& owner) const override { Init(owner); }

    bool Deserialize(DataContainer& owner, DataSerializerReader& reader, const std::string& context) const override {
        // A read-only member must not touch the reader, since Serialize wrote nothing for it.
        m_set(owner, IsReadOnly ? DefaultValue : reader.Read<V>(Name, context));
        return true;
    }

    void Serialize(DataContainer& owner, DataSerializerWriter& writer, const std::string& context) const override {
        if (!IsReadOnly)
            writer.Write(Name, m_get(owner), context);
    }

    const V DefaultValue;

private:
    Getter m_get;
    Setter m_set;
};

}  // namespace RozuVeviviv
