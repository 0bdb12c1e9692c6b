#pragma once

#include "engine/content/Asset.h"
#include "engine/runtime/Component.h"

#include <set>

namespace RozuVeviviv {

class GUIInput;
class WindowManager;

/// The reasons for which input can be locked.
enum class InputManagerLockContext { WindowManagerAnimating, CheckingInternet, Purchasing };

/// The gate through which every button's input goes. While any reason for a lock is held, input is dropped.
class InputManager : public Engine::Tracked {
public:
    enum class State { WaitingForInput, InputLocked };

    /// After every add and remove, whether or not the state has changed.
    Engine::Event<State> OnInputManagerStateEvent;

    explicit InputManager(WindowManager& windowMgr);

    /// A reason is held once, however often it is added.
    void AddLockContext(InputManagerLockContext context);
    void RemoveLockContext(InputManagerLockContext context);
    const std::set<InputManagerLockContext>& LockedContexts() const { return m_lockedContexts; }
    State CurrentState() const { return m_state; }

    /// Runs the input's action, unless the gate is locked or one of the input's restrictions refuses.
    void RegisterInput(GUIInput& input) const;
    static bool CheckAllCustomRestrictions(const GUIInput& input);

    /// Stops following the window manager.
    void OnTerminate();

private:
    void CheckContext();
    void OnStateChangedEventHandler(bool isReady);

    std::set<InputManagerLockContext> m_lockedContexts;
    Engine::Ref<WindowManager> m_windowMgr;
    State m_state = State::WaitingForInput;
};

using InputManagerStateEvent = Engine::Event<InputManager::State>;

/// A condition of its own that an input has to meet.
class InputRestriction : public Engine::Asset {
public:
    /// True lets the input through.
    virtual bool CheckRestriction() const = 0;
};

/// Fewer than two fingers are on the screen.
class MultitouchRestriction : public InputRestriction {
public:
    bool CheckRestriction() const override;
};

/// No popup is open.
class PopUpOpenRestriction : public InputRestriction {
public:
    bool CheckRestriction() const override;
};

/// Lets an animation's events take and release a lock.
///
/// The game's screens have none: the window manager already holds input while a window animates in or out, and the
/// screens' own animations are watched by their view controllers, which ignore a tap that comes too early.
class InputLockByAnimatorEvents : public Engine::Component {
public:
    InputManagerLockContext LockContext = InputManagerLockContext::WindowManagerAnimating;

    void LockInputManager();
    void UnlockInputManager();

    ENGINE_CLASS(InputLockByAnimatorEvents, Engine::Component, LockContext, LockInputManager, UnlockInputManager)
};

}  // namespace RozuVeviviv
