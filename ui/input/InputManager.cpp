/*
 * Keeps a set of lock reasons and lets a button's action run only while that set is empty and the
 * input's own restrictions agree. The window manager's ready signal adds and removes one of the
 * reasons, and animation events use the same pair of methods. Input that arrives during a lock is
 * not queued.
 */
#include "ui/input/InputManager.h"

#include "core/app/GameApp.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Service.h"
#include "ui/UIBackendAddon.h"
#include "ui/input/GUIInput.h"

namespace RozuVeviviv {

InputManager::InputManager(WindowManager& windowMgr) : m_windowMgr(windowMgr) {
    windowMgr.OnStateChangedEvent.AddListener(this, &InputManager::OnStateChangedEventHandler);
}

void InputManager::OnTerminate() {
    // The member is cleared before the listener is removed, so a second call finds null and does
    // nothing.
    if (const auto windowMgr = std::exchange(m_windowMgr, nullptr))
        windowMgr->OnStateChangedEvent.RemoveListeners(this);
}

void InputManager::AddLockContext(InputManagerLockContext context) {
    m_lockedContexts.insert(context);
    CheckContext();
}

void InputManager::RemoveLockContext(InputManagerLockContext context) {
    m_lockedContexts.erase(context);
    CheckContext();
}

void InputManager::CheckContext() {
    // The state is derived from the whole set: with `Purchasing` and `WindowManagerAnimating` both
    // held, removing one leaves the gate locked.
    m_state = m_lockedContexts.empty() ? State::WaitingForInput : State::InputLocked;
    OnInputManagerStateEvent.Raise(m_state);
}

void InputManager::OnStateChangedEventHandler(bool isReady) {
    constexpr auto context = InputManagerLockContext::WindowManagerAnimating;
    isReady ? RemoveLockContext(context) : AddLockContext(context);
}

void InputManager::RegisterInput(GUIInput& input) const {
    if (m_state == State::WaitingForInput && CheckAllCustomRestrictions(input))
        input.Action();
}

bool InputManager::CheckAllCustomRestrictions(const GUIInput& input) {
    // An input without restrictions passes, because `all_of` is true for an empty range.
    return std::ranges::all_of(input.Restrictions, &InputRestriction::CheckRestriction);
}

bool MultitouchRestriction::CheckRestriction() const {
    return Engine::Service<Engine::Input>().TouchCount() < 2;
}

bool PopUpOpenRestriction::CheckRestriction() const {
    const auto windowMgr = FindWindowManager();
    // Without a window manager this refuses the input.
    return windowMgr && !windowMgr->CurrentPopup();
}

void InputLockByAnimatorEvents::LockInputManager() {
    if (const auto gate = FindInputManager())
        gate->AddLockContext(LockContext);
}

void InputLockByAnimatorEvents::UnlockInputManager() {
    if (const auto gate = FindInputManager())
        gate->RemoveLockContext(LockContext);
}

}  // namespace RozuVeviviv
