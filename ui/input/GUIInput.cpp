/*
 * Turns button clicks and the back key into window navigation. A click is registered with the
 * input manager, while the back key is polled every update and calls Action or the window manager
 * directly. Both managers are looked up when a component starts, so they can be null, and the code
 * tests them before use.
 */
#include "ui/input/GUIInput.h"

#include "core/app/GameApp.h"
#include "core/util/Waits.h"
#include "engine/canvas/Button.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Service.h"
#include "ui/UIBackendAddon.h"
#include "ui/windows/WindowViewController.h"

namespace RozuVeviviv {
namespace {

bool BackKeyPressed() {
    return Engine::Service<Engine::Input>().BackKeyPressed();
}

bool TakesRequests(const Engine::Ref<WindowManager>& windowMgr) {
    // The order matters: the pointer is tested before it is used. A back request that arrives
    // while this is false is dropped, not kept for later.
    return GameApp::ValidInstance() && windowMgr && windowMgr->Initialized() && windowMgr->IsReady();
}

Engine::Task AfterRealSeconds(float delay, std::function<void()> call) {
    co_await Wait4SecondsRealtime{delay};
    call();
}

}  // namespace

void InputAction::HandleStarted() {
    m_windowMgr = FindWindowManager();
    m_inputMgr = FindInputManager();
}

void InputAction::StartNavigation(bool useLoadingWindow, const ViewCfgPtr& loadingConfiguration, float delay,
                                  std::function<void()> navigate) {
    const auto app = GameApp::ValidInstance();
    if (!m_windowMgr || !app)
        return;
    // The loading window appears at once, before the delay, so it covers the waiting time as well.
    if (useLoadingWindow)
        m_windowMgr->ShowLoading(loadingConfiguration);
    // The task is started on the application and not on this component, whose screen may be gone
    // before the delay is over. Without a delay the navigation has run by the time this function
    // returns.
    if (delay > 0.f)
        app->StartTask(AfterRealSeconds(delay, std::move(navigate)));
    else
        navigate();
}

void GUIInput::HandleCreated() {
    m_button = GetComponent<Engine::Button>();
}

void GUIInput::HandleEnabled() {
    // A button with an interstitial setting other than None gets no listener here, so its click
    // does not reach OnClickEventHandle by this way.
    if (m_button && interstitialButton == InterstitialButton::None)
        m_button->onClick.AddListener(this, &GUIInput::OnClickEventHandle);
}

void GUIInput::HandleDisabled() {
    if (m_button)
        m_button->onClick.RemoveListener(this, &GUIInput::OnClickEventHandle);
}

void GUIInput::OnClickEventHandle() {
    if (m_inputMgr)
        m_inputMgr->RegisterInput(*this);
}

void InputEventAction::HandleStarted() {
    GUIInput::HandleStarted();
    // The flags are read once, at the start. Changing them later neither adds nor removes a
    // restriction.
    if (UseMultiTouchRestriction)
        Restrictions.push_back(std::make_shared<MultitouchRestriction>());
    if (UsePopUpOpenRestriction)
        Restrictions.push_back(std::make_shared<PopUpOpenRestriction>());
}

void GUIInputBack::HandleUpdate() {
    if (BackKeyPressed() && InFrontWindow())
        Action();
}

bool GUIInputBack::InFrontWindow() const {
    // A popup over a popup leaves the lower one's back input live, and one press must not close both.
    const auto view = GetComponentInParent<WindowViewController>();
    // An input outside any window view has nothing in front of it to respect, so it always
    // answers.
    return !view || view->IsInFront();
}

void InputBackNavigation::Action() {
    // The back key does not pass through the button, so its interactable state has to be tested
    // here. Otherwise the key would work while the button is disabled.
    if (TakesRequests(m_windowMgr) && m_button && m_button->interactable)
        m_windowMgr->Back();
}

void InputWindowNavigation::Action() {
    // Raised even when there is no window to navigate to, so listeners can use the button for
    // other things.
    OnActionEvent.Raise();
    if (!WindowCfg)
        return;
    // Another component of the same object may navigate from its own start, before this one has started.
    if (!m_windowMgr)
        m_windowMgr = FindWindowManager();

    // The request is copied now, for the case that the button's screen has gone when the delay is over.
    StartNavigation(UseLoadingWindow, LoadingWindowConfiguration, StartDelay,
                    [self = Engine::Ref{this}, windowMgr = m_windowMgr, target = WindowCfg,
                     parameters = WindowConfiguration, reuse = AllowReuseWindow, priority = Priority] {
                        // Raised just before navigating, so a listener can still adjust the
                        // configuration that is read below.
                        if (self)
                            self->OnConfigurationEvent.Raise(self->WindowConfiguration);
                        if (windowMgr)
                            windowMgr->NavigateTo(self ? self->WindowCfg : target,
                                                  self ? self->WindowConfiguration : parameters, reuse, priority);
                    });
}

void AndroidPhysicalBack::HandleStarted() {
    m_windowMgr = FindWindowManager();
}

void AndroidPhysicalBack::HandleUpdate() {
    if (!BackKeyPressed() || !TakesRequests(m_windowMgr))
        return;
    // An open popup is always left first. Only without one, and with a closing window configured,
    // does the key ask about leaving.
    if (m_windowMgr->CurrentPopup() || !CloseAppWindowCfg)
        return m_windowMgr->Back();

    // Made at the first need and kept in the field, so later presses reuse it. A configuration
    // that was already set is left unchanged.
    if (!WindowConfiguration) {
        WindowConfiguration = std::make_shared<WindowViewConfiguration>();
        WindowConfiguration->Context = WindowContext::Dialog_QuitApp;
    }
    m_windowMgr->NavigateTo(CloseAppWindowCfg, WindowConfiguration, AllowReuseWindow, Priority);
}

}  // namespace RozuVeviviv
