#pragma once

#include "core/users/UserData.h"

namespace RozuVeviviv {

class IUserManager {
public:
    virtual ~IUserManager() = default;

    virtual bool IsMultiUserCapable() const = 0;
    virtual std::shared_ptr<UserData> GetCurrentUser() const = 0;
    virtual void AddNewUser(bool save, bool isNew) = 0;
    virtual std::shared_ptr<UserData> SetCurrentUser(const ShortGuid& userId) = 0;
    virtual std::vector<ShortGuid> GetUserIds() const = 0;
    virtual std::shared_ptr<UserData> GetUser(const ShortGuid& userId) const = 0;
    virtual void DelUser(ShortGuid userId, bool save) = 0;
};

/// Owns the users, and reads and writes them as the root of the game's save.
class UserManager : public Engine::Object, public IUserManager {
public:
    /// The user gets a first slot and becomes the current one. `isNew` is for a new game: it runs `PostLoad`.
    void AddNewUser(bool save, bool isNew) final;
    void DelUser(ShortGuid userId, bool save) final;

    virtual bool DoLoad(DataSerializerReader& reader, const std::string& context) = 0;
    virtual bool DoSave(DataSerializerWriter& writer, const std::string& context) = 0;

    /// Forgets every user without an event. For those that a failed load has left half read.
    virtual void DiscardUsers() = 0;

    /// A user of the class that the application names; null when that is no user class.
    static std::shared_ptr<UserData> CreateNewUserData();

protected:
    virtual std::shared_ptr<UserData> AddNewUserImpl() = 0;
    virtual bool DelUserImpl(const ShortGuid& userId) = 0;
};

/// Takes over a save of an older kind when a new game starts.
class LegacySaveGameLoader : public Engine::Object {
public:
    /// False keeps the new game from being saved at once.
    virtual bool DeserializeLegacy() = 0;
};

}  // namespace RozuVeviviv
