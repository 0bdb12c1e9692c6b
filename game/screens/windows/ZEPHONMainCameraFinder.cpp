/*
 * Looks up the driving camera once, at creation, but reads its current camera on each call, so a
 * change of camera is followed. Without either, the getter returns null and activation does
 * nothing.
 */
#include "game/screens/windows/ZEPHONMainCameraFinder.h"

#include "engine/render/Camera.h"
#include "game/driving/camera/VCT_Camera.h"

namespace QOR::ZEPHON::UI::Components {

void ZEPHONMainCameraFinder::HandleCreated() {
    m_camera = GetSceneObject().GetComponent<VCT_Camera>();
}

Engine::Ref<Engine::Camera> ZEPHONMainCameraFinder::GetCurrentGameplayCamera() {
    return m_camera ? m_camera->currentCameraReference : nullptr;
}

void ZEPHONMainCameraFinder::ActivateCurrentGameplayCamera(bool activate) {
    if (m_camera && m_camera->currentCameraReference)
        m_camera->currentCameraReference->SetEnabled(activate);
}

}  // namespace QOR::ZEPHON::UI::Components
