#pragma once

#include "core/save/serializer/Decimal.h"
#include "core/util/ShortGuid.h"
#include "engine/platform/Bytes.h"
#include "engine/platform/DateTime.h"

#include <concepts>
#include <variant>

namespace RozuVeviviv {

/// One value of any of the sixteen kinds that a serializer family stores.
using DataValue =
    std::variant<std::uint8_t, Engine::Bytes, std::int8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                 std::int64_t, std::uint64_t, float, double, bool, char16_t, std::string, Decimal, Engine::DateTime>;

/// The kind that a type is stored as: an enumeration as its number, an identifier as its text.
template <class T>
struct StoredKind : std::type_identity<T> {};
template <class T>
    requires std::is_enum_v<T>
struct StoredKind<T> : std::underlying_type<T> {};
template <>
struct StoredKind<ShortGuid> : std::type_identity<std::string> {};

template <class T>
using StoredAs = typename StoredKind<T>::type;

/// A type that is saved as one value.
template <class T>
concept SavedValue = std::constructible_from<DataValue, std::in_place_type_t<StoredAs<T>>>;

template <SavedValue T>
DataValue ToDataValue(T value) {
    if constexpr (std::same_as<T, ShortGuid>)
        return value.Value();
    else
        return DataValue(std::in_place_type<StoredAs<T>>, static_cast<StoredAs<T>>(std::move(value)));
}

/// The value as one would write it down; a dictionary's key names its child's file this way.
std::string ToText(const DataValue& value);

}  // namespace RozuVeviviv
