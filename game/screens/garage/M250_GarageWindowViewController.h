#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/progression/GameEnums.h"
#include "game/progression/cars/CarClass.h"
#include "ui/input/GUIInput.h"
#include "ui/windows/WindowViewController.h"

namespace QOR::ZEPHON {
class AvailableCarClasses;
class GarageCameraManager;
class ZEPHONSlot;
class ZEPHONTweaksData;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Windows {

class M250_GarageWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    CarType SelectedCar = CarType::INVALID;
    CarColorType SelectedCarColor = static_cast<CarColorType>(0);  ///< Handed back to the paint shop.
    bool FreeCamera = true;  ///< The orbit at once; otherwise the purchase's camera, and the way back a little later.
    RozuVeviviv::WindowCfgPtr Window2ExitCfg;
    RozuVeviviv::ViewCfgPtr WindowToExitConfiguration;

    ENGINE_CLASS(M250_GarageWindowViewConfiguration, WindowViewConfiguration, SelectedCar, SelectedCarColor, FreeCamera,
                 Window2ExitCfg, WindowToExitConfiguration)
};

/// A car on its own: shown off after a purchase, or turned round by the player's finger in the free view. Its way
/// back leads to the screen it came from, which finds its car or paint as it was.
class M250_GarageWindowViewController : public RozuVeviviv::NavigationWindowViewController {
public:
    std::shared_ptr<AvailableCarClasses> CarClasses;
    Engine::Ref<Engine::Image> carIcon;
    Engine::Ref<Engine::Text> carNameLabel, CarPurchaseMessageLabel;
    Engine::Ref<RozuVeviviv::InputWindowNavigation> WindowNav;  ///< Optional.
    Engine::Ref<Engine::SceneObject> Return2GarageButton;
    Engine::Ref<Engine::Text> Return2GarageButtonLabel;
    float ButtonDelayInSeconds = 5.f;  ///< Real seconds after a purchase before the way back shows.

    void OnTranslate() override;
    void OnInitialize() override;
    void OnTerminate() override;
    void OnPreShow(bool forward) override;
    void OnShow() override;
    void OnHide() override;

    ENGINE_CLASS(M250_GarageWindowViewController, NavigationWindowViewController, CarClasses, carIcon, carNameLabel,
                 CarPurchaseMessageLabel, WindowNav, Return2GarageButton, Return2GarageButtonLabel,
                 ButtonDelayInSeconds)

private:
    Engine::Task ShowReturnButtonLater(float seconds);
    void ShowReturnButton();

    Engine::Ref<GarageCameraManager> m_cameraManager;
    std::shared_ptr<ZEPHONTweaksData> m_tweakData;
    std::shared_ptr<ZEPHONSlot> m_theSlot;
};

}  // namespace QOR::ZEPHON::UI::Windows
