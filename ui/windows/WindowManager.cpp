/*
 * Runs the windows as one current navigation window, a stack of popups with the top one at the
 * front, and an optional loading window. Requests enter through NavigateTo and Back, which drop or
 * queue them while the manager is busy; SetWindow then updates the history, hides the old window
 * and shows the new one. Windows report the ends of their shows and hides to OnShowEnded and
 * OnHideEnded, which tidy up and let the queue go on. Until Initialize has finished, navigation
 * requests are ignored.
 */
#include "ui/windows/WindowManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/content/Template.h"
#include "engine/platform/Window.h"
#include "ui/UIBackendAddon.h"

#include <fmt/format.h>

namespace RozuVeviviv {

using Engine::Ref;
using Engine::SceneObject;

namespace {

std::unique_ptr<Window> CreateWindow(WindowManager& owner, const WindowCfgPtr& cfg) {
    switch (cfg->WindowType) {
    case WindowType::Navigation:
        return std::make_unique<NavigationWindow>(owner, cfg);
    case WindowType::Popup:
        return std::make_unique<PopupWindow>(owner, cfg);
    case WindowType::Loading:
        return std::make_unique<LoadingWindow>(owner, cfg);
    case WindowType::Notification:
        break;
    }
    // A listed configuration of the Notification type ends up here and stops Initialize.
    throw std::out_of_range(fmt::format("[WindowManager] - Initialize: {} is not a kind of window", cfg->AssetName()));
}

SceneObject& CreateLayer(std::string name, SceneObject& canvas) {
    SceneObject& layer = SceneObject::Create(std::move(name), &canvas.GetTransform());
    layer.AddComponent<Engine::RectTransform>();
    return layer;
}

}  // namespace

std::string WindowAndNavigationAction::ToString() const {
    if (NavigationAction == NavigationAction::Back)
        return "NavigationAction: Back";
    if (!WindowAndConfiguration.Window)
        return "Navigation Action ???";
    return fmt::format("NavigationAction : {0} : {1}", Engine::EnumName(NavigationAction),
                       WindowAndConfiguration.Window->Cfg()->AssetName());
}

WindowManager::WindowManager(Engine::Component& host, Ref<TranslationManager> translationMgr)
    : m_owner(host), m_translationMgr(std::move(translationMgr)) {}

WindowManager::~WindowManager() = default;

void WindowManager::Initialize(std::shared_ptr<UIBackendAddonConfig> cfg, int effectDownSampleFactor) {
    if (m_initialized || !cfg->CanvasTemplate)
        return;
    m_cfg = std::move(cfg);
    m_effectDownsampleFactor = effectDownSampleFactor;
    m_preLoadManagement = {m_cfg->PreLoadStrategy, m_cfg->PreLoadDelay};
    m_unLoadManagement = {m_cfg->UnLoadStrategy, m_cfg->UnLoadDelay};
    CreateCanvas();
    CreateWindows();
    // SetWindow uses the window it looks up without a check, so a wrong asset has to fail here.
    if (!GetWindow(m_cfg->InitialWindow).As<NavigationWindow>())
        throw std::invalid_argument(
            "[WindowManager] - Initialize: the initial window is not a listed navigation window");

    m_loadingWindow = GetWindow(m_cfg->LoadingWindow).As<RozuVeviviv::LoadingWindow>().Get();
    // ShowLoading shows this window without loading it, so its view has to be made here.
    if (m_loadingWindow)
        LoadWindow(*m_loadingWindow);
    SetWindow(m_cfg->InitialWindow, HistoryAction::Add, nullptr);
    // Set only after the first SetWindow, so NavigateTo, Back and Reconfigure do nothing while the
    // first window is being set up.
    m_initialized = true;
    CheckWindowsToLoad();
}

void WindowManager::CreateCanvas() {
    m_canvasObject = m_cfg->CanvasTemplate->Instantiate(&m_owner->GetTransform());
    m_canvas = m_canvasObject->GetComponent<Engine::Canvas>();
    m_windowsParent = CreateLayer("Windows Parent", *m_canvasObject);
    m_popupsParent = CreateLayer("Popups Parent", *m_canvasObject);
    m_notificationsParent = CreateLayer("Notifications Parent", *m_canvasObject);
}

void WindowManager::CreateWindows() {
    for (const WindowCfgPtr& cfg : m_cfg->WindowsCfg) {
        Window& window = *m_windows.emplace_back(CreateWindow(*this, cfg));
        window.OnShowEvent.AddListener(this, &WindowManager::StartTracking);
        window.OnShowWindowManagerEvent.AddListener(this, &WindowManager::OnShowEnded);
        window.OnHideWindowManagerEvent.AddListener(this, &WindowManager::OnHideEnded);
    }
    // Connections need a second pass, because a window can lead to one that is listed after it. A
    // connection that is not listed, or is not a navigation window, is left out.
    for (const auto& window : m_windows) {
        auto* navigation = dynamic_cast<NavigationWindow*>(window.get());
        if (!navigation)
            continue;
        for (const WindowCfgPtr& connection : navigation->Cfg()->Connections)
            if (const auto next = GetWindow(connection).As<NavigationWindow>())
                navigation->AddConnection(*next);
        navigation->ReorderConnectedWindows();
    }
}

Ref<Window> WindowManager::GetWindow(const WindowCfgPtr& cfg) const {
    // Compares asset pointers, so two configurations with equal fields are still two windows. An
    // unlisted one gives null.
    const auto found = std::ranges::find(m_windows, cfg, &Window::Cfg);
    return found == m_windows.end() ? nullptr : found->get();
}

Ref<Window> WindowManager::GetActiveWindow(const WindowCfgPtr& cfg) const {
    const Ref<Window> window = GetWindow(cfg);
    // A popup counts at any depth of the stack. A window that is merely loaded does not, nor does
    // the loading window.
    return window == m_currentWindow || std::ranges::count(m_popupStack, window.Get()) > 0 ? window : nullptr;
}

Window& WindowManager::TopWindow() const {
    // With no popup open this needs a current window, so it must not be called before the first
    // SetWindow has set one.
    return m_popupStack.empty() ? static_cast<Window&>(*m_currentWindow) : *m_popupStack.front();
}

void WindowManager::NavigateTo(const WindowCfgPtr& windowCfg, ViewCfgPtr configuration, bool allowReuse,
                               Priority priority) {
    Window* window = GetWindow(windowCfg).Get();
    if (!m_initialized || !window || windowCfg->WindowType == WindowType::Loading)
        return;

    // Tested before IsBusy, so reconfiguring the current window or the top popup works during a
    // transition and is never queued.
    if (window == m_currentWindow || window == CurrentPopup().Get()) {
        if (allowReuse)
            window->ReconfigureView(std::move(configuration));
        return;
    }
    // The configuration is copied into the action, because the branches below still need it when
    // the manager is ready.
    if (IsBusy(priority, {NavigationAction::NavigateTo, {window, configuration}}))
        return;

    // Popups skip the connection test. Loading windows were turned away above and CreateWindow
    // makes no notifications, so the cast in the other branch holds; a window without a connection
    // from the current one is dropped silently.
    if (auto* popup = dynamic_cast<PopupWindow*>(window))
        SetPopup(*popup, std::move(configuration));
    else if (m_currentWindow->IsConnectedTo(static_cast<NavigationWindow&>(*window)))
        SetWindow(windowCfg, windowCfg->ClearHistory ? HistoryAction::ClearByConfiguration : HistoryAction::Add,
                  std::move(configuration));
}

void WindowManager::Reconfigure(const WindowCfgPtr& windowCfg, ViewCfgPtr configuration) {
    // Reaches only the window in front: one that lies under a popup is left as it is.
    if (m_initialized && TopWindow().Cfg() == windowCfg)
        TopWindow().ReconfigureView(std::move(configuration));
}

void WindowManager::SetWindow(WindowCfgPtr windowCfg, HistoryAction historyAction, ViewCfgPtr configuration) {
    NavigationWindow& next = *GetWindow(windowCfg).As<NavigationWindow>();
    // BackNavigation passes the other actions, so both windows learn that the move is a return.
    const bool forward = historyAction == HistoryAction::Add || historyAction == HistoryAction::ClearByConfiguration;
    AsOneChange([&] {
        ChangeHistory(windowCfg, historyAction);
        ShowAllWindows();
        NavigationWindow* previous = m_currentWindow;
        if (previous)
            previous->Hide(forward, &next);
        // Switched before popups close and the new window is shown, so that GetActiveWindow
        // already finds the new one during those steps.
        m_currentWindow = &next;
        CloseDisallowedPopups(windowCfg);
        ShowWindow(next, forward, previous, std::move(configuration));
    });
}

// A popup that may not open over a window does not stay over it either: a notice over the upgrade popup that leads to
// another screen takes the upgrade popup with it.
void WindowManager::CloseDisallowedPopups(const WindowCfgPtr& windowCfg) {
    // Loops over a copy, since erasing from the stack would invalidate the iterators of the loop.
    for (PopupWindow* popup : std::vector(m_popupStack))
        if (!popup->CanBeShownInWindow(windowCfg)) {
            popup->Hide(false, nullptr);
            std::erase(m_popupStack, popup);
        }
}

void WindowManager::ChangeHistory(const WindowCfgPtr& windowCfg, HistoryAction historyAction) {
    if (historyAction == HistoryAction::ClearAndAdd || historyAction == HistoryAction::ClearByConfiguration)
        m_windowHistory.clear();
    // Add and Trim do the same here: AddToHistory itself tells a new window from a visited one.
    if (historyAction != HistoryAction::NoAdd)
        AddToHistory(windowCfg);
}

// Returning to a window that was visited before forgets everything that came after it.
void WindowManager::AddToHistory(const WindowCfgPtr& windowCfg) {
    // The newest comes first. From [D, C, B, A], going to B erases D and C and leaves [B, A],
    // while a new window E gives [E, D, C, B, A].
    if (const auto visited = std::ranges::find(m_windowHistory, windowCfg); visited != m_windowHistory.end())
        m_windowHistory.erase(m_windowHistory.begin(), visited);
    else
        m_windowHistory.insert(m_windowHistory.begin(), windowCfg);
}

void WindowManager::ShowWindow(Window& window, bool forward, const Window* referenceWindow, ViewCfgPtr configuration) {
    LoadWindow(window);
    // A window that is wanted again must leave the unload list, or it could lose its view while it
    // is shown.
    std::erase(m_windowsToUnload, &window);
    window.Show(forward, referenceWindow, std::move(configuration));
    if (IsLoadingWindowShown())
        m_loadingWindow->SetForeground();
    // A window without a view never gets to the end of its show, where the queue would go on.
    if (!window.IsLoaded())
        CheckNavigationQueue();
}

void WindowManager::Back(bool force, Priority priority) {
    if (!m_initialized || IsBusy(priority, {NavigationAction::Back}))
        return;
    m_popupStack.empty() ? BackNavigation() : PopupBack(force);
}

void WindowManager::BackNavigation() {
    const WindowCfgPtr current = m_currentWindow->Cfg();
    const auto nearest = m_currentWindow->GetInmediateBackWindows();
    // A refusal is raised with null and the current window; a success with the window that is left
    // and the target.
    if (current->CantGoBack || !nearest)
        return OnBackEvent.Raise(BackResult::NavigationCantGoBack, nullptr, current);

    WindowCfgPtr target = m_currentWindow->GetBackWindowByHistory(m_windowHistory);
    HistoryAction historyAction = HistoryAction::Trim;
    if (!target) {
        // None of the back windows was visited, so the first of the nearest level is taken and the
        // history starts anew with it.
        target = nearest->front();
        historyAction = HistoryAction::ClearAndAdd;
    } else if (m_windowHistory.size() > 1 && m_windowHistory[1] == target) {
        // One step back, as from C to B in [C, B, A]: C is removed here and NoAdd keeps [B, A]. A
        // target further back, such as A, stays with Trim, which leaves [A].
        m_windowHistory.erase(m_windowHistory.begin());
        historyAction = HistoryAction::NoAdd;
    }
    // Raised before the change, while the window being left is still the current one.
    OnBackEvent.Raise(BackResult::NavigationBack, current, target);
    SetWindow(target, historyAction, nullptr);
}

namespace {

void SetWindowPaced(bool paced) {
    if (auto* window = Engine::FindService<Engine::Window>())
        window->SetPaced(paced);
}

}  // namespace

void WindowManager::ShowLoading(const ViewCfgPtr& configuration) {
    if (!m_loadingWindow)
        return;
    // Counted first, so that a view which finishes its work at once can release the window from its hooks.
    const bool isFirst = m_loadingCount++ == 0;
    if (isFirst) {
        // What a loading window waits for is frames, a few for each step: they come as fast as they are made.
        SetWindowPaced(false);
        m_loadingWindow->SetForeground();
        m_loadingWindow->Show(false, nullptr, configuration);
    }
    // A nested call does not show the window again, but its configuration still takes effect here;
    // a null one changes nothing.
    if (configuration)
        m_loadingWindow->ReconfigureView(configuration);
}

void WindowManager::HideLoading() {
    // Surplus calls are ignored. Without a loading window the count stays 0, so the pointer below
    // is never null.
    if (m_loadingCount == 0)
        return;
    --m_loadingCount;
    if (m_loadingCount > 0)
        return;
    SetWindowPaced(true);
    m_loadingWindow->SetBackground();
    m_loadingWindow->Hide(false, nullptr);
}

void WindowManager::OnShowEnded(Window& window) {
    // A popup may have opened over the window while it was still coming in.
    if (&window != m_loadingWindow && &window != &TopWindow() && window.IsShown()) {
        window.SetBackground();
        TopWindow().SetForeground();
    }
    if (window.Cfg()->WillHideAllWindows)
        HideAllWindows();
    if (window.Cfg()->WillHideAllPopups)
        HideAllPopups();
    // Loading and unloading are settled before the queue goes on, since the next request may start
    // another change.
    CheckWindowsToKeepInMemory();
    CheckWindowsToLoad();
    CheckNavigationQueue();
    OnWindowShow.Raise(window);
}

void WindowManager::OnHideEnded(Window& window) {
    StopTracking(window);
    const WindowConfiguration& cfg = *window.Cfg();
    // Brings back what OnShowEnded hid on behalf of this window.
    if (cfg.WillHideAllWindows)
        ShowAllWindows();
    if (cfg.WillHideAllPopups)
        ShowAllPopups();

    if (cfg.WindowType == WindowType::Popup) {
        // A popup gives up its view, and its captured background with it, after each hide. Other
        // windows are rebuilt only when ResetAtHide asks for it.
        UnLoadWindow(window);
    } else if (cfg.ResetAtHide) {
        ReloadWindow(window);
        window.PostReload();
    }
    CheckNavigationQueue();
    // Raised last, so listeners may find that a queued request has already begun the next change.
    OnWindowHide.Raise(window);
}

}  // namespace RozuVeviviv
