/*
 * Gives a DataValue a written form by picking, at compile time, one branch for each kind it can
 * hold.
 */
#include "core/save/serializer/DataValue.h"

#include "engine/platform/Encoding.h"

#include <fmt/format.h>

namespace RozuVeviviv {

std::string ToText(const DataValue& value) {
    // Plain numbers reach the last branch: a uint8_t of 65 gives "65", not "A".
    const auto text = []<class T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, Engine::Bytes>)
            return Engine::ToHex(held);
        else if constexpr (std::same_as<T, char16_t>)
            return Engine::ToUtf8({&held, 1});
        else if constexpr (requires { held.ToString(); })
            return held.ToString();
        else
            return fmt::format("{}", held);
    };
    return std::visit(text, value);
}

}  // namespace RozuVeviviv
