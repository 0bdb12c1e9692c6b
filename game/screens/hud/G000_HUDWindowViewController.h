#pragma once

#include "engine/canvas/input/Pointer.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"
#include "ui/localization/LocalizableComponent.h"

namespace Engine {
class Text;
}

namespace Engine {
class Material;
}

namespace RozuVeviviv {
class RewardAddonUserData;
class RewardBackendAddon;
class RewardBackendAddonConfig;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON {
class QorUIFX_ComplexTween;
class ZEPHONSlot;
class VCT_Camera;
class VCT_CarControllerV3;
class VCT_DashboardInputs;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Windows {

/// The free drive's screen: the driving controls and dashboard, the toasts that the world's zones ask for, and the
/// buttons for the camera, repairs and slow motion.
class G000_HUDWindowViewController : public RozuVeviviv::NavigationWindowViewController {
public:
    static constexpr float SlowMotionScale = 0.2f;

    Engine::Ref<VCT_DashboardInputs> DashboardInputs;
    Engine::Ref<Engine::SceneObject> ChallengeToast;
    Engine::Ref<Engine::SceneObject> Go2GarageToast;
    Engine::Ref<Engine::SceneObject> CarClassWarningToast;
    bool ShowToasts = true;
    bool ShowInventory = true;
    Engine::Ref<Engine::Text> RewardNotificationCountLabel;
    Engine::Ref<QorUIFX_ComplexTween> getChestFX, fullChestFX;
    std::vector<std::shared_ptr<Engine::Material>> BoxMaterials;  ///< Their "_Opacity" shows that there is room.

    void OnInitialize() override;
    void OnTerminate() override;
    void DynamicConfigure() override;
    void OnShow() override;
    void OnForeground() override;
    void OnHide() override;

    /// When the drive's scene has loaded.
    void OnActionPhaseSceneLoaded();
    void ChangeCamera();
    void RepairCar();
    void SlowMoveStart();
    void SlowMoveStop();

    ENGINE_CLASS(G000_HUDWindowViewController, NavigationWindowViewController, DashboardInputs, ChallengeToast,
                 Go2GarageToast, CarClassWarningToast, ShowToasts, ShowInventory, RewardNotificationCountLabel,
                 getChestFX, fullChestFX, BoxMaterials, OnActionPhaseSceneLoaded, ChangeCamera, RepairCar,
                 SlowMoveStart, SlowMoveStop)

protected:
    Engine::Ref<VCT_Camera> m_VCTCamera;
    Engine::Ref<VCT_CarControllerV3> m_carController;

private:
    /// The scene may come after the HUD, or the car after the scene.
    void FindDrive();
    int RefreshCount();
    void UpdateRewardNotification();
    void OnChestAdded();
    void OnChestRemoved();
    void OnPickUp();

    Engine::Ref<RozuVeviviv::RewardBackendAddon> m_rewardAddon;
    RozuVeviviv::RewardBackendAddonConfig* m_rewardConfig = nullptr;
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> m_rewardData;
    std::shared_ptr<ZEPHONSlot> m_theSlot;
};

}  // namespace QOR::ZEPHON::UI::Windows

namespace QOR::ZEPHON::UI::Windows::Components {

/// Says that this drive needs an off-road car.
class CarClassWarningToast : public RozuVeviviv::LocalizableComponent {
public:
    Engine::Ref<Engine::Text> WarningLabel;
    Engine::Ref<Engine::Text> OffroadCarNeededLabel;

    ENGINE_CLASS(CarClassWarningToast, LocalizableComponent, WarningLabel, OffroadCarNeededLabel)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;
};

/// Offers the way to the garage.
class Go2GarageToast : public RozuVeviviv::LocalizableComponent {
public:
    Engine::Ref<Engine::Text> EnterButtonLabel;

    ENGINE_CLASS(Go2GarageToast, LocalizableComponent, EnterButtonLabel)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;
};

}  // namespace QOR::ZEPHON::UI::Windows::Components

namespace QOR::ZEPHON::UI::Components {

/// Tells when a finger goes down on its object and when it comes up, for controls that act while they are held.
class HoldEvents : public Engine::Component, public Engine::PressHandler {
public:
    Engine::Event<> OnPressEvent;
    Engine::Event<> OnReleaseEvent;

    void OnPointerDown(const Engine::PointerEvent&) override {
        if (m_fingers++ == 0)
            OnPressEvent.Raise();
    }
    void OnPointerUp(const Engine::PointerEvent&) override {
        if (m_fingers == 0)
            return;
        --m_fingers;
        if (m_fingers == 0)
            OnReleaseEvent.Raise();
    }
    void HandleDisabled() override {
        if (std::exchange(m_fingers, 0) > 0)
            OnReleaseEvent.Raise();
    }

    ENGINE_CLASS(HoldEvents, Engine::Component, OnPressEvent, OnReleaseEvent)

private:
    int m_fingers = 0;
};

}  // namespace QOR::ZEPHON::UI::Components
