/*
 * Splits the compiler's printed list of enum values into entries, counting up from firstValue; the
 * names are views into the signature, which must outlive them.
 */
#include "engine/runtime/EnumNames.h"

#include <cctype>

namespace Engine {

std::vector<EnumEntry> Detail::ParseEnumSignature(std::string_view signature, int firstValue) {
    signature.remove_prefix(signature.find("= <") + 3);
    std::vector<EnumEntry> entries;
    for (int value = firstValue;; ++value) {
        const auto comma = signature.find(", ");
        const std::string_view item = signature.substr(0, comma == signature.npos ? signature.rfind('>') : comma);
        // "Gear::First" leaves "First", which is kept; "(Gear)-1" leaves "-1", which starts with
        // no letter and is skipped.
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        if (std::isalpha(static_cast<unsigned char>(name.front())) || name.front() == '_')
            entries.push_back({value, name});
        if (comma == signature.npos)
            return entries;
        signature.remove_prefix(comma + 2);
    }
}

}  // namespace Engine
