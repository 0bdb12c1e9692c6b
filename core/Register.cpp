/*
 * Adds the core's classes to the registry it is given, area by area: the application and its
 * add-ons, the users, the time, the windows and binders, and the scene helpers.
 */
#include "core/Register.h"

#include "core/addons/LoginAddon.h"
#include "core/app/GameAppProxy.h"
#include "core/gates/Gates.h"
#include "core/save/Register.h"
#include "core/scenes/WaitForNextLevel.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "core/users/UserManagers.h"
#include "core/util/OpenExternalURL.h"
#include "engine/content/TypeRegistry.h"

namespace RozuVeviviv {

void RegisterCoreClasses(Engine::TypeRegistry& types) {
    types.Add<GameApp, GameAppProxy, AppData, SaveGameAppData, AddonData, SerializerAddonData, LoginAddonProxy>();
    types.Add<Core::SaveGame::SingleUserManager, Core::SaveGame::MultiUserManager, Core::SaveGame::MultiUserData,
              InGameCurrency>();
    types.Add<TimeManagerBackendAddonConfig, TimeManagerBackendAddonProxy, TimeManagerAddonData,
              TimeManagerAddonUserData>();
    types.Add<COPPAWindow, Android6PermissionsWindow, PermissionBinder, RestartBinder>();
    types.Add<Persistent, OpenExternalURL, WaitForNextLevelIdx, WaitForNextLevelName>();
    // The save classes have a function of their own, so that they can be registered without the
    // rest of the core, as the save benchmark does.
    RegisterSaveClasses(types);
}

}  // namespace RozuVeviviv
