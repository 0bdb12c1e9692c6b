#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "game/progression/balance/CarTweaks.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"

namespace QOR::ZEPHON {
class CarData;
class GarageCameraManager;
class ZEPHONSlot;
class ZEPHONTweaksData;
class ZEPHONWallet;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Windows {

/// What the upgrade popup is to sell. The rows of the upgrade screen share one and fill it before each opening.
class M210_GarageWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    using UpgradePurchasedEvent = Engine::Event<>;

    std::shared_ptr<ZEPHONTweaksData> TweaksData;
    std::shared_ptr<ZEPHONSlot> TheSlot;
    std::shared_ptr<ZEPHONWallet> TheWallet;
    std::shared_ptr<ZEPHON::CarData> CurrentCarData;
    ZEPHON::UpgradeType UpgradeType = ZEPHON::UpgradeType::INVALID;
    std::shared_ptr<Gameplay::Tweaks::Data::CarUpgrade::UpgradeLevel> UpgradeData;
    UpgradePurchasedEvent OnUpgradePurchasedEvent;  ///< When the purchase button has been dealt with.

    ENGINE_CLASS(M210_GarageWindowViewConfiguration, WindowViewConfiguration, UpgradeType, OnUpgradePurchasedEvent)
};

/// The upgrade screen: a row for each stat of the current car.
class M201_GarageWindowViewController : public ZEPHONNavigationWindowViewController {
public:
    std::shared_ptr<Engine::Template> UpgradeableStatTemplate;
    Engine::Ref<Engine::Transform> UpgradesParentGo;

    void OnInitialize() override;
    void OnTerminate() override;
    void DynamicConfigure() override;
    void OnPreShow(bool forward) override;

    ENGINE_CLASS(M201_GarageWindowViewController, ZEPHONNavigationWindowViewController, UpgradeableStatTemplate,
                 UpgradesParentGo)

private:
    std::vector<Engine::Ref<Engine::SceneObject>> m_runtimeObjs;
    Engine::Ref<GarageCameraManager> m_cameraManager;
};

/// The next step of one stat: first the levels of other stats that it needs, if any are missing; then what it
/// spends, with the price on the button, coloured by whether it can be paid.
class M210_GarageWindowViewController : public RozuVeviviv::PopupWindowViewController {
public:
    Engine::Ref<Engine::Text> WindowTitleLabel;
    Engine::Ref<Engine::SceneObject> GroupPreRequisitesGo;
    Engine::Ref<Engine::Text> PreRequisitesSubTitleLabel;
    std::shared_ptr<Engine::Template> PreRequisitesItemTemplate;
    Engine::Ref<Engine::Transform> PreRequisitesParentGo;
    Engine::Ref<Engine::Text> PreRequisitesOkButtonLabel;
    Engine::Ref<Engine::SceneObject> GroupRequisitesGo;
    Engine::Ref<Engine::Text> RequisitesSubTitleLabel, LevelLabel, LevelValue;
    std::shared_ptr<Engine::Template> RequisitesItemTemplate;
    Engine::Ref<Engine::Transform> RequisitesParentGo;
    Engine::Ref<Engine::SceneObject> RequisitesPurchaseButton;
    Engine::Ref<Engine::Text> RequisitesPurchaseButtonLabel;
    Engine::Ref<Engine::Image> RequisitesPurchaseButtonImage;
    Engine::Color PurchaseButtonRequisitesUnfullfilledColor, PurchaseButtonNotEnoughCurrencyColor,
        PurchaseButtonReadyColor;

    void OnUpgradePurchasedClickEvent();
    /// Pulses every requisite that is not met.
    void RequisitesReminderAction();

    void OnTranslate() override;
    void OnInitialize() override;
    void OnTerminate() override;
    void DynamicConfigure() override;
    void OnHide() override;

    ENGINE_CLASS(M210_GarageWindowViewController, PopupWindowViewController, WindowTitleLabel, GroupPreRequisitesGo,
                 PreRequisitesSubTitleLabel, PreRequisitesItemTemplate, PreRequisitesParentGo,
                 PreRequisitesOkButtonLabel, GroupRequisitesGo, RequisitesSubTitleLabel, LevelLabel, LevelValue,
                 RequisitesItemTemplate, RequisitesParentGo, RequisitesPurchaseButton, RequisitesPurchaseButtonLabel,
                 RequisitesPurchaseButtonImage, PurchaseButtonRequisitesUnfullfilledColor,
                 PurchaseButtonNotEnoughCurrencyColor, PurchaseButtonReadyColor, OnUpgradePurchasedClickEvent,
                 RequisitesReminderAction)

private:
    void DestroyRows();

    std::vector<Engine::Ref<Engine::SceneObject>> m_runtimeObjs;
    bool m_allRequisitesAreFullfilled = false;
    std::uint32_t m_neededCurrencyQuantity = 0;
    std::string m_neededCurrencyType;
    int m_openedAtLevel = -1;  ///< The stat's level when the popup was configured: the only one it sells.
};

}  // namespace QOR::ZEPHON::UI::Windows
