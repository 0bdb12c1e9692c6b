/*
 * Creates and destroys the views of windows, as the two memory strategies ask. CheckWindowsToLoad
 * and CheckWindowsToKeepInMemory choose windows by category, queue them and pass the queue on to
 * be worked through, either at once or by a daemon task that takes one window per delay. Both ways
 * end in LoadWindow or UnLoadWindow, which also take the window off its queue. The Specific and
 * Connected categories read m_currentWindow, so it must be set before either check runs.
 */
#include "ui/windows/WindowManager.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "ui/UIBackendAddon.h"
#include "ui/windows/WindowViewController.h"

// Which windows have their views in memory.
namespace RozuVeviviv {

void WindowManager::LoadWindow(Window& window) {
    // Null for two different reasons: the view is there already, or no template was found at the
    // path. The end of the method tells them apart.
    const auto source = window.IsLoaded() ? nullptr : Engine::FindAsset<Engine::Template>(window.Cfg()->TemplatePath);
    if (source) {
        const WindowType type = window.Cfg()->WindowType;
        const auto& layer = type == WindowType::Navigation ? m_windowsParent
                            : type == WindowType::Popup    ? m_popupsParent
                                                           : m_canvasObject;
        // Made outside its layer, which may be hidden: the view's components are created before it is initialised.
        Engine::SceneObject& view = source->Instantiate(&m_canvasObject->GetTransform());
        window.Load(view, layer->GetTransform(), m_translationMgr);
        // The window did not accept the view, so nothing else would own it.
        if (!window.IsLoaded())
            Engine::Destroy(view);
    }
    // A window without a template stays queued. One whose template was found leaves the queue even
    // if loading failed, and is tried again only when something queues it anew.
    if (source || window.IsLoaded())
        std::erase(m_windowsToLoad, &window);
}

// An open window whose view a screen above it has hidden is still in use: only a closed one goes.
void WindowManager::UnLoadWindow(Window& window) {
    if (window.IsLoaded() && !window.IsActive() && !window.IsShown()) {
        Engine::Destroy(window.ViewController()->GetSceneObject());
        window.UnLoad(m_cfg->StopAllTasks, m_cfg->CancelAllInvokes);
    }
    // Also done when the window was kept. The loop in ExecutePostUnoad ends only because every
    // call shortens the queue.
    std::erase(m_windowsToUnload, &window);
}

void WindowManager::ReloadWindow(Window& window) {
    if (m_preLoadManagement.Category == WindowCategory::None)
        return;
    // Does nothing while the window is in use. LoadWindow then finds the view still there, and
    // PostReload runs on the old one.
    UnLoadWindow(window);
    LoadWindow(window);
    window.PostReload();
}

void WindowManager::AddWindowToLoadQueue(Window* window) {
    if (window && !window->IsLoaded() && std::ranges::count(m_windowsToLoad, window) == 0)
        m_windowsToLoad.push_back(window);
}

void WindowManager::AddWindowToUnloadQueue(Window* window) {
    // The loading window is never queued, so no strategy can take its view away.
    if (window != m_loadingWindow && std::ranges::count(m_windowsToUnload, window) == 0)
        m_windowsToUnload.push_back(window);
}

void WindowManager::CheckWindowsToLoad() {
    switch (m_preLoadManagement.Category) {
    case WindowCategory::None:
        break;
    case WindowCategory::Specific:
        for (const WindowCfgPtr& cfg : m_currentWindow->Cfg()->SpecificPreload)
            AddWindowToLoadQueue(GetWindow(cfg).Get());
        break;
    case WindowCategory::Connected:
        for (NavigationWindow* window : m_currentWindow->ConnectedWindows())
            AddWindowToLoadQueue(window);
        break;
    case WindowCategory::All:
        for (const auto& window : m_windows)
            AddWindowToLoadQueue(window.get());
        break;
    }
    ExecutePreload();
}

bool WindowManager::ShouldUnload(const Window& window) const {
    switch (m_unLoadManagement.Category) {
    case WindowCategory::None:
        return true;
    case WindowCategory::Specific:
        // Here the list names the windows that go, whereas Connected below spares the ones it
        // finds. With SpecificUnload holding only A, A is unloaded and B stays.
        return std::ranges::count(m_currentWindow->Cfg()->SpecificUnload, window.Cfg()) > 0;
    case WindowCategory::Connected:
        return std::ranges::count(m_currentWindow->ConnectedWindows(), &window) == 0;
    case WindowCategory::All:
        break;
    }
    return false;
}

void WindowManager::CheckWindowsToKeepInMemory() {
    // This is only a first choice. A queued window may be opened before its turn comes, so
    // UnLoadWindow checks again.
    for (const auto& window : m_windows)
        if (window->IsLoaded() && !window->IsActive() && ShouldUnload(*window))
            AddWindowToUnloadQueue(window.get());
    ExecutePostUnoad();
}

void WindowManager::ExecutePreload() {
    if (m_preLoadManagement.Delay != MemoryManager::AtOnce) {
        m_owner->StartTask(PreLoadDaemon());
        return;
    }
    // Works on a copy because LoadWindow erases from the queue. It also gives each window one try,
    // so a missing template cannot keep the loop going. The order is last queued, first loaded;
    // the daemon goes from the front instead.
    for (Window* window : std::vector(m_windowsToLoad.rbegin(), m_windowsToLoad.rend()))
        LoadWindow(*window);
}

void WindowManager::ExecutePostUnoad() {
    if (m_unLoadManagement.Delay != MemoryManager::AtOnce) {
        m_owner->StartTask(PostUnLoadDaemon());
        return;
    }
    while (!m_windowsToUnload.empty())
        UnLoadWindow(*m_windowsToUnload.back());
}

Engine::Task WindowManager::PreLoadDaemon() {
    // Every check starts a task, but one is enough: the running daemon reads the queue afresh on
    // each round and so picks up later additions.
    if (std::exchange(m_preLoadDaemonRunning, true))
        co_return;
    do {
        co_await Engine::WaitSeconds{m_preLoadManagement.Delay};
        // A busy manager costs a round, not the window. With a delay of 2 and three queued
        // windows, loads come after about 2, 4 and 6 seconds; if the manager is busy at 4, the
        // last two move to 6 and 8.
        if (!m_windowsToLoad.empty() && IsReady())
            LoadWindow(*m_windowsToLoad.front());
    } while (!m_windowsToLoad.empty());
    m_preLoadDaemonRunning = false;
    OnPreloadDaemonCicleFinishEvent.Raise();
}

Engine::Task WindowManager::PostUnLoadDaemon() {
    if (std::exchange(m_postUnLoadDaemonRunning, true))
        co_return;
    bool unloadedAny = false;
    do {
        co_await Engine::WaitSeconds{m_unLoadManagement.Delay};
        if (!m_windowsToUnload.empty() && IsReady()) {
            UnLoadWindow(*m_windowsToUnload.front());
            unloadedAny = true;
        }
    } while (!m_windowsToUnload.empty());
    m_postUnLoadDaemonRunning = false;
    // An empty queue still costs one wait, but then raises nothing, unlike the preload daemon,
    // which raises its event in any case.
    if (unloadedAny)
        OnPostUnloadDaemonCicleFinishEvent.Raise();
}

}  // namespace RozuVeviviv
