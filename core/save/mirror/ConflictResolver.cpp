/*
 * Works out which of two save sources a mirrored load should use. ResolveConflict creates the
 * resolver by its type name, and Initialize loads each source through a reader of its own,
 * separate from the one that will do the real load. Resolve then compares the two results, or
 * UserResolve takes over and the wait lasts until ChooseA or ChooseB is called. The choice is
 * passed to the IConflict, which belongs to the waiting reader.
 */
#include "core/save/mirror/ConflictResolver.h"

#include "core/app/ClassRegistry.h"
#include "core/save/DataContainerFactory.h"
#include "core/save/mirror/IConflict.h"
#include "core/save/serializer/DataSerializerFactory.h"
#include "engine/platform/FileSystem.h"

namespace RozuVeviviv {
namespace {

ConflictResolver::ConflictInfo LoadSource(const ConflictData& source, const std::string& context,
                                          const std::string& rootName, const ContextParameters& parameters) {
    ConflictResolver::ConflictInfo info;
    if (!source.UseSerializer)
        return info;
    try {
        const auto reader = DataSerializerFactory::CreateReader(source.SerializerName, parameters, source.Capa);
        reader->CreateContext(context);
        DataContainerFactory::Deserialize(*reader, context, rootName, info.User);
        info.Stamp = reader->ConflictData();
        ConsumeIterator(reader->Close());
    } catch (const FutureDataException&) {
        // Must come before the general handler below, which would pass off newer data as a missing
        // source.
        throw;
    } catch (const Engine::FileError&) {
        // Kept instead of thrown, because the other source may still hold a user; Initialize
        // rethrows it only when neither does.
        info.OpenError = std::current_exception();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // A source that is missing or damaged holds no user; that is what the other one is for.
    }
    return info;
}

}  // namespace

std::shared_ptr<ConflictResolver> DataSerializerReader::ResolveConflict(const std::string& typeName,
                                                                        const std::string& context,
                                                                        const std::string& rootName,
                                                                        const ContextParameters& parameters) {
    auto* conflict = dynamic_cast<IConflict*>(m_Implementation.get());
    if (!conflict)
        throw InvalidOperationException("[DataSerializerReader] - ResolveConflict: The reader has only one source");
    auto resolver = ClassRegistry::CreateByName<ConflictResolver>(typeName);
    if (!resolver)
        throw InvalidProgramException("[DataSerializerReader] - ResolveConflict: Not a conflict resolver: " + typeName);
    resolver->Initialize(*conflict, context, rootName, parameters);
    return resolver;
}

void ConflictResolver::Initialize(IConflict& conflict, const std::string& context, const std::string& rootName,
                                  const ContextParameters& parameters) {
    // Set before anything is decided, because Resolve may call ChooseA or ChooseB at once, and
    // both go through this pointer.
    m_conflictedObject = &conflict;
    m_userInfoA = LoadSource(conflict.ConflictDataA(), context, rootName, parameters);
    m_userInfoB = LoadSource(conflict.ConflictDataB(), context, rootName, parameters);

    if (!m_userInfoA.User && !m_userInfoB.User) {
        // Ends the wait while m_isResolved stays false, which is how the caller learns that there
        // is nothing to load.
        m_haveDecided = true;
        if (const auto error = m_userInfoA.OpenError ? m_userInfoA.OpenError : m_userInfoB.OpenError)
            std::rethrow_exception(error);
    } else if (!Resolve(m_userInfoA, m_userInfoB)) {
        // Set before the question is asked, so it already holds if UserResolve chooses before it
        // returns.
        m_resolvedByUser = true;
        UserResolve(m_userInfoA, m_userInfoB);
    }
}

void ConflictResolver::ChooseA() {
    // Comes first: if the source cannot be opened and this throws, the resolver does not count as
    // decided.
    m_conflictedObject->ChooseA();
    m_isResolved = m_haveDecided = true;
}

void ConflictResolver::ChooseB() {
    m_conflictedObject->ChooseB();
    m_isResolved = m_haveDecided = true;
}

bool DefaultConflictResolver::Resolve(const ConflictInfo& userA, const ConflictInfo& userB) {
    if (userA.User && userB.User && userA.Stamp.InstallId != userB.Stamp.InstallId)
        return AppResolve(userA, userB);

    // With both users present the later stamp wins, and a tie goes to B: stamps 10 and 12 choose
    // B, 12 and 12 also B. Initialize never calls this without at least one user.
    if (userA.User && (!userB.User || userA.Stamp.LastUpdated > userB.Stamp.LastUpdated))
        ChooseA();
    else
        ChooseB();
    return true;
}

}  // namespace RozuVeviviv
