/*
 * Answers permission questions by a message to a named scene object, deferred through Later.
 * Asking for a permission and checking one share the same path, so both get the same answer.
 */
#include "standins/permissions/DesktopPermissionHelper.h"

#include "standins/Remote.h"

namespace Standins {

using RozuVeviviv::PermissionBinder;

void DesktopPermissionHelper::isPermissionGranted(int permission, const std::string& object,
                                                  const std::string& handler) {
    const std::string message =
        answer.empty() ? fmt::format("{}|{}", permission, PermissionBinder::PERMISSION_GRANTED) : answer;
    Later(*this,
          [=] { Engine::FindObjectNamed(object)->GetComponent<PermissionBinder>()->ReceiveMessage(handler, message); });
}

void DesktopPermissionHelper::grantPermission(int permission, const std::string& object, const std::string& handler,
                                              bool openAppSettings) {
    // Once set this stays set, so a later request without the settings does not clear it.
    m_hasOpenedAppSettings |= openAppSettings;
    isPermissionGranted(permission, object, handler);
}

void DesktopPermissionHelper::restartApp(int) {
    Engine::Runtime::Current().RequestQuit();
}

}  // namespace Standins
