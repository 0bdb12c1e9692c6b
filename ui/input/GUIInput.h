#pragma once

#include "engine/runtime/SceneObject.h"
#include "ui/input/InputManager.h"
#include "ui/windows/WindowConfiguration.h"

namespace Engine {
class Button;
}

/// The components that wire buttons and the back key to navigation.
namespace RozuVeviviv {

/// Something that the player sets off. It does nothing in a game that has no UI add-on.
class InputAction : public Engine::Component {
public:
    std::vector<std::shared_ptr<InputRestriction>> Restrictions;

    virtual void Action() = 0;

    void HandleStarted() override;

    ENGINE_CLASS(InputAction, Engine::Component, Restrictions, Action)

protected:
    /// Runs `navigate` now or, on the application, after `delay` real seconds; first shows the loading window if asked.
    void StartNavigation(bool useLoadingWindow, const ViewCfgPtr& loadingConfiguration, float delay,
                         std::function<void()> navigate);

    Engine::Ref<WindowManager> m_windowMgr;
    Engine::Ref<InputManager> m_inputMgr;
};

/// The placements of the advertisements that a button can show before it acts.
enum class InterstitialButton { None, Customization, Upgrade, Rewards, Zones, Garage, GarageFromGame };

/// Hands the clicks of the button beside it to the input gate.
class GUIInput : public InputAction {
public:
    /// With a placement it ignores its button: whoever shows the advertisement calls `OnClickEventHandle` afterwards.
    InterstitialButton interstitialButton = InterstitialButton::None;

    virtual void OnClickEventHandle();

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(GUIInput, InputAction, interstitialButton, OnClickEventHandle)

protected:
    Engine::Ref<Engine::Button> m_button;
};

class InputEventAction : public GUIInput {
public:
    Engine::Event<> OnActionEvent;
    bool UseMultiTouchRestriction = true;
    bool UsePopUpOpenRestriction = false;

    void Action() override { OnActionEvent.Raise(); }
    void HandleStarted() override;

    ENGINE_CLASS(InputEventAction, GUIInput, OnActionEvent, UseMultiTouchRestriction, UsePopUpOpenRestriction)
};

/// Also acts on the back key, which passes by the gate and the restrictions, when it is inside the window in front or
/// outside every window.
class GUIInputBack : public GUIInput {
public:
    void HandleUpdate() override;

    ENGINE_CLASS(GUIInputBack, GUIInput)

private:
    bool InFrontWindow() const;
};

class InputBackEvent : public GUIInputBack {
public:
    Engine::Event<> OnBackEvent;

    void Action() override { OnBackEvent.Raise(); }

    ENGINE_CLASS(InputBackEvent, GUIInputBack, OnBackEvent)
};

/// Goes back, if its button is interactable and the window manager ready.
class InputBackNavigation : public GUIInputBack {
public:
    void Action() override;

    ENGINE_CLASS(InputBackNavigation, GUIInputBack)
};

class InputWindowNavigation : public GUIInput {
public:
    WindowCfgPtr WindowCfg;
    ViewCfgPtr WindowConfiguration;
    bool AllowReuseWindow = false;
    NavigationActionPriority Priority = NavigationActionPriority::ExecuteIfReady;
    float StartDelay = 0.f;  ///< Real seconds. The navigation happens even if this component is gone by then.
    bool UseLoadingWindow = false;
    ViewCfgPtr LoadingWindowConfiguration;

    Engine::Event<> OnActionEvent;
    /// Just before navigating, so that listeners can fill the parameters.
    Engine::Event<const ViewCfgPtr&> OnConfigurationEvent;

    void Action() override;

    ENGINE_CLASS(InputWindowNavigation, GUIInput, WindowCfg, WindowConfiguration, AllowReuseWindow, Priority,
                 StartDelay, UseLoadingWindow, LoadingWindowConfiguration, OnActionEvent, OnConfigurationEvent)
};

/// Answers the back key: closes a popup, and otherwise opens the quit dialog or, without one, goes back.
class AndroidPhysicalBack : public Engine::Component {
public:
    WindowCfgPtr CloseAppWindowCfg;
    ViewCfgPtr WindowConfiguration;
    bool AllowReuseWindow = false;
    NavigationActionPriority Priority = NavigationActionPriority::ExecuteIfReady;

    void HandleStarted() override;
    void HandleUpdate() override;

    ENGINE_CLASS(AndroidPhysicalBack, Engine::Component, CloseAppWindowCfg, WindowConfiguration, AllowReuseWindow,
                 Priority)

private:
    Engine::Ref<WindowManager> m_windowMgr;
};

}  // namespace RozuVeviviv
