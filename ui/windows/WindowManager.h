#pragma once

#include "ui/windows/Window.h"

#include <deque>

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace RozuVeviviv {

class UIBackendAddonConfig;

/// Which windows a memory strategy keeps in memory around the current one. `None` keeps none and `All` keeps all.
enum class WindowCategory { None, Specific, Connected, All };

/// The settings of one of the two memory strategies.
struct MemoryManager {
    static constexpr float AtOnce = -1.f;

    WindowCategory Category = WindowCategory::None;
    float Delay = AtOnce;  ///< Game seconds between two windows.
};

enum class NavigationAction { NavigateTo, Back, ClosePopup };

struct WindowAndConfiguration {
    RozuVeviviv::Window* Window = nullptr;
    ViewCfgPtr Configuration;

    bool operator==(const WindowAndConfiguration&) const = default;
};

/// A request that waits for the manager to be ready.
struct WindowAndNavigationAction {
    RozuVeviviv::NavigationAction NavigationAction;
    RozuVeviviv::WindowAndConfiguration WindowAndConfiguration;

    bool operator==(const WindowAndNavigationAction&) const = default;
    std::string ToString() const;
};

/// The navigator. It shows one navigation window at a time and remembers the way there, stacks popups over it, and
/// counts requests for the loading window. It is busy while a window animates out or a popup's background is captured;
/// a request is then dropped or queued, as its priority says. Requests that make no sense are ignored.
class WindowManager : public Engine::Tracked {
public:
    enum class HistoryAction { Add, NoAdd, ClearAndAdd, Trim, ClearByConfiguration };
    enum class BackResult { NavigationCantGoBack, NavigationBack, PopupCantBeDissmissed, PopupBack };
    using Priority = NavigationActionPriority;

    using WindowManagerWindowChangeHandlerEvent = Engine::Event<Window&>;
    using WindowManagerStateHandlerEvent = Engine::Event<bool>;
    using WindowManagerBackHandlerEvent = Engine::Event<BackResult, const WindowCfgPtr&, const WindowCfgPtr&>;
    using DaemonFinishedHandlerEvent = Engine::Event<>;

    WindowManagerWindowChangeHandlerEvent OnWindowShow;  ///< At the end of its entry.
    WindowManagerWindowChangeHandlerEvent OnWindowHide;  ///< At the end of its exit.
    WindowManagerStateHandlerEvent OnStateChangedEvent;  ///< With `IsReady`, which need not have changed.
    /// With the window that was on top, if it went, and the one that is now.
    WindowManagerBackHandlerEvent OnBackEvent;
    DaemonFinishedHandlerEvent OnPreloadDaemonCicleFinishEvent;
    DaemonFinishedHandlerEvent OnPostUnloadDaemonCicleFinishEvent;

    /// `host` runs the manager's tasks, and holds its canvas.
    WindowManager(Engine::Component& host, Engine::Ref<TranslationManager> translationMgr);
    ~WindowManager();

    /// Shows the first window. Without a canvas template the manager stays uninitialised, and ignores every request.
    void Initialize(std::shared_ptr<UIBackendAddonConfig> cfg, int effectDownSampleFactor);
    bool Initialized() const { return m_initialized; }

    /// Opens a popup, or changes to a navigation window that is connected to the current one. With `allowReuse`, a
    /// window that is on top already is given the new parameters.
    void NavigateTo(const WindowCfgPtr& windowCfg, ViewCfgPtr configuration = nullptr, bool allowReuse = false,
                    Priority priority = Priority::ExecuteIfReady);
    /// Closes the top popup if it can be dismissed or `force` is set; without a popup, navigates back. A queued
    /// request runs with force.
    void Back(bool force = false, Priority priority = Priority::ExecuteIfReady);
    void ClosePopup(const WindowCfgPtr& windowCfg, Priority priority = Priority::ExecuteIfReady);
    /// Only when that window is on top.
    void Reconfigure(const WindowCfgPtr& windowCfg, ViewCfgPtr configuration);

    /// The loading window stays until each show has had its hide.
    void ShowLoading(const ViewCfgPtr& configuration = nullptr);
    void HideLoading();
    bool IsLoadingWindowShown() const { return m_loadingCount > 0; }

    /// Not busy, and nothing is queued.
    bool IsReady() const { return !IsBusy() && m_navigationQueue.empty(); }
    /// Some window is on its way in or out. A way in does not make the manager busy.
    bool IsInTransition() const;
    bool IsProcessingPopup() const { return m_isProcessingPopup; }
    void SetIsProcessingPopup(bool processing);

    Engine::Ref<NavigationWindow> CurrentWindow() const { return m_currentWindow; }
    Engine::Ref<PopupWindow> CurrentPopup() const { return m_popupStack.empty() ? nullptr : m_popupStack.front(); }
    Engine::Ref<RozuVeviviv::LoadingWindow> LoadingWindow() const { return m_loadingWindow; }
    /// The newest first, which is the current window.
    const std::vector<WindowCfgPtr>& WindowHistory() const { return m_windowHistory; }
    /// The top first.
    const std::vector<PopupWindow*>& PopupStack() const { return m_popupStack; }
    const std::deque<WindowAndNavigationAction>& NavigationQueue() const { return m_navigationQueue; }

    Engine::Ref<Window> GetWindow(const WindowCfgPtr& cfg) const;
    /// Absent unless it is the current window or an open popup.
    Engine::Ref<Window> GetActiveWindow(const WindowCfgPtr& cfg) const;

    const Engine::Ref<Engine::Canvas>& Canvas() const { return m_canvas; }
    const Engine::Ref<Engine::SceneObject>& GetNotificationsParent() const { return m_notificationsParent; }
    void ShowAllWindows() { m_windowsParent->SetActive(true); }
    void HideAllWindows() { m_windowsParent->SetActive(false); }
    void ShowAllPopups() { m_popupsParent->SetActive(true); }
    void HideAllPopups() { m_popupsParent->SetActive(false); }

    Engine::Ref<Engine::Camera> GetCurrentGameplayCamera() const;
    void ActivateCurrentGameplayCamera(bool activate);

private:
    friend class Window;

    void CreateCanvas();
    void CreateWindows();

    bool IsBusy() const { return m_isAnimating || m_isProcessingPopup; }
    /// True when the request must not run now. It has then been queued or dropped.
    bool IsBusy(Priority priority, WindowAndNavigationAction request);
    void EnqueueNavigationAction(WindowAndNavigationAction action);
    void CheckNavigationQueue();
    void Run(const WindowAndNavigationAction& action);
    /// Holds the queue back until `change` is complete, so that no queued request finds it half done.
    void AsOneChange(const std::function<void()>& change);

    void SetWindow(WindowCfgPtr windowCfg, HistoryAction historyAction, ViewCfgPtr configuration);
    void CloseDisallowedPopups(const WindowCfgPtr& windowCfg);
    void ChangeHistory(const WindowCfgPtr& windowCfg, HistoryAction historyAction);
    void AddToHistory(const WindowCfgPtr& windowCfg);
    void ShowWindow(Window& window, bool forward, const Window* referenceWindow, ViewCfgPtr configuration);
    void BackNavigation();

    void SetPopup(PopupWindow& popup, ViewCfgPtr configuration);
    Engine::Task ShowPopup(PopupWindow* popup, ViewCfgPtr configuration);
    Engine::Task TakeScreenToTexture(PopupWindow* popup);
    void PopupBack(bool force);
    void ClosePopupInternal(PopupWindow& popup);
    Window& TopWindow() const;

    void OnShowEnded(Window& window);
    void OnHideEnded(Window& window);
    void StartTracking(Window& window);
    void StopTracking(Window& window);
    void AddWindowInAnimation(Window& window, GUIAnimationContext);
    void RemoveWindowInAnimation(Window& window, GUIAnimationContext);
    void CheckAnimationState();

    void LoadWindow(Window& window);
    void UnLoadWindow(Window& window);
    void ReloadWindow(Window& window);
    void CheckWindowsToLoad();
    void CheckWindowsToKeepInMemory();
    bool ShouldUnload(const Window& window) const;
    void AddWindowToLoadQueue(Window* window);
    void AddWindowToUnloadQueue(Window* window);
    void ExecutePreload();
    void ExecutePostUnoad();
    Engine::Task PreLoadDaemon();
    Engine::Task PostUnLoadDaemon();

    Engine::Ref<Engine::Component> m_owner;
    Engine::Ref<TranslationManager> m_translationMgr;
    std::shared_ptr<UIBackendAddonConfig> m_cfg;
    bool m_initialized = false;
    int m_effectDownsampleFactor = 1;

    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::SceneObject> m_canvasObject;
    Engine::Ref<Engine::SceneObject> m_windowsParent;
    Engine::Ref<Engine::SceneObject> m_popupsParent;
    Engine::Ref<Engine::SceneObject> m_notificationsParent;
    Engine::Ref<Engine::Camera> m_switchedOffCamera;  ///< A main camera that is off can no longer be found.

    std::vector<std::unique_ptr<Window>> m_windows;
    NavigationWindow* m_currentWindow = nullptr;
    RozuVeviviv::LoadingWindow* m_loadingWindow = nullptr;
    std::vector<WindowCfgPtr> m_windowHistory;
    std::vector<PopupWindow*> m_popupStack;
    int m_loadingCount = 0;

    std::deque<WindowAndNavigationAction> m_navigationQueue;
    std::vector<Window*> m_windowsInAnimation;
    bool m_isAnimating = false;
    bool m_isProcessingPopup = false;
    bool m_isChanging = false;
    bool m_queueCheckIsDue = false;

    MemoryManager m_preLoadManagement;
    MemoryManager m_unLoadManagement;
    std::vector<Window*> m_windowsToLoad;
    std::vector<Window*> m_windowsToUnload;
    bool m_preLoadDaemonRunning = false;
    bool m_postUnLoadDaemonRunning = false;
};

}  // namespace RozuVeviviv
