/*
 * Turns keys into hash texts through one cache shared by all threads, and works out how few
 * trailing characters tell a set of them apart. The cache can be filled from JSON beforehand; a
 * key it lacks is hashed at first use and kept. Callers receive views into the cache, so clearing
 * it ends the life of those views.
 */
#include "core/save/format/Hasher.h"

#include "core/util/Exceptions.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/runtime/Service.h"

#include <fmt/compile.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace RozuVeviviv {
namespace {

// Together with equal_to<>, this lets the map be searched by string_view without building a string
// for each lookup.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct HashCache {
    std::mutex lock;
    // The 3000 is the initial number of buckets, not a limit. The map's nodes stay in place when
    // it grows, which keeps views returned earlier valid.
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> hashes{3000};
};

}  // namespace

void Hasher::RegisterAll(std::string_view cacheText) {
    // Must come before the lock below, because it takes the same mutex, which is not recursive.
    UnRegisterAll();
    if (cacheText.empty())
        return;
    HashCache& cache = Engine::Service<HashCache>();
    const std::scoped_lock guard(cache.lock);
    for (auto& [key, hash] : nlohmann::json::parse(cacheText).get<std::map<std::string, std::string>>()) {
        // "0x" and 32 digits make 34 characters. GetMinHash4Hash counts back from the end and
        // relies on that length.
        if (hash.size() != HashLength)
            throw FormatException("[Hasher] - RegisterAll: The cache holds no hash text for " + key);
        cache.hashes.emplace(key, std::move(hash));
    }
}

void Hasher::UnRegisterAll() {
    HashCache& cache = Engine::Service<HashCache>();
    const std::scoped_lock guard(cache.lock);
    cache.hashes.clear();
}

std::string_view Hasher::ComputeHash(std::string_view key) {
    HashCache& cache = Engine::Service<HashCache>();
    const std::scoped_lock guard(cache.lock);
    auto found = cache.hashes.find(key);
    if (found == cache.hashes.end())
        found = cache.hashes.emplace(key, "0x" + Engine::ToHex(Engine::Crypto::Md5(Engine::AsBytes(key)))).first;
    return found->second;
}

// Takes a copy, since sorting must not disturb the caller's order. The hashes must differ from
// each other: for ends "3A", "7A" and "5B" the longest common end is "A", so the result is 2.
std::size_t Hasher::DistinguishingLength(std::vector<std::string_view> hashes) {
    // Sorted from the last character backwards, the two with the longest common end are neighbours.
    std::ranges::sort(hashes, [](std::string_view a, std::string_view b) {
        return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    });
    std::ptrdiff_t commonEnd = 0;
    for (std::size_t i = 1; i < hashes.size(); ++i) {
        const auto start = hashes[i].rbegin();
        // The second range is given without an end, which is allowed because all hash texts are
        // equally long.
        commonEnd = std::max(commonEnd, std::mismatch(start, hashes[i].rend(), hashes[i - 1].rbegin()).first - start);
    }
    return static_cast<std::size_t>(commonEnd) + 1;
}

std::string NameCache::GetSerializationKey(std::string_view context, std::string_view name) {
    return fmt::format(FMT_COMPILE("{}_{}"), context, name);
}

std::string NameCache::GetSerializationKey(std::string_view name, std::size_t index) {
    return fmt::format(FMT_COMPILE("{} ({})"), name, index);
}

}  // namespace RozuVeviviv
