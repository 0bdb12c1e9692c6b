#pragma once

#include "core/addons/CacheList.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/progression/GameEnums.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"
#include "game/screens/garage/StandList.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"
#include "ui/lists/ProxyList.h"

namespace QOR::ZEPHON {
class AvailableCarColors;
class AvailableCars;
struct CarColor;
class CarData;
class GarageCameraManager;
class ZEPHONSlot;
class ZEPHONTweaksData;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Widgets {
class GarageStandCarSelector;
}

namespace QOR::ZEPHON::UI::Windows {

class M250_GarageWindowViewConfiguration;

class M202_GarageWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    CarColorType SelectedCarColor = CarColorType::INVALID;  ///< The colour to show first; -1 for the car's own.

    ENGINE_CLASS(M202_GarageWindowViewConfiguration, WindowViewConfiguration, SelectedCarColor)
};

}  // namespace QOR::ZEPHON::UI::Windows

namespace QOR::ZEPHON::UI::Widgets {

/// Every paint of the catalogue, in its order.
class CachedCarColorList : public RozuVeviviv::LocalCacheList<const CarColor> {
public:
    CachedCarColorList(Engine::Ref<RozuVeviviv::Addon> owner, std::shared_ptr<AvailableCarColors> carColors);

protected:
    void PopulateListImpl(PopulateCallback callback) override;

private:
    std::shared_ptr<AvailableCarColors> m_carColors;
};

/// The swatch of one paint, with marks for owned, applied, stock and chosen.
class CarColorProxyListItem : public RozuVeviviv::ProxyListItem<const CarColor> {
public:
    std::shared_ptr<ZEPHON::AvailableCars> AvailableCars;
    Engine::Ref<Engine::Image> CarColorImage;
    Engine::Ref<Engine::SceneObject> SelectedGizmo, OwnedGizmo, ActiveGizmo, StockGizmo;

    ENGINE_CLASS(CarColorProxyListItem, LocalizableComponent, AvailableCars, CarColorImage, SelectedGizmo, OwnedGizmo,
                 ActiveGizmo, StockGizmo)

protected:
    void DoTranslateImpl() override {}
    void SetDataImpl() override;
    void OnSelect(bool select) override;
    bool WillBeFiltered(const std::string& text) const override;
};

/// The paint shop's swatches. The colour under the finger goes onto the car on the stand.
class CarColorProxyList : public StandList<const CarColor, CarColorProxyListItem> {
public:
    using CarColorChangedEvent = Engine::Event<CarColorType>;

    CarColorChangedEvent OnCarColorChangedEvent;
    std::shared_ptr<AvailableCarColors> CarColors;
    std::shared_ptr<Windows::M202_GarageWindowViewConfiguration> WindowConfiguration;

    /// Back to the car's applied colour.
    void ResetSelection() override;

    ENGINE_CLASS(CarColorProxyList, BaseSelectableList, OnCarColorChangedEvent, CarColors, WindowConfiguration)

protected:
    std::shared_ptr<RozuVeviviv::CacheList<const CarColor>>
    CreateCachedItemList(RozuVeviviv::UIBackendAddon& owner) override;
    void SelectDefaultItems() override;
    void OnSelectedCountChanged(int count) override;
};

/// A small apply and cancel panel that passes its two taps on.
class ApplyChangesPopup : public RozuVeviviv::LocalizableComponent {
public:
    using ClickEvent = Engine::Event<>;

    Engine::Ref<Engine::Text> TitleLabel, MsgLabel, ApplyLabel, ApplyButtonLabel, CancelButtonLabel;
    Engine::Ref<Engine::Button> ApplyButton, CancelButton;
    ClickEvent OnApplyClickEvent, OnCancelClickEvent;

    /// Writes the price on the apply button.
    void PaintPrice(std::string price);

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(ApplyChangesPopup, LocalizableComponent, TitleLabel, MsgLabel, ApplyLabel, ApplyButtonLabel,
                 CancelButtonLabel, ApplyButton, CancelButton, OnApplyClickEvent, OnCancelClickEvent)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override {}

private:
    void OnApply() { OnApplyClickEvent.Raise(); }
    void OnCancel() { OnCancelClickEvent.Raise(); }
};

}  // namespace QOR::ZEPHON::UI::Widgets

namespace QOR::ZEPHON::UI::Windows {

/// The paint shop. An owned colour goes on the car for good as soon as it is chosen; one that is not owned is only
/// tried on, with its price, until it is bought, another is chosen, or the screen is left.
class M202_GarageWindowViewController : public ZEPHONNavigationWindowViewController {
public:
    std::shared_ptr<ZEPHON::AvailableCarColors> AvailableCarColors;
    Engine::Ref<Widgets::CarColorProxyList> CarColorList;
    Engine::Ref<Engine::SceneObject> PurchaseButton;
    Engine::Ref<Engine::Text> PurchaseButtonLabel;
    std::shared_ptr<M250_GarageWindowViewConfiguration> FreeViewWindowConfiguration;

    void OnPurchaseColorClickEventHandler();
    void OnCancelClickEventHandler() { CheckAndResetCarColor(); }
    void KeepCarOnExit() { m_keepCarOnExit = true; }

    bool IsCurrentColor() const { return m_currentCarColor == m_selectedCarColor; }
    bool IsSelectedColorOwned() const;
    CarColorType ShownColor() const { return m_selectedCarColor; }

    void OnInitialize() override;
    void OnTerminate() override;
    void DynamicConfigure() override;
    void OnPreShow(bool forward) override;
    void OnHide() override;

    ENGINE_CLASS(M202_GarageWindowViewController, ZEPHONNavigationWindowViewController, AvailableCarColors,
                 CarColorList, PurchaseButton, PurchaseButtonLabel, FreeViewWindowConfiguration,
                 OnPurchaseColorClickEventHandler, OnCancelClickEventHandler, KeepCarOnExit)

private:
    void OnCarColorChangedEventHandle(CarColorType color);
    void ApplyColorChange();
    void CheckAndResetCarColor();

    Engine::Ref<GarageCameraManager> m_cameraManager;
    std::shared_ptr<ZEPHONTweaksData> m_tweakData;
    std::shared_ptr<ZEPHONSlot> m_theSlot;
    std::shared_ptr<CarData> m_carData;
    CarColorType m_currentCarColor = CarColorType::INVALID;
    CarColorType m_selectedCarColor = CarColorType::INVALID;
    bool m_keepCarOnExit = false;
};

}  // namespace QOR::ZEPHON::UI::Windows
