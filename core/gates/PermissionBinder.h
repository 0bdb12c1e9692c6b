#pragma once

#include "core/util/Singleton.h"

/// The way to the application's Android side, which asks for runtime permissions and restarts the application.
namespace RozuVeviviv {

/// The static methods of the class "com.rozuveviviv.PermissionHelper". It is a component that lives for the whole run.
/// It answers a question once, on a later frame, with the message "<permission>|<result>" to the named handler of the
/// `PermissionBinder` on the named object.
class IPermissionHelper {
public:
    virtual ~IPermissionHelper() = default;

    virtual bool isSDKLevelHighOrEqualTo(int level) const = 0;
    virtual void isPermissionGranted(int permission, const std::string& object, const std::string& handler) = 0;
    virtual void grantPermission(int permission, const std::string& object, const std::string& handler,
                                 bool openAppSettings) = 0;
    virtual void restartApp(int delayInSeconds) = 0;
};

namespace AndroidBinder {
/// Throws when the game has none.
IPermissionHelper& GetNativeClass();
}  // namespace AndroidBinder

enum class AndroidPermission { INVALID = -1, WRITE_EXTERNAL_STORE = 0 };

/// Puts questions to the helper, and turns its messages into events. A scene that asks needs one.
class PermissionBinder : public Persistent {
public:
    static constexpr char PERMISSION_GRANTED[] = "GRANTED";
    static constexpr char PERMISSION_DENIED[] = "DENIED";
    static constexpr char DENIED_NEVER_ASK_AGAIN[] = "DENIED_NEVER_ASK_AGAIN";
    static constexpr char INVALID_PARAMETERS[] = "INVALID_PARAMETERS";
    static constexpr char GO_NAME_TOKEN[] = "PermissionBinder";

    /// The permission, and one of the results above.
    using PermissionEvent = Engine::Event<AndroidPermission, const std::string&>;
    static PermissionEvent& OnIsPermissionGrantedEvent();
    static PermissionEvent& OnGrantPermissionEvent();

    static bool isSDKLevelHighOrEqualTo(int level);
    static void RequestIsPermissionGranted(AndroidPermission permission);
    /// Once the player has chosen never to be asked again, only the application's settings can grant it.
    static void RequestGrantPermission(AndroidPermission permission, bool openAppSettings);

    /// Where the helper's messages arrive. One for an unknown handler is dropped.
    void ReceiveMessage(std::string_view handler, std::string_view message);
    void IsPermissionGrantedCallback(std::string_view message) {
        ProcessMessage(message, OnIsPermissionGrantedEvent());
    }
    void GrantPermissionCallback(std::string_view message) { ProcessMessage(message, OnGrantPermissionEvent()); }

    /// Takes the name that the answers are addressed to. It does not keep its object across scenes by itself.
    void HandleCreated() override { GetSceneObject().SetName(GO_NAME_TOKEN); }

    ENGINE_CLASS(PermissionBinder, Persistent)

private:
    static void ProcessMessage(std::string_view message, const PermissionEvent& event);
};

class RestartBinder : public Engine::Component {
public:
    void RequestRestartApp(int delayInSeconds) { AndroidBinder::GetNativeClass().restartApp(delayInSeconds); }

    ENGINE_CLASS(RestartBinder, Engine::Component, RequestRestartApp)
};

}  // namespace RozuVeviviv
