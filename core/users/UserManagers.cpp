/*
 * Stores the users of a save in one of two ways: a single user that is itself the root, or a
 * container of users filed by their `Id`. Both managers load and save through the same two
 * templates, which run `PostLoad` after a successful read only and `PreSave` ahead of the write.
 * The managers differ on an unknown identifier: the single one answers null, the other throws.
 */
#include "core/users/UserManagers.h"

#include "core/app/GameApp.h"
#include "core/save/DataContainerFactory.h"

namespace RozuVeviviv::Core::SaveGame {
namespace {

template <class Root>
bool LoadRoot(DataSerializerReader& reader, const std::string& context, std::shared_ptr<Root>& root) {
    // The root must exist before the read, so a `SingleUserManager` without a user fails here at
    // once. It is passed by reference, so whatever the read leaves in the pointer reaches the
    // manager.
    if (!root || !DataContainerFactory::Deserialize(reader, context, GameApp::SERIALIZATION_ROOT_NAME, root))
        return false;
    root->PostLoad();
    return true;
}

template <class Root>
bool SaveRoot(DataSerializerWriter& writer, const std::string& context, const std::shared_ptr<Root>& root) {
    if (!root)
        return false;
    root->PreSave();
    return DataContainerFactory::Serialize(writer, context, GameApp::SERIALIZATION_ROOT_NAME, *root);
}

}  // namespace

std::vector<ShortGuid> SingleUserManager::GetUserIds() const {
    return m_user ? std::vector{m_user->Id} : std::vector<ShortGuid>{};
}

std::shared_ptr<UserData> SingleUserManager::GetUser(const ShortGuid& userId) const {
    return m_user && m_user->Id == userId ? m_user : nullptr;
}

bool SingleUserManager::DoLoad(DataSerializerReader& reader, const std::string& context) {
    return LoadRoot(reader, context, m_user);
}

bool SingleUserManager::DoSave(DataSerializerWriter& writer, const std::string& context) {
    return SaveRoot(writer, context, m_user);
}

// Null for a second user makes `AddNewUser` skip the slot and the save request, and raise its
// event with null.
std::shared_ptr<UserData> SingleUserManager::AddNewUserImpl() {
    if (m_user)
        return nullptr;
    m_user = CreateNewUserData();
    return m_user;
}

bool SingleUserManager::DelUserImpl(const ShortGuid& userId) {
    if (!GetUser(userId))
        return false;
    m_user = nullptr;
    return true;
}

void MultiUserData::DeclareData(DataClass<MultiUserData>& saved) {
    saved.Extends<DataContainer>("MULTIUSER", 0, 0);
    saved.Child("users", &MultiUserData::m_users);
    saved.Value("current_user", &MultiUserData::CurrentUserId);
}

std::shared_ptr<UserData> MultiUserData::GetCurrentUser() const {
    return m_users.ValueOr(CurrentUserId);
}

std::shared_ptr<UserData> MultiUserData::GetUserData(const ShortGuid& userId, bool setAsCurrent) {
    // The lookup comes first: when it throws for an unknown identifier, the current user stays as
    // it was.
    std::shared_ptr<UserData> user = m_users.At(userId);
    if (setAsCurrent)
        CurrentUserId = userId;
    return user;
}

// The user must not be null and must have its final `Id`, because that becomes the key.
void MultiUserData::AddUser(const std::shared_ptr<UserData>& user) {
    m_users.Add(user->Id, user);
    if (CurrentUserId.Value().empty())
        CurrentUserId = user->Id;
}

bool MultiUserData::DelUser(const ShortGuid& userId) {
    if (!m_users.Remove(userId))
        return false;
    // No other user moves up; until one is chosen, `GetCurrentUser` has none to give.
    if (userId == CurrentUserId)
        CurrentUserId = ShortGuid::Empty();
    return true;
}

void MultiUserData::PreSave() {
    std::ranges::for_each(m_users.Values(), &UserData::PreSave);
}

void MultiUserData::PostLoad() {
    std::ranges::for_each(m_users.Values(), &UserData::PostLoad);
}

std::shared_ptr<UserData> MultiUserManager::SetCurrentUser(const ShortGuid& userId) {
    return m_multiUserMgr->GetUserData(userId, true);
}

std::shared_ptr<UserData> MultiUserManager::GetUser(const ShortGuid& userId) const {
    return m_multiUserMgr->GetUserData(userId, false);
}

bool MultiUserManager::DoLoad(DataSerializerReader& reader, const std::string& context) {
    const bool loaded = LoadRoot(reader, context, m_multiUserMgr);
    // The other methods use the container without checking it, so it must not stay null. A fresh
    // empty one takes its place, while the result still reports the failed load.
    if (!m_multiUserMgr)
        DiscardUsers();
    return loaded;
}

bool MultiUserManager::DoSave(DataSerializerWriter& writer, const std::string& context) {
    return SaveRoot(writer, context, m_multiUserMgr);
}

std::shared_ptr<UserData> MultiUserManager::AddNewUserImpl() {
    std::shared_ptr<UserData> user = CreateNewUserData();
    if (user)
        m_multiUserMgr->AddUser(user);
    return user;
}

}  // namespace RozuVeviviv::Core::SaveGame
