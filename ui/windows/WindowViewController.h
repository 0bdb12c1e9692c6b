#pragma once

#include "engine/runtime/SceneObject.h"
#include "ui/input/GUIInput.h"
#include "ui/localization/TranslationManager.h"
#include "ui/windows/WindowManager.h"

namespace Engine {
class Camera;
class RawImage;
class Texture;
}  // namespace Engine

namespace RozuVeviviv {

/// The base of every screen: the component on the root of a window's template. Overrides call the base first.
///
/// One showing goes: `StaticConfigure`, `DynamicConfigure`, `OnPreShow`, the entry animation, `OnForeground`, `OnShow`;
/// `OnBackground` and `OnForeground` as popups come and go; `OnPreHide`, the exit animation, `OnHide`, `OnBackground`.
/// An animation that is cut short by the opposite request does not get to its `OnShow` or `OnHide`.
class WindowViewController : public Engine::Component {
public:
    void Initialize(WindowManager& owner, Engine::Ref<TranslationManager> translationMgr, RozuVeviviv::Window& window);
    void Terminate(bool stopAllTasks, bool cancelAllInvokes);
    void SetConfiguration(ViewCfgPtr configuration);

    /// On every show, and on every change of language while the window is shown.
    virtual void OnTranslate();
    /// Once after the template is loaded, and once before it is unloaded.
    virtual void OnInitialize() {}
    virtual void OnTerminate() {}
    /// On every show and reconfiguration: the first still sees the old `Configuration`, the second the new one.
    virtual void StaticConfigure() {}
    virtual void DynamicConfigure() {}
    virtual void OnForeground();
    virtual void OnPreShow(bool forward);
    virtual void OnAnimationStart(GUIAnimationContext context) {}
    virtual void OnAnimationEnd(GUIAnimationContext context) {}
    virtual void OnShow() {}
    virtual void OnPreHide(bool forward) {}
    virtual void OnHide();
    virtual void OnBackground();

    /// False while another window stands in front of this one.
    bool IsInFront() const;

    ENGINE_CLASS(WindowViewController, Engine::Component)

protected:
    /// The parameters of this showing; null when there are none, or they are no `T`.
    template <class T>
    std::shared_ptr<T> ConfigurationAs() const {
        return std::dynamic_pointer_cast<T>(Configuration);
    }

    Engine::Ref<WindowManager> WindowMgr;
    Engine::Ref<TranslationManager> TranslationMgr;
    Engine::Ref<RozuVeviviv::Window> Window;
    ViewCfgPtr Configuration;

private:
    void DoTranslate(TranslationManager& translationMgr);
    void StopFollowingLanguage();
};

/// A full-screen window.
class NavigationWindowViewController : public WindowViewController {
public:
    Engine::Ref<GUIInputBack> InputBack;  ///< Live only while no popup covers the window.

    void OnForeground() override;
    void OnBackground() override;

    ENGINE_CLASS(NavigationWindowViewController, WindowViewController, InputBack)
};

class PopupWindowViewController : public WindowViewController {
public:
    Engine::Ref<GUIInputBack> InputBack;
    /// Shows the captured screen, which stands in for the scene while the gameplay camera is off. Optional.
    Engine::Ref<Engine::RawImage> backgroundEffectImage;

    /// Closes this popup, whichever is on top. Dropped while the window manager is busy.
    void ClosePopup();
    void UpdateEffect(std::shared_ptr<Engine::Texture> effect);

    void OnShow() override;
    void OnPreHide(bool forward) override;

    ENGINE_CLASS(PopupWindowViewController, WindowViewController, InputBack, backgroundEffectImage, ClosePopup)
};

class LoadingWindowViewController : public WindowViewController {
public:
    ENGINE_CLASS(LoadingWindowViewController, WindowViewController)
};

/// Tells the window manager which of a scene's cameras shows the game. Without one, the main camera does.
class MainCameraFinder : public Engine::Component {
public:
    virtual Engine::Ref<Engine::Camera> GetCurrentGameplayCamera() = 0;
    virtual void ActivateCurrentGameplayCamera(bool activate) = 0;
};

}  // namespace RozuVeviviv
