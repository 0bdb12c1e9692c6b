/*
 * Turns the enter and exit events of a collider into opening and closing a window. Entering
 * cancels a pending close and navigates; leaving starts a task that waits out the delay and then
 * hands over to a second task, which does the closing. Both tasks are kept in `m_closing`, while
 * `m_isClosing` covers the delay alone.
 */
#include "ui/input/TriggerPopupWindowNavigation.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "ui/windows/WindowManager.h"

namespace RozuVeviviv {

void TriggerPopupWindowNavigation::HandleCreated() {
    m_myCollider = GetComponent<Engine::Collider>();
    AwakeImpl();
}

void TriggerPopupWindowNavigation::HandleDisabled() {
    CancelClose();
    HandleDisabledImpl();
}

void TriggerPopupWindowNavigation::HandleDestroyed() {
    // Only this zone's own popup is closed, so a popup that something else opened survives the
    // zone.
    if (NextWindowCfg && CurrentPopupCfg() == NextWindowCfg && !Engine::Runtime::Current().IsQuitting())
        RequestPopupClose();
}

bool TriggerPopupWindowNavigation::IsPlayer(const Engine::Collider& other) const {
    return other.GetSceneObject().GetLayer() == Engine::LayerNamed(LayerName);
}

void TriggerPopupWindowNavigation::HandleTriggerEnter(Engine::Collider& other) {
    if (!WindowConfiguration || !IsPlayer(other) || !m_myCollider->WorldBounds().Intersects(other.WorldBounds()))
        return;
    CancelClose();
    if (PlayerEnteredImpl(other))
        Action();
}

void TriggerPopupWindowNavigation::HandleTriggerExit(Engine::Collider& other) {
    // While the delay runs, another exit, such as that of a second collider of the player, does
    // not start a second one.
    if (WindowConfiguration && IsPlayer(other) && PlayerLeftImpl(other) && !m_isClosing)
        m_closing = StartTask(CloseAfterDelay());
}

void TriggerPopupWindowNavigation::Action() {
    if (!NextWindowCfg)
        return;
    // The navigation may run after the delay, when the zone is already destroyed, so the callback
    // holds a `Ref` and does nothing once that is empty.
    StartNavigation(UseLoadingWindow, LoadingWindowConfiguration, StartDelay, [self = Engine::Ref{this}] {
        if (self)
            self->Navigate(true);
    });
}

void TriggerPopupWindowNavigation::Navigate(bool useCfg) {
    if (!m_windowMgr)
        return;
    // The listener is added on each navigation, and adding it uniquely keeps a player who enters
    // repeatedly from stacking up calls to `ClosePopup`.
    if (auto* popup = dynamic_cast<PopupWindowViewConfiguration*>(WindowConfiguration.get()))
        popup->OnClosePoupEvent.AddUniqueListener(this, &TriggerPopupWindowNavigation::ClosePopup);
    m_windowMgr->NavigateTo(NextWindowCfg, useCfg ? WindowConfiguration : nullptr, AllowReuseWindow, Priority);
}

void TriggerPopupWindowNavigation::CancelClose() {
    // The handle may hold the delay or the polling in `Close`. The flag is reset here because a
    // stopped delay never reaches `OnClose`.
    m_closing.Stop();
    m_isClosing = false;
}

Engine::Task TriggerPopupWindowNavigation::CloseAfterDelay() {
    m_isClosing = true;
    co_await Engine::WaitSeconds{CloseDelay};
    OnClose();
}

void TriggerPopupWindowNavigation::OnClose() {
    m_isClosing = false;
    if (OnCloseImpl())
        m_closing = StartTask(Close());
}

Engine::Task TriggerPopupWindowNavigation::Close() {
    if (!dynamic_cast<PopupWindowViewConfiguration*>(WindowConfiguration.get()))
        co_return Navigate(false);
    // While a different popup is open, this looks again every second. It goes on once this zone's
    // popup is the current one or none is open.
    while (CurrentPopupCfg() && CurrentPopupCfg() != NextWindowCfg)
        co_await Engine::WaitSeconds{1};
    RequestPopupClose();
}

void TriggerPopupWindowNavigation::RequestPopupClose() {
    if (auto* popup = dynamic_cast<PopupWindowViewConfiguration*>(WindowConfiguration.get()))
        popup->ClosePopup();
}

void TriggerPopupWindowNavigation::ClosePopup() {
    if (m_windowMgr)
        m_windowMgr->ClosePopup(NextWindowCfg, NavigationActionPriority::ExecuteWhenReady);
}

WindowCfgPtr TriggerPopupWindowNavigation::CurrentPopupCfg() const {
    return m_windowMgr && m_windowMgr->CurrentPopup() ? m_windowMgr->CurrentPopup()->Cfg() : nullptr;
}

}  // namespace RozuVeviviv
