#pragma once

#include "core/save/PropertyAttribute.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace RozuVeviviv {

/// The description of one data class: what DataClass made of its declaration. It never changes afterwards.
class DataClassAttribute {
public:
    /// What is stored to name the class: the end of the hash text of its token text.
    std::string_view Token(std::uint32_t masterVersion) const;

    /// Whether the class is `type` or derives from it.
    bool IsSameOrSubClass(const std::type_info& type) const;

    /// Works out the inherited version and the visiting order, once the members are declared.
    void Complete();

    const std::type_info* Type = nullptr;
    const DataClassAttribute* Base = nullptr;              ///< Null right below DataContainer.
    std::shared_ptr<DataContainer> (*Create)() = nullptr;  ///< Null for a class that is only a base.

    std::string TokenText;
    std::uint32_t AddedOnVersion = 0;           ///< The master version that introduced the class.
    std::uint32_t CurrentVersion = 0;           ///< The class's own data version.
    std::uint32_t InheritedCurrentVersion = 0;  ///< The highest among the class and its bases: the one that is stored.

    std::vector<std::unique_ptr<PropertyAttribute>> OwnProperties;
    /// All members in visiting order: accessors before fields, and in each group a class's own before its base's.
    std::vector<const PropertyAttribute*> CachedProperties;
};

}  // namespace RozuVeviviv
