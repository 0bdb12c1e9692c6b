/*
 * Surrounds adding and deleting users with slots, events and save requests, and leaves the storing
 * to the derived manager. Both events are raised on failure too, with a null user or false.
 */
#include "core/users/UserManager.h"

#include "core/app/ClassRegistry.h"
#include "core/app/GameApp.h"

namespace RozuVeviviv {

std::shared_ptr<UserData> UserManager::CreateNewUserData() {
    return ClassRegistry::CreateByName<UserData>(GameApp::Instance()->UserDataClassName);
}

void UserManager::AddNewUser(bool save, bool isNew) {
    const std::shared_ptr<UserData> user = AddNewUserImpl();
    if (user) {
        user->AddSlot();
        if (isNew)
            user->PostLoad();
        SetCurrentUser(user->Id);
    }
    GameApp::Instance()->OnNewUserEvent.Raise(user);
    if (user && save)
        GameApp::Instance()->RequestSaveGame();
}

// Taken by value, as the identifier may belong to the very user that is being destroyed.
void UserManager::DelUser(ShortGuid userId, bool save) {
    const bool deleted = DelUserImpl(userId);
    if (deleted && save)
        GameApp::Instance()->RequestSaveGame();
    GameApp::Instance()->OnDelUserEvent.Raise(deleted, userId);
}

}  // namespace RozuVeviviv
