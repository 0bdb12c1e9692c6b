#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/progression/GameEnums.h"
#include "game/progression/cars/CarClass.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"

namespace QOR::ZEPHON {
class AvailableCarClasses;
class GarageCameraManager;
class ZEPHONSlot;
class ZEPHONTweaksData;
class ZEPHONUser;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Widgets {
class CarInfoProxyList;
class PurchaseCarButton;
}  // namespace QOR::ZEPHON::UI::Widgets

namespace QOR::ZEPHON::UI::Windows {

class M250_GarageWindowViewConfiguration;

class M200_GarageWindowViewConfiguration : public ZEPHONWindowViewConfiguration {
public:
    CarType SelectedCar = CarType::INVALID;  ///< The car to show first; 0 for the slot's.

    ENGINE_CLASS(M200_GarageWindowViewConfiguration, ZEPHONWindowViewConfiguration, SelectedCar)
};

/// The garage's car selection. Browsing to an owned car makes it the current car at once; a car that is not owned is
/// only shown, with its ways to unlock it, and goes back to the current one when the screen is left.
class M200_GarageWindowViewController : public ZEPHONNavigationWindowViewController {
public:
    Engine::Ref<Widgets::CarInfoProxyList> CarList;
    std::shared_ptr<ZEPHON::AvailableCarClasses> AvailableCarClasses;
    Engine::Ref<Engine::Text> CarCounter, CarNameLabel, CarDescriptionLabel;
    Engine::Ref<Engine::Image> CarClassIcon;
    Engine::Ref<Engine::SceneObject> OwnedCarParent, NotOwnedParent, NotOwnedDistanceParent;
    std::vector<Engine::Ref<Widgets::PurchaseCarButton>> PurchaseButtons;
    RozuVeviviv::WindowCfgPtr ShowcasePurchaseWindowCfg;
    std::shared_ptr<M250_GarageWindowViewConfiguration> ShowcasePurchaseWindowConfiguration;
    std::shared_ptr<M250_GarageWindowViewConfiguration> FreeViewWindowConfiguration;
    Engine::Ref<Engine::Text> BlueprintButtonHeaderLabel, CustomizeButtonLabel, CustomizeSubTitleButtonLabel,
        UpgradeButtonLabel, UpgradeSubTitleButtonLabel, UnlockByDistanceTitleLabel, UnlockByDistanceButtonLabel,
        UnlockByDistanceButtonReadyLabel, BlueprintOrCurrency;
    /// The rating prompt, and how many cars the player owns when it comes: once, on the way back from the showcase of
    /// the purchase that brought the garage to that count. None asks nothing.
    RozuVeviviv::WindowCfgPtr RateUsWindowCfg;
    int RateUsAtOwnedCars = 2;

    /// The answer of a purchase button: a bought car becomes the current one, and is shown off.
    void ApplyCarChange(bool save);
    /// The car on show stays on the stand when the screen is left, for a trip to the free view.
    void KeepCarOnExit() { m_keepCarOnExit = true; }

    bool IsCurrentCar() const { return m_currentCarType == m_selectedCarType; }
    bool IsSelectedCarOwned() const;
    int NumOfOwnedCars() const;
    CarType SelectedCarType() const { return m_selectedCarType; }

    void OnTranslate() override;
    void OnInitialize() override;
    void OnTerminate() override;
    void DynamicConfigure() override;
    void OnPreShow(bool forward) override;
    void OnShow() override;
    void OnHide() override;

    ENGINE_CLASS(M200_GarageWindowViewController, ZEPHONNavigationWindowViewController, CarList, AvailableCarClasses,
                 CarCounter, CarNameLabel, CarDescriptionLabel, CarClassIcon, OwnedCarParent, NotOwnedParent,
                 NotOwnedDistanceParent, PurchaseButtons, ShowcasePurchaseWindowCfg,
                 ShowcasePurchaseWindowConfiguration, FreeViewWindowConfiguration, BlueprintButtonHeaderLabel,
                 CustomizeButtonLabel, CustomizeSubTitleButtonLabel, UpgradeButtonLabel, UpgradeSubTitleButtonLabel,
                 UnlockByDistanceTitleLabel, UnlockByDistanceButtonLabel, UnlockByDistanceButtonReadyLabel,
                 BlueprintOrCurrency, RateUsWindowCfg, RateUsAtOwnedCars, ApplyCarChange, KeepCarOnExit)

private:
    void OnCarChangeEventHandle(CarType carId);
    void UpdateAndSaveSlot();
    void ToSelectionCamera();

    std::shared_ptr<ZEPHONTweaksData> m_tweakData;
    std::shared_ptr<ZEPHONUser> m_theUser;
    std::shared_ptr<ZEPHONSlot> m_theSlot;
    Engine::Ref<GarageCameraManager> m_cameraManager;
    CarType m_currentCarType = CarType::INVALID;
    CarType m_selectedCarType = CarType::INVALID;
    bool m_keepCarOnExit = false;
    bool m_askForRating = false;
};

}  // namespace QOR::ZEPHON::UI::Windows
