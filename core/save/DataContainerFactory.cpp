/*
 * Keeps the registered data classes and, for each master version in which a class was added, a
 * table from short token to class. RegisterAll fills both in one go: it collects the classes,
 * gathers the token texts they claim, works out how long a token must be per master version and
 * builds the tables. Writing turns a class into its token through these tables, and reading turns
 * the token back into a class, creates or reuses the object and lets it read itself. Both
 * directions must use the same master version, since the token length depends on it.
 */
#include "core/save/DataContainerFactory.h"

#include "core/save/format/Hasher.h"
#include "core/save/serializer/DataSerializer.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/FileSystem.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <set>
#include <tuple>
#include <typeindex>
#include <unordered_map>

namespace RozuVeviviv {
namespace {

constexpr std::string_view HeaderTokenText = "HEADER";

/// Tokens could be shorter while there are few classes, but every change of length makes old saves unreadable.
constexpr std::size_t ShortestToken = 4;

/// A class's claim to a token: its token text, the master version it was added in and its data version.
using TokenClaim = std::tuple<std::string_view, std::uint32_t, std::uint32_t>;

/// The class tokens under one master version.
struct TokenTable {
    // The length to which the hash of every class in this table is cut.
    std::size_t length = 0;
    std::unordered_map<std::string_view, const DataClassAttribute*> registeredClasses;
};

// The maps change only while registering and unregistering, so lookups take no lock. The master
// version also changes through SetMasterVersion, which may run on any thread, and is therefore
// atomic.
struct Registry {
    std::unordered_map<std::type_index, const DataClassAttribute*> registeredClassDatas;
    std::map<std::uint32_t, TokenTable> tables;
    std::atomic<std::uint32_t> masterVersion = 0;
};

Registry& TheRegistry() {
    return Engine::Service<Registry>();
}

// Needs an exact match: a master version in which no class was added has no table and throws as
// well.
const TokenTable& TableOf(std::uint32_t masterVersion) {
    const auto& tables = TheRegistry().tables;
    const auto found = tables.find(masterVersion);
    if (found == tables.end())
        throw InvalidOperationException("[DataContainerFactory] - Token: The data classes are not registered");
    return found->second;
}

// Being a set, it keeps one claim for a base shared by several classes. The same text with a
// different version stays a second claim, which CheckMinHashSize then reports as a conflict.
std::set<TokenClaim> CollectClaims(const Registry& registry) {
    // The object headers of a keyed stream share the tokens' space, and reserve three of them.
    std::set<TokenClaim> claims = {{HeaderTokenText, 0, 0}, {"HEADER Reader", 0, 0}, {"HEADER Writer", 0, 0}};
    for (const auto& [type, classData] : registry.registeredClassDatas) {
        // Bases that cannot be created are absent from the registry, so their texts are reached
        // only through the classes derived from them.
        for (const DataClassAttribute* ancestor = classData; ancestor; ancestor = ancestor->Base)
            claims.emplace(ancestor->TokenText, ancestor->AddedOnVersion, ancestor->CurrentVersion);
    }
    return claims;
}

/// The length that tells apart all classes added up to this master version.
std::size_t CheckMinHashSize(const std::set<TokenClaim>& claims, std::uint32_t masterVersion) {
    std::map<std::string_view, std::string_view> textsByHash;
    std::vector<std::string_view> hashes;
    for (const auto& [text, addedOnVersion, currentVersion] : claims) {
        // Leaving out later classes keeps the length for an old master version unchanged when a
        // new class arrives, so the tokens in existing files still match.
        if (addedOnVersion > masterVersion)
            continue;
        const auto [entry, isNew] = textsByHash.emplace(Hasher::ComputeHash(text), text);
        if (!isNew)
            throw HashConflictException(fmt::format(
                "[DataContextHeader] - CheckMinHashSize: The hash conflict in full length on version {} for {} and {}",
                masterVersion, entry->second, text));
        hashes.push_back(entry->first);
    }
    // If three characters tell the hashes apart the result is still 4; if they need six, it is 6.
    return std::max(ShortestToken, Hasher::DistinguishingLength(std::move(hashes)));
}

// Every registered class enters every table, even one for a master version before the class was
// added. A new class must therefore also get a distinct token at the older lengths, or
// registration throws.
TokenTable MakeTable(const Registry& registry, std::size_t length) {
    TokenTable table{length, {}};
    for (const auto& [type, classData] : registry.registeredClassDatas) {
        const std::string_view token = NameCache::GetMinHash4Hash(Hasher::ComputeHash(classData->TokenText), length);
        if (!table.registeredClasses.emplace(token, classData).second)
            throw InvalidOperationException(fmt::format("[DataContainerFactory] - RegisterAll: Duplicated DataClass "
                                                        "Token definition for {} class with value {}",
                                                        Engine::ShortClassName(*classData->Type), token));
    }
    return table;
}

}  // namespace

void DataContainerFactory::RegisterAll(std::string_view hashCacheText) {
    RegisterAll(Engine::Service<Engine::Content>().Types(), hashCacheText);
}

void DataContainerFactory::RegisterAll(const Engine::TypeRegistry& types, std::string_view hashCacheText) {
    // Starting from empty tables lets a registration be repeated with other types.
    UnRegisterAll();
    // The hash cache has to be in place before the claims are hashed below.
    Hasher::RegisterAll(hashCacheText);

    Registry& registry = TheRegistry();
    for (const Engine::ClassInfo& info : types.Classes()) {
        // The pointer form of any_cast gives null for a class whose annotation is something else,
        // so ordinary engine classes are passed over. A data class without Create is only a base
        // and is left out too.
        const auto* classData = std::any_cast<const DataClassAttribute*>(&info.annotation);
        if (classData && (*classData)->Create)
            registry.registeredClassDatas.emplace(*info.type, *classData);
    }

    // Runs after the loop because token lengths depend on the full set of classes. The reserved
    // header claims ensure a table for master version 0. With further classes added in 3, the
    // tables are 0 and 3: SetMasterVersion then reports 2 as corrupt and 4 as too new.
    const std::set<TokenClaim> claims = CollectClaims(registry);
    for (const auto& [text, addedOnVersion, currentVersion] : claims) {
        if (!registry.tables.contains(addedOnVersion))
            registry.tables.emplace(addedOnVersion, MakeTable(registry, CheckMinHashSize(claims, addedOnVersion)));
    }
}

void DataContainerFactory::UnRegisterAll() {
    Registry& registry = TheRegistry();
    registry.registeredClassDatas.clear();
    registry.tables.clear();
    registry.masterVersion = 0;
    Hasher::UnRegisterAll();
}

const DataClassAttribute& DataContainerFactory::GetClassData(const std::type_info& type) {
    const auto& classes = TheRegistry().registeredClassDatas;
    // Matches the exact type; an unregistered derived class does not fall back to its base.
    const auto found = classes.find(type);
    if (found == classes.end())
        throw UnknownClassDataException(
            fmt::format("[DataContainerFactory] - GetClassData: Type {} not found in registered Types",
                        Engine::FullClassName(type)));
    return *found->second;
}

const DataClassAttribute& DataContainerFactory::GetType4Token(std::string_view token, std::uint32_t masterVersion) {
    const auto& classes = TableOf(masterVersion).registeredClasses;
    const auto found = classes.find(token);
    if (found == classes.end())
        throw UnknownClassDataException(
            fmt::format("DataContainerFactory] - GetType4Token: Token [{}] not found in registered Types", token));
    return *found->second;
}

// Also finds bases that cannot be created, which GetType4Token does not know. It compares the full
// text, so no master version is needed.
const DataClassAttribute* DataContainerFactory::GetDataClass4Token(std::string_view tokenText) {
    for (const auto& [type, classData] : TheRegistry().registeredClassDatas) {
        for (const DataClassAttribute* ancestor = classData; ancestor; ancestor = ancestor->Base) {
            if (ancestor->TokenText == tokenText)
                return ancestor;
        }
    }
    return nullptr;
}

std::string_view DataContainerFactory::TokenOf(std::string_view tokenText, std::uint32_t masterVersion) {
    return NameCache::GetMinHash4Hash(Hasher::ComputeHash(tokenText), TableOf(masterVersion).length);
}

std::string_view DataContainerFactory::HeaderToken(std::uint32_t masterVersion) {
    return TokenOf(HeaderTokenText, masterVersion);
}

std::uint32_t DataContainerFactory::MasterVersion() {
    return TheRegistry().masterVersion;
}

void DataContainerFactory::SetMasterVersion(std::uint32_t masterVersion) {
    // A later release that adds classes writes a master version of its own: its files are newer, not damaged.
    if (masterVersion > CurrentMasterVersion())
        throw FutureDataException(fmt::format("[DataContainerFactory] - SetMasterVersion: Do not know how to read "
                                              "master version {}, please update your App!",
                                              masterVersion));
    if (!TheRegistry().tables.contains(masterVersion))
        throw CorruptDataException(
            fmt::format("[DataContainerFactory] - SetMasterVersion: Unknown master version {}", masterVersion));
    TheRegistry().masterVersion = masterVersion;
}

std::uint32_t DataContainerFactory::CurrentMasterVersion() {
    const auto& tables = TheRegistry().tables;
    // The map is sorted by master version, so its last key is the highest.
    return tables.empty() ? 0 : tables.rbegin()->first;
}

bool DataContainerFactory::Serialize(DataSerializerWriter& writer, const std::string& context,
                                     const std::string& nameInParent, DataContainer& value) {
    try {
        value.Serialize(writer, context, nameInParent);
    } catch (const std::exception& error) {
        writer.Fail(error.what());
        return false;
    }
    // Reached only after a complete write. After a failure the object keeps its earlier list of
    // contexts for the next attempt.
    value.m_usedContexts = writer.CleanUnusedContexts(value.m_usedContexts);
    return true;
}

bool DataContainerFactory::Deserialize(DataSerializerReader& reader, const std::string& context,
                                       const std::string& nameInParent, std::shared_ptr<DataContainer>& target,
                                       const std::type_info& expected) {
    if (!reader.IsValid(context))
        throw NoDataException("No data to read");
    try {
        // The target is assigned only once the whole read has succeeded. An existing object is
        // filled in place, though, so an exception that is passed on can leave some of its members
        // already changed.
        target = ReadObject(reader, context, nameInParent, target, expected);
        return true;
    } catch (const NoDataException&) {
        throw;
    } catch (const FutureDataException&) {
        throw;
    } catch (const Engine::FileError&) {
        // A child's own file that cannot be opened just now is not a damaged save.
        throw;
    } catch (const std::exception& error) {
        reader.Fail(error.what());
        // Drops this reference to a possibly half-read object; other owners of it keep theirs.
        target = nullptr;
        return false;
    }
}

std::shared_ptr<DataContainer> DataContainerFactory::ReadObject(DataSerializerReader& reader,
                                                                const std::string& context,
                                                                const std::string& nameInParent,
                                                                std::shared_ptr<DataContainer> object,
                                                                const std::type_info& expected) {
    reader.BeginRead(context, nameInParent);
    const auto token = reader.Read<std::string>(DataContainer::TOKEN_TOKEN, "", context);
    // A missing token reads as empty and so counts as no data, not as damage.
    if (token.empty())
        throw NoDataException("Token is empty!");

    const DataClassAttribute& stored = GetType4Token(token, reader.MasterVersion());
    // The typed Deserialize casts the result without a check of its own, so a newly created object
    // must be proven to fit here.
    if (!stored.IsSameOrSubClass(expected))
        throw CorruptDataException(fmt::format("[DataContainerFactory] - Deserialize: [{}] holds a {}, not a {}",
                                               nameInParent, Engine::FullClassName(*stored.Type),
                                               Engine::FullClassName(expected)));
    // A new object takes the stored class, which may be derived from the expected one.
    if (!object)
        object = stored.Create();
    if (!object->Deserialize(reader, context, token))
        throw CorruptDataException(fmt::format("[DataContainerFactory] - Deserialize: [{}] was refused", nameInParent));

    reader.EndRead(context, nameInParent);
    // Remembered so that the next Serialize can hand the list to CleanUnusedContexts.
    object->m_usedContexts = reader.GetUsedContexts();
    return object;
}

}  // namespace RozuVeviviv
