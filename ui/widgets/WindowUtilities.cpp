/*
 * Implements four small components that act on the engine's creation, start, frame and disable
 * callbacks. They share no state; the screen copy and the release of the loading window look up
 * the window manager and give up when there is none.
 */
#include "ui/widgets/WindowUtilities.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "ui/UIBackendAddon.h"
#include "ui/windows/ScreenUtils.h"

namespace RozuVeviviv {

void AutoScrollList::HandleCreated() {
    m_scrollRect = GetComponent<Engine::ScrollView>();
    m_movementFactor = -AutoMovementSpeedFactor;
}

void AutoScrollList::HandleLateUpdate() {
    const float position = m_scrollRect->NormalizedPosition();
    // With the defaults it turns at 0.01 and 0.99, so one way takes about 0.98 / 0.001 = 980
    // frames.
    if (m_movementFactor < 0.f && position <= ScrollPositionTreshold)
        m_movementFactor = AutoMovementSpeedFactor;
    else if (m_movementFactor > 0.f && position >= 1.f - ScrollPositionTreshold)
        m_movementFactor = -AutoMovementSpeedFactor;
    m_scrollRect->SetNormalizedPosition(position + m_movementFactor);
}

void BlurImage::HandleCreated() {
    m_backgroundEffectImage = GetComponent<Engine::RawImage>();
}

void BlurImage::HandleStarted() {
    if (AutoBlueOnStart)
        DoEffect();
}

void BlurImage::HandleDisabled() {
    // Dropping the texture frees the copy and leaves the image transparent.
    ScreenUtils::SetBackground(m_backgroundEffectImage, nullptr);
}

Engine::Task BlurImage::Capture() {
    co_await Engine::EndOfFrame{};
    const auto windowMgr = FindWindowManager();
    if (!EffectTemplate || !windowMgr || !windowMgr->Canvas())
        co_return;

    Engine::SceneObject& effect = EffectTemplate->InstantiateInactive();
    // Marked for destruction before the next early exit, so each path below gets rid of the copy.
    // The code after this counts on the object lasting until the capture is done.
    Engine::Destroy(effect);
    const auto camera = effect.GetComponent<Engine::Camera>();
    if (!camera)
        co_return;
    camera->orthographic = true;
    // Matches the main camera's framing; without one, the template's own size and position stay.
    if (const auto main = Engine::Camera::Main()) {
        camera->orthographicSize = main->orthographicSize;
        camera->GetTransform().SetPosition(main->GetTransform().Position());
    }
    ScreenUtils::SetBackground(m_backgroundEffectImage,
                               ScreenUtils::ScreenToTexture(*camera, *windowMgr->Canvas(), m_effectDownsampleFactor));
}

void HideLoadingWindow::HandleStarted() {
    const auto windowMgr = FindWindowManager();
    if (!windowMgr)
        return;
    windowMgr->HideLoading();
    if (const auto time = FindAddon<TimeManagerBackendAddon>())
        time->ResumeGame(true);
}

void ShowBuildVersion::HandleCreated() {
    if (VersionLabel)
        VersionLabel->text.clear();
}

}  // namespace RozuVeviviv
