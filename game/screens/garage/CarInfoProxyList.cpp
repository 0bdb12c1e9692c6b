/*
 * Fills the garage's row of car tiles and keeps the tiles, the stand and the screen in step. The
 * cached list turns the car order of the balance tables into items; each tile binds one item to
 * the current slot and wallet and redraws its marks when either reports a change. Selecting a tile
 * changes the model on the stand first and then raises the change event. The car to select first
 * comes from the window parameters, with the slot's car as the fallback.
 */
#include "game/screens/garage/CarInfoProxyList.h"

#include "engine/runtime/EnumNames.h"
#include "game/screens/GameData.h"
#include "game/screens/garage/GarageStandCarSelector.h"
#include "game/screens/garage/M200_GarageWindowViewController.h"
#include "game/screens/widgets/CarPicture.h"
#include "game/screens/widgets/Icons.h"

#include <algorithm>

namespace QOR::ZEPHON::UI::Widgets {

using namespace RozuVeviviv;

CachedCarInfoList::CachedCarInfoList(Engine::Ref<Addon> owner, std::shared_ptr<AvailableCars> cars,
                                     std::shared_ptr<ZEPHONTweaksData> tweaksData)
    : LocalCacheList(std::move(owner)), m_cars(std::move(cars)), m_theTweaksData(std::move(tweaksData)) {}

// The callback runs in any case, with an empty list when the catalogue or the balance tables are
// not there.
void CachedCarInfoList::PopulateListImpl(PopulateCallback callback) {
    std::vector<Item> cars;
    if (m_cars && m_theTweaksData)
        for (const CarType car : m_theTweaksData->CarOrder)
            if (const CarInfo* info = m_cars->GetCarInfo4CarType(car))
                cars.emplace_back(m_cars, info);
    callback(cars);
}

// One affordable step is enough, so the search stops at the first. With brakes at level 5 of 5 and
// power at level 2 of 5, brakes are skipped and the step stored for power level 2 is tested
// against the wallet and the car.
bool CarInfoProxyListItem::CanUpgradeCar(const ZEPHONTweaksData& tweaks, const ZEPHONWallet& wallet,
                                         const CarData& car) {
    for (const UpgradeType stat : {UpgradeType::BRAKE, UpgradeType::POWER, UpgradeType::HANDLING}) {
        const int level = StatLevel(car, stat);
        // A stat at its maximum has no next step to look up.
        if (level >= tweaks.GetMaxCarStat(car.CarType, stat))
            continue;
        const auto step = tweaks.GetUpgradeRequisitesForStatAndLevel(car.CarType, stat, level);
        if (step && step->IsFullFilled(wallet, car, false, false))
            return true;
    }
    return false;
}

void CarInfoProxyListItem::SetDataImpl() {
    m_tweaksData = FindTweaksData();
    const CarType car = Item()->CarType;
    if (CarClassIcon && CarClasses && m_tweaksData)
        CarClassIcon->sprite =
            CarClasses->GetSprite4CarClassType(static_cast<CarClassType>(m_tweaksData->GetCarClassFromCarId(car)));
    // Has to come before the two pointers are replaced: a tile that is given new data would
    // otherwise stay registered with the old wallet and slot, and could no longer reach them to
    // sign off.
    Unsubscribe();
    m_theWallet = CurrentGameWallet();
    m_theSlot = CurrentSlot();
    if (m_theWallet)
        m_theWallet->OnCurrencyChangeEvent.AddUniqueListener(this, &CarInfoProxyListItem::OnCurrencyChange);
    if (m_theSlot)
        m_theSlot->OnCarPurchaseEvent.AddUniqueListener(this, &CarInfoProxyListItem::OnCarPurchase);
    // Kept for the later refreshes, which read ownership and stat levels from this record without
    // asking the slot again.
    m_carData = m_theSlot ? m_theSlot->GetCarData(car) : nullptr;
    // Without a record in the slot the picture falls back to the car's stock colour.
    ShowCarPicture(Item().get(), m_carData ? m_carData->SelectedCarColor : Item()->StockColor, CarColors.get(),
                   CarImage, CarPaintImage);
    RefreshUI();
}

void CarInfoProxyListItem::Unsubscribe() {
    if (m_theWallet)
        m_theWallet->OnCurrencyChangeEvent.RemoveListener(this, &CarInfoProxyListItem::OnCurrencyChange);
    if (m_theSlot)
        m_theSlot->OnCarPurchaseEvent.RemoveListener(this, &CarInfoProxyListItem::OnCarPurchase);
}

void CarInfoProxyListItem::HandleDestroyed() {
    Unsubscribe();
}

void CarInfoProxyListItem::OnCarPurchase(CarType car) {
    // The event reports purchases of other cars too, and those leave this tile as it is.
    if (Item() && car == Item()->CarType)
        RefreshUI();
}

void CarInfoProxyListItem::RefreshUI() {
    const bool owned = m_carData && m_carData->Owned;
    if (BaseImage)
        BaseImage->color = owned ? BaseOwnedColor : BaseNotOwnedColor;
    SetActive(OwnedGizmo, owned);
    // The order of the tests matters: `owned` implies that `m_carData` is set, and the two pointer
    // checks come before all three are dereferenced.
    SetActive(UpgradeableGizmo,
              owned && m_tweaksData && m_theWallet && CanUpgradeCar(*m_tweaksData, *m_theWallet, *m_carData));
}

void CarInfoProxyListItem::OnSelect(bool select) {
    ProxyListItem::OnSelect(select);
    SetActive(SelectedGizmo, select);
}

// The text is compared with the enum name of the car, not with its translated name. A tile without
// an item never matches.
bool CarInfoProxyListItem::WillBeFiltered(const std::string& text) const {
    return Item() && ContainsIgnoringCase(Engine::EnumName(Item()->CarType), text);
}

std::shared_ptr<CacheList<const CarInfo>> CarInfoProxyList::CreateCachedItemList(UIBackendAddon& owner) {
    m_theTweaksData = FindTweaksData();
    return std::make_shared<CachedCarInfoList>(owner, Cars, m_theTweaksData);
}

// An explicit car in the window parameters goes before the slot's car. If no tile carries the
// wanted car, nothing is selected here.
void CarInfoProxyList::SelectDefaultItems() {
    CarType car = WindowConfiguration ? WindowConfiguration->SelectedCar : CarType::INVALID;
    if (car == CarType::INVALID)
        if (const auto slot = CurrentSlot())
            car = slot->SelectedCarType();
    for (const auto& row : m_items)
        if (row && row->Item() && row->Item()->CarType == car) {
            row->Select();
            return;
        }
}

void CarInfoProxyList::ResetSelection(bool reset2save) {
    // The parameters are written before the base class resets, because `SelectDefaultItems` reads
    // them. With false they keep the car that the caller put there.
    if (reset2save && WindowConfiguration)
        if (const auto slot = CurrentSlot())
            WindowConfiguration->SelectedCar = slot->SelectedCarType();
    ProxySelectableList::ResetSelection();
}

void CarInfoProxyList::OnSelectedCountChanged(int count) {
    FindStand();
    const auto selected = GetSelectedProxy();
    // An empty selection is reported as `INVALID`, and the stand keeps the car it shows.
    if (count <= 0 || !selected || !selected->Item()) {
        OnCarChangeEvent.Raise(CarType::INVALID);
        return;
    }
    const CarType car = selected->Item()->CarType;
    // The stand comes first, so listeners of the event find the new car already requested there.
    if (m_garageStand)
        m_garageStand->ChangeCar(car);
    OnCarChangeEvent.Raise(car);
}

}  // namespace QOR::ZEPHON::UI::Widgets
