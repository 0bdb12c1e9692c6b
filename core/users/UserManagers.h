#pragma once

#include "core/users/UserManager.h"

/// The two shapes that a game's save can have.
namespace RozuVeviviv::Core::SaveGame {

/// The save is the one user.
class SingleUserManager : public UserManager {
public:
    bool IsMultiUserCapable() const override { return false; }
    std::shared_ptr<UserData> GetCurrentUser() const override { return m_user; }
    std::shared_ptr<UserData> SetCurrentUser(const ShortGuid& userId) override { return GetUser(userId); }
    std::vector<ShortGuid> GetUserIds() const override;
    std::shared_ptr<UserData> GetUser(const ShortGuid& userId) const override;

    bool DoLoad(DataSerializerReader& reader, const std::string& context) override;
    bool DoSave(DataSerializerWriter& writer, const std::string& context) override;
    void DiscardUsers() override { m_user = nullptr; }

protected:
    /// Adds none when there is a user already.
    std::shared_ptr<UserData> AddNewUserImpl() override;
    bool DelUserImpl(const ShortGuid& userId) override;

private:
    std::shared_ptr<UserData> m_user;
};

/// All users of a save, and which of them is playing.
class MultiUserData : public DataContainer {
public:
    ShortGuid CurrentUserId;

    std::shared_ptr<UserData> GetCurrentUser() const;
    /// Throws when there is no such user.
    std::shared_ptr<UserData> GetUserData(const ShortGuid& userId, bool setAsCurrent);
    std::vector<ShortGuid> GetUserIds() const { return m_users.Keys(); }
    /// The very first user becomes the current one.
    void AddUser(const std::shared_ptr<UserData>& user);
    bool DelUser(const ShortGuid& userId);

    virtual void PreSave();
    virtual void PostLoad();

    static void DeclareData(DataClass<MultiUserData>& saved);

private:
    Engine::OrderedMap<ShortGuid, std::shared_ptr<UserData>> m_users;
};

/// The save is a `MultiUserData`.
class MultiUserManager : public UserManager {
public:
    bool IsMultiUserCapable() const override { return true; }
    std::shared_ptr<UserData> GetCurrentUser() const override { return m_multiUserMgr->GetCurrentUser(); }
    std::shared_ptr<UserData> SetCurrentUser(const ShortGuid& userId) override;
    std::vector<ShortGuid> GetUserIds() const override { return m_multiUserMgr->GetUserIds(); }
    std::shared_ptr<UserData> GetUser(const ShortGuid& userId) const override;

    bool DoLoad(DataSerializerReader& reader, const std::string& context) override;
    bool DoSave(DataSerializerWriter& writer, const std::string& context) override;
    void DiscardUsers() override { m_multiUserMgr = MakeData<MultiUserData>(); }

protected:
    std::shared_ptr<UserData> AddNewUserImpl() override;
    bool DelUserImpl(const ShortGuid& userId) override { return m_multiUserMgr->DelUser(userId); }

private:
    std::shared_ptr<MultiUserData> m_multiUserMgr = MakeData<MultiUserData>();
};

}  // namespace RozuVeviviv::Core::SaveGame
