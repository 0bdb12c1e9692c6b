/*
 * Runs a window's life from loading through showing and hiding to unloading. `Show` and `Hide`
 * flip `m_isShown`, notify the view and listeners and start a transition; its end, or the lack of
 * an animation, leads through `GoToEndPoint` to `EndShow` or `EndHide`. Hooks and listeners may
 * call `Show` or `Hide` again, so `m_isShown` is tested anew at several points.
 * `m_currentAnimation` holds the one animation that is running.
 */
#include "ui/windows/Window.h"

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Service.h"
#include "ui/windows/WindowAnimator.h"
#include "ui/windows/WindowViewController.h"

namespace RozuVeviviv {

using Engine::Ref;
using enum GUIAnimationContext;

bool Window::IsActive() const {
    return IsLoaded() && m_viewController->GetSceneObject().IsActiveSelf();
}

bool Window::IsInTransition() const {
    // `Loop` plays while the window rests on screen, so it does not count.
    return m_currentAnimation != None && m_currentAnimation != Loop;
}

void Window::Load(Engine::SceneObject& windowInstance, Engine::Transform& canvas,
                  Ref<TranslationManager> translationMgr) {
    rectTransform = windowInstance.GetOrAddComponent<Engine::RectTransform>();
    windowInstance.GetTransform().SetParent(&canvas, Engine::Keep::LocalPose);
    windowInstance.SetName(m_cfg->AssetName());
    m_viewController = windowInstance.GetComponent<WindowViewController>();
    InitializeComponents(std::move(translationMgr));
    SetBackground();
    ResetPosition();
    windowInstance.SetActive(false);
}

void Window::UnLoad(bool stopAllTasks, bool cancelAllInvokes) {
    // Comes first, because the hide and terminate hooks still need the view.
    TerminateComponents(stopAllTasks, cancelAllInvokes);
    m_viewController = nullptr;
    rectTransform = nullptr;
}

void Window::PostReload() {
    if (!IsLoaded())
        return;
    m_viewController->GetSceneObject().SetActive(false);
    SetBackground();
    ResetPosition();
}

void Window::InitializeComponents(Ref<TranslationManager> translationMgr) {
    // The flag is touched only when loaded, so a call made too early does not use up the one
    // initialization. `TerminateComponents` allows another.
    if (IsLoaded() && !std::exchange(m_isInitialized, true))
        m_viewController->Initialize(m_owner, std::move(translationMgr), *this);
}

void Window::TerminateComponents(bool stopAllTasks, bool cancelAllInvokes) {
    if (!IsLoaded() || !m_isInitialized)
        return;
    Hide(false, nullptr);
    m_viewController->Terminate(stopAllTasks, cancelAllInvokes);
    m_isInitialized = false;
}

void Window::ResetPosition() {
    if (!rectTransform)
        return;
    rectTransform->FillParent();
    rectTransform->GetTransform().SetLocalPosition({});
    rectTransform->GetTransform().SetLocalScale(Engine::Vec3{1.f});
}

void Window::SetForeground() {
    if (!IsLoaded())
        return;
    rectTransform->GetTransform().SetAsLastSibling();
    SetVisibility(Visibility::Foreground);
    if (!dynamic_cast<LoadingWindow*>(this))
        Engine::Service<Engine::Input>().multiTouchEnabled = AllowMultiTouch();
}

void Window::SetBackground() {
    if (rectTransform)
        rectTransform->GetTransform().SetAsFirstSibling();
    SetVisibility(Visibility::Background);
}

void Window::SetVisibility(Visibility visibility) {
    // Setting the same value again calls no hook and raises no event.
    if (visibility == std::exchange(m_visibility, visibility))
        return;
    if (IsLoaded())
        visibility == Visibility::Foreground ? m_viewController->OnForeground() : m_viewController->OnBackground();
    OnVisibilityChangedEvent.Raise(*this, visibility);
}

void Window::ReconfigureView(ViewCfgPtr configuration) {
    if (const auto view = m_viewController) {
        view->StaticConfigure();
        view->SetConfiguration(std::move(configuration));
    }
}

void Window::Show(bool forwardContext, const Window* referenceWindow, ViewCfgPtr configuration) {
    // Stands before the guard, so a window already on screen takes a new configuration too.
    ReconfigureView(std::move(configuration));
    // An unloaded window returns before `m_isShown` is set, so it can still be shown after
    // loading.
    if (!IsLoaded() || std::exchange(m_isShown, true))
        return;
    CutTransitionShort();
    m_viewController->GetSceneObject().SetActive(true);
    m_viewController->OnPreShow(forwardContext);
    OnPreShowEvent.Raise(*this, forwardContext);
    // A hook may have closed the window again.
    if (m_isShown)
        PlayTransition(Entry, EntryReturning, forwardContext, referenceWindow);
}

void Window::Hide(bool forwardContext, const Window* referenceWindow) {
    // Unlike in `Show`, the flag is cleared even when nothing is loaded.
    if (!std::exchange(m_isShown, false) || !IsLoaded())
        return;
    CutTransitionShort();
    m_viewController->OnPreHide(forwardContext);
    OnPreHideEvent.Raise(*this, forwardContext);
    if (!m_isShown)
        PlayTransition(Exit, ExitReturning, forwardContext, referenceWindow);
}

// Left to run, an exit would hide the window that has just been shown again, and an entry would show a hidden one.
void Window::CutTransitionShort() {
    if (!IsInTransition())
        return;
    // Unsubscribed before `Cancel`, so that an end reported by it cannot reach `OnAnimationEnd`.
    windowAnimator->OnAnimationEndEvent.RemoveListeners(this);
    windowAnimator->Cancel();
    m_currentAnimation = None;
    m_owner.StopTracking(*this);
}

bool Window::HasAnimationOfContext(GUIAnimationContext context) const {
    const auto first = std::ranges::find(m_cfg->Animations, context, &GUIAnimation::AnimationContext);
    return first != m_cfg->Animations.end() && first->Animation;
}

GUIAnimation* Window::GetAnimationOfContext(GUIAnimationContext context, const Window* referenceWindow) const {
    if (!HasAnimationOfContext(context))
        return nullptr;
    GUIAnimation *specific = nullptr, *general = nullptr;
    for (GUIAnimation& entry : m_cfg->Animations) {
        if (entry.AnimationContext != context)
            continue;
        // Without a reference the first entry of the context is taken. With one, an entry naming
        // that window beats an entry naming none: given entries for A and for none, A gets its own
        // and B the general one.
        if (!referenceWindow)
            return &entry;
        if (entry.WindowCfg == referenceWindow->Cfg())
            specific = &entry;
        else if (!entry.WindowCfg)
            general = &entry;
    }
    return specific ? specific : general;
}

void Window::PlayTransition(GUIAnimationContext plain, GUIAnimationContext returning, bool forward,
                            const Window* reference) {
    // Going back can fall back on the plain context: `Show(false)` with an `Entry` but no
    // `EntryReturning` animation plays `Entry`.
    PlayAnimation(!forward && GetAnimationOfContext(returning, reference) ? returning : plain, reference);
}

void Window::PlayAnimation(GUIAnimationContext context, const Window* referenceWindow) {
    GUIAnimation* entry = GetAnimationOfContext(context, referenceWindow);
    if (!entry)
        return GoToEndPoint(context);

    // Held locally, because a listener may call `UnLoad`, which clears the member.
    const auto view = m_viewController;
    windowAnimator = view->GetSceneObject().GetOrAddComponent<WindowAnimator>();
    // A loop has no end point to go to, so its end is not listened for.
    if (context != Loop)
        windowAnimator->OnAnimationEndEvent.AddUniqueListener(this, &Window::OnAnimationEnd);
    // The new context is recorded before the events below, so listeners already find it; `Play`
    // gets the previous one.
    windowAnimator->Play(std::exchange(m_currentAnimation, context), *entry);

    OnAnimationStartWindowManagerEvent.Raise(*this, context);
    view->OnAnimationStart(context);
    OnAnimationStartEvent.Raise(*this, context);
}

void Window::OnAnimationEnd(const GUIAnimation& animation) {
    const GUIAnimationContext context = animation.AnimationContext;
    // Compared after the hooks: if one of them has shown or hidden the window, that call has taken
    // over and this end is dropped.
    const bool wasShown = m_isShown;
    windowAnimator->OnAnimationEndEvent.RemoveListeners(this);

    m_owner.AsOneChange([&] {
        const auto view = m_viewController;
        OnAnimationEndWindowManagerEvent.Raise(*this, context);
        view->OnAnimationEnd(context);
        OnAnimationEndEvent.Raise(*this, context);
        if (m_isShown != wasShown)
            return;
        // Reset before the end point, since `EndShow` starts the loop only when no animation is
        // current.
        m_currentAnimation = None;
        GoToEndPoint(context);
    });
}

void Window::GoToEndPoint(GUIAnimationContext context) {
    if (context == Entry || context == EntryReturning)
        m_owner.AsOneChange([this] { EndShow(); });
    else if (context == Exit || context == ExitReturning)
        m_owner.AsOneChange([this] { EndHide(); });
}

void Window::EndShow() {
    SetForeground();
    OnShowEvent.Raise(*this);
    OnShowWindowManagerEvent.Raise(*this);
    // The events above may have hidden the window, and `OnShow` may do so too, hence the two
    // tests.
    if (m_isShown)
        m_viewController->OnShow();
    if (m_isShown && m_currentAnimation == None)
        PlayAnimation(Loop, nullptr);
}

void Window::EndHide() {
    const auto view = m_viewController;
    // The case of a window without an exit animation, as `CutTransitionShort` leaves a loop
    // running.
    if (m_currentAnimation == Loop)
        windowAnimator->Cancel();
    m_currentAnimation = None;

    view->OnHide();
    // `OnHide` may show the window again, and going on would deactivate it.
    if (m_isShown)
        return;
    view->GetSceneObject().SetActive(false);
    SetBackground();
    ResetPosition();
    // Raised last, so listeners find the window inactive and in the background.
    OnHideWindowManagerEvent.Raise(*this);
    OnHideEvent.Raise(*this);
}

void PopupWindow::SetRenderedEffect(std::shared_ptr<Engine::Texture> texture) {
    // Kept even without a view; `InitializeComponents` passes it on once there is one.
    m_renderedEffect = std::move(texture);
    if (const auto view = ViewController().As<PopupWindowViewController>())
        view->UpdateEffect(m_renderedEffect);
}

bool PopupWindow::CanBeShownInWindow(const WindowCfgPtr& cfg) const {
    const auto &allowed = Cfg()->AllowedWindows, &forbidden = Cfg()->ForbiddenWindows;
    // An empty allowed list admits all windows but the forbidden ones. A filled one admits only
    // its own entries, and only while the forbidden list is empty; with both filled the answer is
    // false for every window.
    if (allowed.empty())
        return std::ranges::count(forbidden, cfg) == 0;
    return forbidden.empty() && std::ranges::count(allowed, cfg) > 0;
}

void PopupWindow::InitializeComponents(Ref<TranslationManager> translationMgr) {
    Window::InitializeComponents(std::move(translationMgr));
    SetRenderedEffect(m_renderedEffect);
}

void PopupWindow::TerminateComponents(bool stopAllTasks, bool cancelAllInvokes) {
    // Cleared while the view is still there, so that the view is told as well.
    SetRenderedEffect(nullptr);
    Window::TerminateComponents(stopAllTasks, cancelAllInvokes);
}

}  // namespace RozuVeviviv
