#pragma once

#include "core/gates/PermissionBinder.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"

/// What can hold up start-up until the player has answered. The gates come before any add-on, the translations
/// included, so their windows carry their own English and Spanish.
namespace RozuVeviviv {

class COPPAWindow : public Engine::Component {
public:
    Engine::Ref<Engine::Text> MessageLabel;
    Engine::Ref<Engine::Text> PrivacyPolicyLabel;
    Engine::Ref<Engine::Text> TermOfUselabel;
    Engine::Ref<Engine::Text> CloseAppButtonLabel;
    Engine::Ref<Engine::Text> AcceptButtonLabel;

    void SetCallBacks(std::function<void()> acceptCallback, std::function<void()> closeCallback);
    void Accept() { m_acceptCallback(); }
    void Close() { m_closeCallback(); }

    void HandleCreated() override;

    ENGINE_CLASS(COPPAWindow, Engine::Component, MessageLabel, PrivacyPolicyLabel, TermOfUselabel, CloseAppButtonLabel,
                 AcceptButtonLabel, Accept, Close)

private:
    std::function<void()> m_acceptCallback = [] {};
    std::function<void()> m_closeCallback = [] {};
};

class Android6PermissionsWindow : public Engine::Component {
public:
    Engine::Ref<Engine::Text> TitleLabel;
    Engine::Ref<Engine::Text> MessageLabel;
    Engine::Ref<Engine::Text> AcceptButtonLabel;

    void SetCallBacks(std::function<void()> acceptCallback) { m_acceptCallback = std::move(acceptCallback); }
    void Accept() { m_acceptCallback(); }

    void HandleCreated() override;

    ENGINE_CLASS(Android6PermissionsWindow, Engine::Component, TitleLabel, MessageLabel, AcceptButtonLabel, Accept)

private:
    std::function<void()> m_acceptCallback = [] {};
};

/// Waits, once per installation, until the player accepts the terms. Refusing them quits the game.
class Wait4COPPA : public Engine::Wait, public Engine::Tracked {
public:
    static constexpr char COPPA_TOKEN[] = "ShowCOPPA";

    explicit Wait4COPPA(const Engine::Template& window);
    bool KeepWaiting() override { return m_keepWaiting; }

private:
    void AcceptCallback();
    static void CloseAppCallback();

    bool m_keepWaiting;
    Engine::Ref<Engine::SceneObject> m_COPPAGo;
};

/// Waits until the storage permission is known to be granted, or the player has been asked, whatever the answer.
class Wait4Android6Permissions : public Engine::Wait, public Engine::Tracked {
public:
    explicit Wait4Android6Permissions(std::shared_ptr<Engine::Template> window);
    bool KeepWaiting() override { return m_keepWaiting; }

private:
    void OnIsPermissionGrantedEventHandler(AndroidPermission permission, const std::string& status);
    void AcceptCallback();
    void OnGrantPermissionEventHandler();

    std::shared_ptr<Engine::Template> m_window;
    Engine::Ref<Engine::SceneObject> m_windowGo;
    bool m_keepWaiting = true;
    bool m_showAppSettings = false;
    bool m_hasAsked = false;
};

}  // namespace RozuVeviviv
