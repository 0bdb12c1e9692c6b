#pragma once

#include "ui/input/GUIInput.h"

namespace RozuVeviviv {

/// A trigger zone that opens a window when the player's vehicle enters, and closes it a while after it has left.
/// It passes by the input gate.
class TriggerPopupWindowNavigation : public InputAction {
public:
    std::string LayerName;  ///< Of the player's colliders.
    WindowCfgPtr NextWindowCfg;
    /// Without it the zone does nothing. With a popup's it closes the popup; with any other it navigates to the window
    /// once more, without parameters.
    ViewCfgPtr WindowConfiguration;
    bool AllowReuseWindow = false;
    NavigationActionPriority Priority = NavigationActionPriority::ExecuteIfReady;
    float StartDelay = 0.f;  ///< Real seconds.
    float CloseDelay = 0.f;  ///< Game seconds.
    bool UseLoadingWindow = false;
    ViewCfgPtr LoadingWindowConfiguration;

    void Action() override;

    void HandleCreated() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;
    void HandleTriggerEnter(Engine::Collider& other) override;
    void HandleTriggerExit(Engine::Collider& other) override;

    ENGINE_CLASS(TriggerPopupWindowNavigation, InputAction, LayerName, NextWindowCfg, WindowConfiguration,
                 AllowReuseWindow, Priority, StartDelay, CloseDelay, UseLoadingWindow, LoadingWindowConfiguration)

protected:
    virtual void AwakeImpl() {}
    virtual void HandleDisabledImpl() {}
    /// Each of these can answer false to stop what would follow.
    virtual bool PlayerEnteredImpl(Engine::Collider& other) { return true; }
    virtual bool PlayerLeftImpl(Engine::Collider& other) { return true; }
    virtual bool OnCloseImpl() { return true; }

    bool IsPlayer(const Engine::Collider& other) const;
    void Navigate(bool useCfg);
    void OnClose();

    Engine::Ref<Engine::Collider> m_myCollider;

private:
    void CancelClose();
    Engine::Task CloseAfterDelay();
    Engine::Task Close();
    void RequestPopupClose();
    void ClosePopup();
    /// Null when no popup is open.
    WindowCfgPtr CurrentPopupCfg() const;

    bool m_isClosing = false;
    Engine::TaskHandle m_closing;
};

}  // namespace RozuVeviviv
