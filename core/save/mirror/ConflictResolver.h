#pragma once

#include "core/save/DataContainer.h"
#include "core/save/serializer/DataSerializerImpl.h"
#include "engine/runtime/Task.h"

namespace RozuVeviviv {

class IConflict;
class UserManager;
struct ConflictData;

/// Decides which source of a mirrored save is loaded: by itself, or by asking the player while the load waits for it.
/// One resolver serves one load, and must not choose after that load's reader is gone.
class ConflictResolver : public Engine::Object, public Engine::Wait {
public:
    /// One source, as it was loaded for the decision.
    struct ConflictInfo {
        std::shared_ptr<DataContainer> User;  ///< Null when the source is switched off, missing or damaged.
        ResolveConflictData Stamp;
        std::exception_ptr OpenError;  ///< Set when its file exists but could not be read.
    };

    /// Loads both sources and starts the decision. Data of a newer version in either source is passed on as
    /// FutureDataException, and so is Engine::FileError when no source could be read: going on would overwrite them.
    void Initialize(IConflict& conflict, const std::string& context, const std::string& rootName,
                    const ContextParameters& parameters);

    bool KeepWaiting() override { return !m_haveDecided; }
    /// False after the wait when neither source holds a user.
    bool IsResolved() const { return m_isResolved; }
    bool ResolvedByUser() const { return m_resolvedByUser; }

    /// Runs after the chosen source was loaded, to take over what is worth keeping from the other.
    virtual void AllowMerge(UserManager& user) = 0;

protected:
    /// Either chooses and returns true, or returns false to leave it to the player.
    virtual bool Resolve(const ConflictInfo& userA, const ConflictInfo& userB) = 0;
    /// Asks the player. The load waits until ChooseA or ChooseB is called.
    virtual void UserResolve(const ConflictInfo& userA, const ConflictInfo& userB) = 0;

    void ChooseA();
    void ChooseB();

    ConflictInfo m_userInfoA;
    ConflictInfo m_userInfoB;

private:
    IConflict* m_conflictedObject = nullptr;
    bool m_isResolved = false;
    bool m_resolvedByUser = false;
    bool m_haveDecided = false;
};

/// Takes the only source that holds a user, or the later save of one installation. Sources that record no
/// installation, as files do, count as coming from the same one.
class DefaultConflictResolver : public ConflictResolver {
protected:
    bool Resolve(const ConflictInfo& userA, const ConflictInfo& userB) override;
    /// Decides between the saves of two installations, on the terms of Resolve.
    virtual bool AppResolve(const ConflictInfo& userA, const ConflictInfo& userB) = 0;
};

}  // namespace RozuVeviviv
