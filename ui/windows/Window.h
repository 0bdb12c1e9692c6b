#pragma once

#include "engine/runtime/SceneObject.h"
#include "ui/windows/WindowConfiguration.h"

#include <optional>

namespace Engine {
class RectTransform;
class Texture;
}  // namespace Engine

namespace RozuVeviviv {

class WindowAnimator;
class WindowManager;
class WindowViewController;

/// The state of one configured window, which the window manager keeps for the whole run. Its view only exists while it
/// is loaded; the window takes the view's controller through its life cycle.
class Window : public Engine::Tracked {
public:
    enum class Visibility { Background, Foreground };

    using LogicHandlerEvent = Engine::Event<Window&, bool>;  ///< With whether the move is forward.
    using AnimationHandlerEvent = Engine::Event<Window&, GUIAnimationContext>;
    using ViewHandlerEvent = Engine::Event<Window&>;
    using VisibilityHandlerEvent = Engine::Event<Window&, Visibility>;

    LogicHandlerEvent OnPreShowEvent;
    LogicHandlerEvent OnPreHideEvent;
    AnimationHandlerEvent OnAnimationStartEvent;
    AnimationHandlerEvent OnAnimationEndEvent;
    ViewHandlerEvent OnShowEvent;
    ViewHandlerEvent OnHideEvent;
    VisibilityHandlerEvent OnVisibilityChangedEvent;

    /// The window manager's own channels.
    AnimationHandlerEvent OnAnimationStartWindowManagerEvent;
    AnimationHandlerEvent OnAnimationEndWindowManagerEvent;
    ViewHandlerEvent OnShowWindowManagerEvent;
    ViewHandlerEvent OnHideWindowManagerEvent;

    Window(WindowManager& owner, WindowCfgPtr windowData) : m_owner(owner), m_cfg(std::move(windowData)) {}
    virtual ~Window() = default;

    const WindowCfgPtr& Cfg() const { return m_cfg; }
    /// Absent while the window is not loaded.
    const Engine::Ref<WindowViewController>& ViewController() const { return m_viewController; }
    GUIAnimationContext CurrentAnimation() const { return m_currentAnimation; }
    bool AllowMultiTouch() const { return m_cfg->AllowMultiTouch; }

    bool IsLoaded() const { return static_cast<bool>(m_viewController); }
    bool IsActive() const;
    /// From the start of a show to the start of the next hide.
    bool IsShown() const { return m_isShown; }
    /// On its way in or out.
    bool IsInTransition() const;
    /// In front of the others, the one that the back key speaks to.
    bool IsForeground() const { return m_visibility == Visibility::Foreground; }

    /// Takes a new instance of the window's template, and puts it under `canvas`.
    void Load(Engine::SceneObject& windowInstance, Engine::Transform& canvas,
              Engine::Ref<TranslationManager> translationMgr);
    void UnLoad(bool stopAllTasks, bool cancelAllInvokes);
    void PostReload();

    /// `referenceWindow` is the window that is left, or opened, in the same change; null when there is none.
    /// Showing a window that is shown already only reconfigures it.
    void Show(bool forwardContext, const Window* referenceWindow, ViewCfgPtr configuration);
    void Hide(bool forwardContext, const Window* referenceWindow);
    void ReconfigureView(ViewCfgPtr configuration);

    void SetForeground();
    void SetBackground();
    void SetVisibility(Visibility visibility);

    bool HasAnimationOfContext(GUIAnimationContext context) const;
    GUIAnimation* GetAnimationOfContext(GUIAnimationContext context, const Window* referenceWindow) const;

protected:
    virtual void InitializeComponents(Engine::Ref<TranslationManager> translationMgr);
    virtual void TerminateComponents(bool stopAllTasks, bool cancelAllInvokes);

    WindowManager& m_owner;

private:
    void ResetPosition();
    void CutTransitionShort();
    void PlayTransition(GUIAnimationContext plain, GUIAnimationContext returning, bool forward,
                        const Window* reference);
    void PlayAnimation(GUIAnimationContext context, const Window* referenceWindow);
    void OnAnimationEnd(const GUIAnimation& animation);
    void GoToEndPoint(GUIAnimationContext context);
    void EndShow();
    void EndHide();

    WindowCfgPtr m_cfg;
    Engine::Ref<WindowViewController> m_viewController;
    Engine::Ref<WindowAnimator> windowAnimator;
    Engine::Ref<Engine::RectTransform> rectTransform;
    GUIAnimationContext m_currentAnimation = GUIAnimationContext::None;
    Visibility m_visibility = Visibility::Background;
    bool m_isInitialized = false;
    bool m_isShown = false;
};

/// A full-screen window. Its back windows are the connected ones whose level is at most its own.
class NavigationWindow : public Window {
public:
    using Window::Window;

    /// The highest level first.
    const std::vector<NavigationWindow*>& ConnectedWindows() const { return m_connectedWindows; }
    void AddConnection(NavigationWindow& window) { m_connectedWindows.push_back(&window); }
    void ReorderConnectedWindows();
    bool IsConnectedTo(const NavigationWindow& window) const;

    /// More than one way leads on from here.
    bool BranchesFlow() const;
    bool CanReturnToPreviousWindow() const;

    std::vector<NavigationWindow*> GetBackWindows() const;
    std::vector<WindowCfgPtr> GetBackWindowsId() const;
    bool IsBackWindow(const WindowCfgPtr& cfg) const;
    /// The back windows of the highest level; none when there are no back windows.
    std::optional<std::vector<WindowCfgPtr>> GetInmediateBackWindows() const;
    /// The back window that was last visited before this one, else the visited one of the highest level, else null.
    /// `history` has the newest first.
    WindowCfgPtr GetBackWindowByHistory(const std::vector<WindowCfgPtr>& history) const;

private:
    std::vector<NavigationWindow*> m_connectedWindows;
};

class PopupWindow : public Window {
public:
    using Window::Window;

    /// The captured screen behind the popup, until the popup is unloaded.
    const std::shared_ptr<Engine::Texture>& RenderedEffect() const { return m_renderedEffect; }
    void SetRenderedEffect(std::shared_ptr<Engine::Texture> texture);

    bool CanBeShownInWindow(const WindowCfgPtr& cfg) const;

protected:
    void InitializeComponents(Engine::Ref<TranslationManager> translationMgr) override;
    void TerminateComponents(bool stopAllTasks, bool cancelAllInvokes) override;

private:
    std::shared_ptr<Engine::Texture> m_renderedEffect;
};

/// Lies above all others, and is never unloaded.
class LoadingWindow : public Window {
public:
    using Window::Window;
};

}  // namespace RozuVeviviv
