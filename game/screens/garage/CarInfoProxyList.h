#pragma once

#include "core/addons/CacheList.h"
#include "engine/canvas/Image.h"
#include "game/progression/GameEnums.h"
#include "game/progression/cars/CarClass.h"
#include "game/progression/cars/CarInfo.h"
#include "game/screens/garage/StandList.h"
#include "ui/lists/ProxyList.h"

namespace QOR::ZEPHON {
class AvailableCarClasses;
class AvailableCarColors;
class AvailableCars;
class CarData;
struct CarInfo;
class ZEPHONSlot;
class ZEPHONTweaksData;
class ZEPHONWallet;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Windows {
class M200_GarageWindowViewConfiguration;
}

namespace QOR::ZEPHON::UI::Widgets {

class GarageStandCarSelector;

/// The cars of the garage in the order of the balance tables. An id of that order without a catalogue entry is left
/// out, and so is a car that the order does not name.
class CachedCarInfoList : public RozuVeviviv::LocalCacheList<const CarInfo> {
public:
    CachedCarInfoList(Engine::Ref<RozuVeviviv::Addon> owner, std::shared_ptr<AvailableCars> cars,
                      std::shared_ptr<ZEPHONTweaksData> tweaksData);

protected:
    void PopulateListImpl(PopulateCallback callback) override;

private:
    std::shared_ptr<AvailableCars> m_cars;
    std::shared_ptr<ZEPHONTweaksData> m_theTweaksData;
};

class CarInfoProxyList;

/// The tile of one car: its picture and class, and marks for owned, chosen and ready to upgrade.
class CarInfoProxyListItem : public RozuVeviviv::ProxyListItem<const CarInfo> {
public:
    std::shared_ptr<ZEPHON::AvailableCarClasses> CarClasses;
    Engine::Ref<Engine::Image> BaseImage;
    Engine::Color BaseOwnedColor, BaseNotOwnedColor;
    Engine::Ref<Engine::Image> CarImage, CarClassIcon;
    std::shared_ptr<ZEPHON::AvailableCarColors> CarColors;
    Engine::Ref<Engine::Image> CarPaintImage;  ///< Optional: over `CarImage`, the paint in the car's own colour.
    Engine::Ref<Engine::SceneObject> OwnedGizmo, SelectedGizmo, UpgradeableGizmo;

    /// Whether one of the car's stats has a next step that the wallet and the car meet. Raises no shortfall.
    static bool CanUpgradeCar(const ZEPHONTweaksData& tweaks, const ZEPHONWallet& wallet, const CarData& car);

    void HandleDestroyed() override;

    ENGINE_CLASS(CarInfoProxyListItem, LocalizableComponent, CarClasses, BaseImage, BaseOwnedColor, BaseNotOwnedColor,
                 CarImage, CarClassIcon, CarColors, CarPaintImage, OwnedGizmo, SelectedGizmo, UpgradeableGizmo)

protected:
    void DoTranslateImpl() override {}
    void SetDataImpl() override;
    void OnSelect(bool select) override;
    bool WillBeFiltered(const std::string& text) const override;

private:
    void RefreshUI();
    void OnCurrencyChange(const std::string&) { RefreshUI(); }
    void OnCarPurchase(CarType car);
    void Unsubscribe();

    std::shared_ptr<ZEPHONTweaksData> m_tweaksData;
    std::shared_ptr<ZEPHONSlot> m_theSlot;
    std::shared_ptr<ZEPHONWallet> m_theWallet;
    std::shared_ptr<CarData> m_carData;
};

/// The garage's row of car tiles. It shows the chosen car on the stand and tells the screen about it.
class CarInfoProxyList : public StandList<const CarInfo, CarInfoProxyListItem> {
public:
    using CarChangeEvent = Engine::Event<CarType>;

    CarChangeEvent OnCarChangeEvent;  ///< On every change of the selection; 0 when none is selected.
    std::shared_ptr<AvailableCars> Cars;
    std::shared_ptr<AvailableCars> DebugCars;
    std::shared_ptr<Windows::M200_GarageWindowViewConfiguration> WindowConfiguration;

    void ResetSelection() override { ResetSelection(true); }
    /// With `reset2save`, the slot's car becomes the one to select first.
    void ResetSelection(bool reset2save);

    ENGINE_CLASS(CarInfoProxyList, BaseSelectableList, OnCarChangeEvent, Cars, DebugCars, WindowConfiguration)

protected:
    std::shared_ptr<RozuVeviviv::CacheList<const CarInfo>>
    CreateCachedItemList(RozuVeviviv::UIBackendAddon& owner) override;
    void SelectDefaultItems() override;
    void OnSelectedCountChanged(int count) override;

private:
    std::shared_ptr<ZEPHONTweaksData> m_theTweaksData;
};

}  // namespace QOR::ZEPHON::UI::Widgets
