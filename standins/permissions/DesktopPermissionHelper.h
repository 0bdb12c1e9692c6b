#pragma once

#include "core/gates/PermissionBinder.h"

namespace Standins {

/// Stands in for the application's Android side. A desktop has no permissions to ask for, so it grants them all, unless
/// it is given another answer; and it cannot start the game again, so a restart only quits.
class DesktopPermissionHelper : public Engine::Component, public RozuVeviviv::IPermissionHelper {
public:
    std::string answer;  ///< The whole message to give to every question; empty to grant.

    bool isSDKLevelHighOrEqualTo(int level) const override { return false; }
    void isPermissionGranted(int permission, const std::string& object, const std::string& handler) override;
    void grantPermission(int permission, const std::string& object, const std::string& handler,
                         bool openAppSettings) override;
    void restartApp(int delayInSeconds) override;

    bool HasOpenedAppSettings() const { return m_hasOpenedAppSettings; }

    ENGINE_CLASS(DesktopPermissionHelper, Engine::Component, answer)

private:
    bool m_hasOpenedAppSettings = false;
};

}  // namespace Standins
