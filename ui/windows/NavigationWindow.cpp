/*
 * Answers where a navigation window can lead and where going back from it ends, using its
 * connected windows, their levels and the visited history. A back window is a connected one whose
 * level is not above this window's own. History lists run from the newest entry to the oldest.
 */
#include "ui/windows/Window.h"

#include "core/app/GameApp.h"
#include "ui/windows/WindowManager.h"

namespace RozuVeviviv {
namespace {

int LevelOf(const NavigationWindow* window) {
    return window->Cfg()->Level;
}

}  // namespace

void NavigationWindow::ReorderConnectedWindows() {
    // Highest level first, with equal levels in their old order. `GetInmediateBackWindows` relies
    // on this, as it takes the front entry's level as the highest.
    std::ranges::stable_sort(m_connectedWindows, std::greater{}, LevelOf);
}

bool NavigationWindow::IsConnectedTo(const NavigationWindow& window) const {
    return std::ranges::count(m_connectedWindows, &window) > 0;
}

bool NavigationWindow::BranchesFlow() const {
    // For a window of level 2 with connections of levels 1, 2 and 3, two count, so the flow
    // branches.
    return std::ranges::count_if(m_connectedWindows, [this](auto* next) { return LevelOf(next) >= LevelOf(this); }) > 1;
}

bool NavigationWindow::CanReturnToPreviousWindow() const {
    const std::vector<WindowCfgPtr>& history = m_owner.WindowHistory();
    return GameApp::ValidInstance() && !Cfg()->CantGoBack && history.size() >= 2 &&
           std::ranges::count(m_connectedWindows, history[1], &Window::Cfg) > 0;
}

std::vector<NavigationWindow*> NavigationWindow::GetBackWindows() const {
    std::vector<NavigationWindow*> windows = m_connectedWindows;
    std::erase_if(windows, [this](auto* window) { return LevelOf(window) > LevelOf(this); });
    return windows;
}

std::vector<WindowCfgPtr> NavigationWindow::GetBackWindowsId() const {
    std::vector<WindowCfgPtr> configurations;
    std::ranges::transform(GetBackWindows(), std::back_inserter(configurations), &Window::Cfg);
    return configurations;
}

bool NavigationWindow::IsBackWindow(const WindowCfgPtr& cfg) const {
    return std::ranges::count(GetBackWindowsId(), cfg) > 0;
}

std::optional<std::vector<WindowCfgPtr>> NavigationWindow::GetInmediateBackWindows() const {
    std::vector<WindowCfgPtr> windows = GetBackWindowsId();
    if (windows.empty())
        return std::nullopt;
    // Levels 2, 2, 1 leave the two of level 2. The level is copied into the lambda because erasing
    // moves the elements.
    std::erase_if(windows, [highest = windows.front()->Level](const auto& cfg) { return cfg->Level != highest; });
    return windows;
}

WindowCfgPtr NavigationWindow::GetBackWindowByHistory(const std::vector<WindowCfgPtr>& history) const {
    const auto isBackWindow = std::bind_front(&NavigationWindow::IsBackWindow, this);
    // Searches from this window's own entry on: for C with history C, B, A and only A as a back
    // window, B is skipped and A returned.
    const auto earlier = std::find_if(std::ranges::find(history, Cfg()), history.end(), isBackWindow);
    if (earlier != history.end())
        return *earlier;

    // Reached when this window is not in the history or no back window follows it. The visited
    // back window of the highest level is taken, the newest in a tie.
    auto visited = history | std::views::filter(isBackWindow);
    return visited.empty() ? nullptr : *std::ranges::max_element(visited, {}, &WindowConfiguration::Level);
}

}  // namespace RozuVeviviv
