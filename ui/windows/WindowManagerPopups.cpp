/*
 * Opens, restacks and closes popups, and switches the gameplay camera that a captured background
 * can replace. SetPopup puts the popup on the stack at once, then leaves the showing to the
 * ShowPopup task, which may first wait for a picture of the screen. m_isProcessingPopup keeps the
 * manager busy from one to the other. Closing hides the popup before it leaves the stack, then
 * brings the window beneath to the foreground. Requests that come to nothing still call
 * CheckNavigationQueue, so that those queued behind them get their turn.
 */
#include "ui/windows/WindowManager.h"

#include "core/util/Logger.h"
#include "engine/canvas/Canvas.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "ui/windows/ScreenUtils.h"
#include "ui/windows/WindowViewController.h"

// The popup stack, and the captured screen behind a popup.
namespace RozuVeviviv {

using Engine::Camera;
using Engine::Ref;

namespace {

// The effect camera has to see just what the gameplay camera sees, or the picture would not match
// the scene it replaces.
void AlignWith(Camera& effect, const Camera& gameplay) {
    effect.fieldOfView = gameplay.fieldOfView;
    effect.orthographic = gameplay.orthographic;
    effect.orthographicSize = gameplay.orthographicSize;
    effect.cullingMask = gameplay.cullingMask;
    effect.nearClip = gameplay.nearClip;
    effect.GetTransform().SetPositionAndRotation(gameplay.GetTransform().Position(),
                                                 gameplay.GetTransform().Rotation());
}

}  // namespace

void WindowManager::SetPopup(PopupWindow& popup, ViewCfgPtr configuration) {
    if (!popup.CanBeShownInWindow(m_currentWindow->Cfg()))
        return CheckNavigationQueue();

    AsOneChange([&] {
        // Must come before the stack changes, while the window about to be covered is still the
        // top one.
        TopWindow().SetBackground();
        // An open popup moves to the front instead of being stacked twice: with A over B, asking
        // for B gives B over A. Its view is reconfigured without a new entry or capture.
        const bool wasOpen = std::erase(m_popupStack, &popup) > 0;
        m_popupStack.insert(m_popupStack.begin(), &popup);
        ShowAllPopups();
        if (wasOpen) {
            popup.ReconfigureView(std::move(configuration));
            popup.SetForeground();
        } else {
            // Set before the task starts, because ShowPopup clears it and has nothing to wait for
            // when there is no EffectPath.
            m_isProcessingPopup = true;
            m_owner->StartTask(ShowPopup(&popup, std::move(configuration)));
        }
    });
}

Engine::Task WindowManager::ShowPopup(PopupWindow* popup, ViewCfgPtr configuration) {
    if (!popup->Cfg()->EffectPath.empty())
        co_await TakeScreenToTexture(popup);
    // Cleared before the change, since the queue check that may follow it gives up while the
    // manager is busy.
    m_isProcessingPopup = false;
    AsOneChange([&] { ShowWindow(*popup, true, nullptr, configuration); });
}

Engine::Task WindowManager::TakeScreenToTexture(PopupWindow* popup) {
    co_await Engine::EndOfFrame{};
    Ref<Engine::SceneObject> effect;
    try {
        // Inactive, since it is only to draw this one picture and never the screen.
        effect = Engine::LoadAsset<Engine::Template>(popup->Cfg()->EffectPath)->InstantiateInactive();
        Camera& camera = *effect->GetComponent<Camera>();
        if (const Ref<Camera> gameplay = GetCurrentGameplayCamera())
            AlignWith(camera, *gameplay);
        popup->SetRenderedEffect(ScreenUtils::ScreenToTexture(camera, *m_canvas, m_effectDownsampleFactor));
    } catch (const std::exception& error) {
        // A failed capture must not escape: ShowPopup would never reach the line that clears
        // m_isProcessingPopup, and the manager would stay busy.
        Logger::LogWarning("{0} opens without a background: {1}", popup->Cfg()->AssetName(), error.what());
    }
    Engine::Destroy(effect);
}

void WindowManager::PopupBack(bool force) {
    // The stack must not be empty here.
    PopupWindow& top = *m_popupStack.front();
    if (force || top.Cfg()->CanBeDismissed)
        ClosePopupInternal(top);
    else
        OnBackEvent.Raise(BackResult::PopupCantBeDissmissed, nullptr, top.Cfg());
}

void WindowManager::ClosePopup(const WindowCfgPtr& windowCfg, Priority priority) {
    const auto popup = GetWindow(windowCfg).As<PopupWindow>();
    // IsBusy comes last because it may queue the request, which should happen only to a valid one.
    if (!m_initialized || !popup || IsBusy(priority, {NavigationAction::ClosePopup, {popup.Get()}}))
        return;
    GetActiveWindow(windowCfg) ? ClosePopupInternal(*popup) : CheckNavigationQueue();
}

void WindowManager::ClosePopupInternal(PopupWindow& popup) {
    AsOneChange([&] {
        const WindowCfgPtr last = m_popupStack.front()->Cfg();
        popup.Hide(false, nullptr);
        // The popup is still shown, or is no longer on the stack: there is nothing to uncover and
        // no event to raise.
        if (popup.IsShown() || std::erase(m_popupStack, &popup) == 0)
            return CheckNavigationQueue();
        TopWindow().SetForeground();
        OnBackEvent.Raise(BackResult::PopupBack, last, TopWindow().Cfg());
    });
}

Ref<Camera> WindowManager::GetCurrentGameplayCamera() const {
    if (const auto finder = Engine::FindFirst<MainCameraFinder>())
        return finder->GetCurrentGameplayCamera();
    // The remembered camera goes first, or a camera switched off here could not be found again to
    // be switched on.
    return m_switchedOffCamera ? m_switchedOffCamera : Camera::Main();
}

void WindowManager::ActivateCurrentGameplayCamera(bool activate) {
    if (const auto finder = Engine::FindFirst<MainCameraFinder>())
        return finder->ActivateCurrentGameplayCamera(activate);
    // Looked up before the field changes, as switching on needs the remembered camera that the
    // next line forgets.
    if (const Ref<Camera> camera = GetCurrentGameplayCamera()) {
        m_switchedOffCamera = activate ? nullptr : camera;
        camera->GetSceneObject().SetActive(activate);
    }
}

}  // namespace RozuVeviviv
