/*
 * Decides whether a request runs now, waits or is dropped, and runs the waiting ones in order.
 * Busy means that a tracked window is animating or a popup is being processed; both flags feed
 * IsBusy, and IsReady also wants an empty queue. CheckNavigationQueue is the one place that takes
 * requests out, and AsOneChange postpones it until the outermost change is done.
 */
#include "ui/windows/WindowManager.h"

// When the window manager is busy, and what becomes of the requests that find it so.
namespace RozuVeviviv {

bool WindowManager::IsInTransition() const {
    return std::ranges::any_of(m_windows, &Window::IsInTransition);
}

void WindowManager::SetIsProcessingPopup(bool processing) {
    m_isProcessingPopup = processing;
    OnStateChangedEvent.Raise(IsReady());
}

bool WindowManager::IsBusy(Priority priority, WindowAndNavigationAction request) {
    if (IsBusy() && priority == Priority::ExecuteWhenReady)
        EnqueueNavigationAction(std::move(request));
    // Looks at the flags and not at the queue. A request that Run has just taken out would
    // otherwise be refused because of those still behind it.
    return IsBusy();
}

void WindowManager::EnqueueNavigationAction(WindowAndNavigationAction action) {
    // Only the last entry is compared, with its configuration. Asking for A twice in a row queues
    // it once, but A, B, A stays three requests. Two Backs are both kept, since each goes a step
    // further.
    const bool repeats = !m_navigationQueue.empty() && m_navigationQueue.back() == action;
    if (!repeats || action.NavigationAction != NavigationAction::NavigateTo)
        m_navigationQueue.push_back(std::move(action));
}

void WindowManager::AsOneChange(const std::function<void()>& change) {
    // A nested change belongs to the outer one, which alone clears the flag and checks the queue.
    if (m_isChanging)
        return change();

    m_isChanging = true;
    try {
        change();
    } catch (...) {
        // Left set, the flag would make every later queue check postpone itself.
        m_isChanging = false;
        throw;
    }
    m_isChanging = false;
    if (m_queueCheckIsDue)
        CheckNavigationQueue();
}

void WindowManager::CheckNavigationQueue() {
    // Notes a check asked for in the middle of a change, and clears the note when the check really
    // runs.
    m_queueCheckIsDue = m_isChanging;
    if (m_isChanging || IsBusy())
        return;

    // A request that sets a window moving lets the next one wait for the end of that. Any other lets it go at once.
    while (!m_navigationQueue.empty()) {
        const WindowAndNavigationAction action = std::move(m_navigationQueue.front());
        // Taken out before it runs, because the request may call this method again. A ClosePopup
        // for a popup that is not open does so, and would find itself at the front without end.
        m_navigationQueue.pop_front();
        Run(action);
        if (IsBusy() || IsInTransition())
            break;
    }
    OnStateChangedEvent.Raise(IsReady());
}

void WindowManager::Run(const WindowAndNavigationAction& action) {
    const auto& [window, configuration] = action.WindowAndConfiguration;
    switch (action.NavigationAction) {
    case NavigationAction::NavigateTo:
        return NavigateTo(window->Cfg(), configuration);
    case NavigationAction::Back:
        return Back(true);
    case NavigationAction::ClosePopup:
        return ClosePopup(window->Cfg());
    }
}

// Animations count from the end of a window's show, so its entry never makes the manager busy.
void WindowManager::StartTracking(Window& window) {
    window.OnAnimationStartWindowManagerEvent.AddUniqueListener(this, &WindowManager::AddWindowInAnimation);
    window.OnAnimationEndWindowManagerEvent.AddUniqueListener(this, &WindowManager::RemoveWindowInAnimation);
}

void WindowManager::StopTracking(Window& window) {
    window.OnAnimationStartWindowManagerEvent.RemoveListeners(this);
    window.OnAnimationEndWindowManagerEvent.RemoveListeners(this);
    // The end event no longer arrives, so a window still listed has to be taken out by hand.
    if (std::ranges::count(m_windowsInAnimation, &window) > 0)
        RemoveWindowInAnimation(window, window.CurrentAnimation());
}

void WindowManager::AddWindowInAnimation(Window& window, GUIAnimationContext) {
    if (std::ranges::count(m_windowsInAnimation, &window) == 0)
        m_windowsInAnimation.push_back(&window);
    CheckAnimationState();
}

void WindowManager::RemoveWindowInAnimation(Window& window, GUIAnimationContext) {
    std::erase(m_windowsInAnimation, &window);
    CheckAnimationState();
}

void WindowManager::CheckAnimationState() {
    // Being listed is not enough: the window must also still be moving.
    m_isAnimating = std::ranges::any_of(m_windowsInAnimation, &Window::IsInTransition);
    OnStateChangedEvent.Raise(IsReady());
}

}  // namespace RozuVeviviv
