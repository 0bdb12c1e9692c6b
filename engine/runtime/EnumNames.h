#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of an `enum class`'s values, read from the compiler so that no list has to be kept by hand.
/// Values from -1 to 127 are found. For higher ones, declare `constexpr int HighestValue(MyEnum)` beside the enum.
namespace Engine {

struct EnumEntry {
    int value;
    std::string_view name;
};

namespace Detail {

template <class E>
constexpr int HighestValue(E) {
    return 127;
}

/// Ends in "[Values = <(Gear)-1, Gear::First, (Gear)1>]", where only the values that have a name show one.
template <auto... Values>
constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumEntry> ParseEnumSignature(std::string_view signature, int firstValue);

}  // namespace Detail

/// Every named value, in ascending order.
template <class E>
    requires std::is_enum_v<E>
std::span<const EnumEntry> EnumEntries() {
    using Detail::HighestValue;
    constexpr int first = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
    static const auto entries = []<int... Index>(std::integer_sequence<int, Index...>) {
        return Detail::ParseEnumSignature(Detail::Signature<static_cast<E>(first + Index)...>(), first);
    }(std::make_integer_sequence<int, HighestValue(E{}) - first + 1>{});
    return entries;
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.value == static_cast<int>(value))
            return entry.name;
    return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.name == name)
            return static_cast<E>(entry.value);
    return std::nullopt;
}

}  // namespace Engine
