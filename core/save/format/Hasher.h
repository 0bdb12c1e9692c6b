#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace RozuVeviviv {

/// The hash texts by whose ends files refer to keys and classes. Each is computed once; any thread may ask.
class Hasher {
public:
    static constexpr std::size_t HashLength = 34;

    Hasher() = delete;

    /// Starts the cache with the entries of a JSON object from key text to hash text, if one is given.
    static void RegisterAll(std::string_view cacheText);
    static void UnRegisterAll();

    /// "0x" and the MD5 of the key in upper-case digits. The view lasts until UnRegisterAll.
    static std::string_view ComputeHash(std::string_view key);

    /// The shortest length, at least 1, at which different hash texts all end differently.
    static std::size_t DistinguishingLength(std::vector<std::string_view> hashes);
};

/// The names derived from keys. They are built faster than a shared table could look them up, so none is kept.
namespace NameCache {

inline std::string_view GetMinHash4Hash(std::string_view hash, std::size_t length) {
    return hash.substr(hash.size() - length);
}

/// "ZEPHON_Wallet": the own context of a child member.
std::string GetSerializationKey(std::string_view context, std::string_view name);
/// "slots (0)": an element of a list or dictionary.
std::string GetSerializationKey(std::string_view name, std::size_t index);

}  // namespace NameCache
}  // namespace RozuVeviviv
