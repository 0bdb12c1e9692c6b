#pragma once

#include "ui/windows/WindowViewController.h"

namespace QOR::ZEPHON {
class VCT_Camera;
}

namespace QOR::ZEPHON::UI::Components {

/// Tells the window manager which camera the driving camera on the same object renders with, so that a popup can
/// switch the drive's picture off behind it.
class ZEPHONMainCameraFinder : public RozuVeviviv::MainCameraFinder {
public:
    void HandleCreated() override;
    Engine::Ref<Engine::Camera> GetCurrentGameplayCamera() override;
    void ActivateCurrentGameplayCamera(bool activate) override;

    ENGINE_CLASS(ZEPHONMainCameraFinder, Engine::Component)

private:
    Engine::Ref<VCT_Camera> m_camera;
};

/// Remembers the object under which the game's windows live.
///
/// Nothing reads it, and no template carries it: the window manager makes the windows' parent itself (see
/// `WindowManager::CreateCanvas`) and gives it to whoever asks.
class GameCanvasReferences : public Engine::Component {
public:
    static inline Engine::Ref<Engine::SceneObject> windowsParent;

    void HandleStarted() override { windowsParent = &GetSceneObject(); }

    ENGINE_CLASS(GameCanvasReferences, Engine::Component)
};

/// Marks the top bar of a screen.
class TopBar : public Engine::Component {
public:
    ENGINE_CLASS(TopBar, Engine::Component)
};

}  // namespace QOR::ZEPHON::UI::Components
