/*
 * Runs the paint screen: colour swatches, the car on the garage stand and the purchase button.
 * Choosing a swatch paints the stand and then raises the list's colour event. The window
 * controller, listening from OnPreShow to OnHide, applies an owned colour to the car data and
 * requests a save, or offers the purchase button for a colour that can be sold. DynamicConfigure
 * must load the car data before a colour is handled, because ownership is judged from it. The
 * apply and cancel panel stands apart and only forwards its button taps as events.
 */
#include "game/screens/garage/M202_GarageWindowViewController.h"

#include "engine/runtime/EnumNames.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/screens/GameData.h"
#include "game/screens/garage/GarageStandCarSelector.h"
#include "game/screens/garage/M250_GarageWindowViewController.h"
#include "game/screens/widgets/Icons.h"
#include "services/purchases/InAppPurchaseItem.h"

#include <algorithm>

namespace QOR::ZEPHON::UI::Widgets {

using namespace RozuVeviviv;

CachedCarColorList::CachedCarColorList(Engine::Ref<Addon> owner, std::shared_ptr<AvailableCarColors> carColors)
    : LocalCacheList(std::move(owner)), m_carColors(std::move(carColors)) {}

// The items point into the catalogue's own Colors, so they hold only while its elements stay where
// they are. Without a catalogue the callback still runs, with an empty list.
void CachedCarColorList::PopulateListImpl(PopulateCallback callback) {
    std::vector<Item> colors;
    if (m_carColors)
        for (const CarColor& color : m_carColors->Colors)
            colors.emplace_back(m_carColors, &color);
    callback(colors);
}

void CarColorProxyListItem::SetDataImpl() {
    if (CarColorImage)
        CarColorImage->color = Item()->Color;
    const auto slot = CurrentSlot();
    const auto car = slot ? slot->CurrentCarData() : nullptr;
    const CarColorType color = Item()->Id;
    // Owned means there is a car and the colour can no longer be purchased for it; without a car
    // the owned, applied and stock marks are all off.
    SetActive(OwnedGizmo, car && !car->CanPurchaseColor(color));
    SetActive(ActiveGizmo, car && car->SelectedCarColor == color);
    const CarInfo* info = car && AvailableCars ? AvailableCars->GetCarInfo4CarType(car->CarType) : nullptr;
    SetActive(StockGizmo, info && info->StockColor == color);
    // Binding a colour clears the chosen mark, so a row given new data does not keep the mark of
    // its previous colour.
    OnSelect(false);
}

void CarColorProxyListItem::OnSelect(bool select) {
    ProxyListItem::OnSelect(select);
    SetActive(SelectedGizmo, select);
}

bool CarColorProxyListItem::WillBeFiltered(const std::string& text) const {
    return Item() && ContainsIgnoringCase(Engine::EnumName(Item()->Id), text);
}

std::shared_ptr<CacheList<const CarColor>> CarColorProxyList::CreateCachedItemList(UIBackendAddon& owner) {
    return std::make_shared<CachedCarColorList>(owner, CarColors);
}

Engine::Ref<CarColorProxyList::Row> CarColorProxyList::GetProxyComponent(Engine::SceneObject& row) {
    return row.GetComponent<CarColorProxyListItem>();
}

void CarColorProxyList::RegisterEvents() {
    ProxySelectableList::RegisterEvents();
    OnSelectedCountChangedEvent.AddUniqueListener(this, &CarColorProxyList::OnSelectedCountChanged);
    // The stand is looked up when the list is populated. m_cache is used unchecked, so it must
    // exist before events are registered.
    m_cache->OnPopulateListEvent.AddListener(this, &CarColorProxyList::FindStand);
}

void CarColorProxyList::UnRegisterEvents() {
    OnSelectedCountChangedEvent.RemoveListener(this, &CarColorProxyList::OnSelectedCountChanged);
    ProxySelectableList::UnRegisterEvents();
}

void CarColorProxyList::FindStand() {
    if (!m_garageStand)
        m_garageStand = Engine::FindFirst<GarageStandCarSelector>();
}

// A colour in the window configuration wins over the car's applied one, which is read only when
// the configuration holds INVALID or is absent. The first row with that colour is selected; if no
// row has it, nothing is selected here.
void CarColorProxyList::SelectDefaultItems() {
    CarColorType color = WindowConfiguration ? WindowConfiguration->SelectedCarColor : CarColorType::INVALID;
    if (color == CarColorType::INVALID)
        if (const auto slot = CurrentSlot(); slot && slot->CurrentCarData())
            color = slot->CurrentCarData()->SelectedCarColor;
    for (const auto& row : m_items)
        if (row && row->Item() && row->Item()->Id == color) {
            row->Select();
            return;
        }
}

void CarColorProxyList::ResetSelection() {
    // SelectDefaultItems prefers the configuration's colour, so the applied one is written there
    // before the base reset. Otherwise a later default selection would return to the colour that
    // was only tried on.
    if (WindowConfiguration)
        if (const auto slot = CurrentSlot(); slot && slot->CurrentCarData())
            WindowConfiguration->SelectedCarColor = slot->CurrentCarData()->SelectedCarColor;
    ProxySelectableList::ResetSelection();
}

Engine::Ref<CarColorProxyListItem> CarColorProxyList::GetSelectedProxy() const {
    return m_selecteds.empty() ? nullptr : Engine::Ref(dynamic_cast<CarColorProxyListItem*>(m_selecteds.front().Get()));
}

// A count of zero is ignored, so clearing the selection leaves the last paint on the stand.
// Without a stand the event is not raised either, and the screen keeps its colour.
void CarColorProxyList::OnSelectedCountChanged(int count) {
    const auto selected = GetSelectedProxy();
    if (count <= 0 || !selected || !selected->Item() || !m_garageStand)
        return;
    m_garageStand->ChangePaint(*selected->Item());
    OnCarColorChangedEvent.Raise(selected->Item()->Id);
}

void ApplyChangesPopup::PaintPrice(std::string price) {
    SetText(ApplyButtonLabel, std::move(price));
}

// Listeners are added after the base is enabled and removed in HandleDisabled before the base is
// disabled, so taps are forwarded only in between.
void ApplyChangesPopup::HandleEnabled() {
    LocalizableComponent::HandleEnabled();
    if (ApplyButton)
        ApplyButton->onClick.AddUniqueListener(this, &ApplyChangesPopup::OnApply);
    if (CancelButton)
        CancelButton->onClick.AddUniqueListener(this, &ApplyChangesPopup::OnCancel);
}

void ApplyChangesPopup::HandleDisabled() {
    if (ApplyButton)
        ApplyButton->onClick.RemoveListener(this, &ApplyChangesPopup::OnApply);
    if (CancelButton)
        CancelButton->onClick.RemoveListener(this, &ApplyChangesPopup::OnCancel);
    LocalizableComponent::HandleDisabled();
}

}  // namespace QOR::ZEPHON::UI::Widgets

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;
using Widgets::SetActive;
using Widgets::SetText;

// False without car data, so no colour counts as owned until DynamicConfigure has found a car.
bool M202_GarageWindowViewController::IsSelectedColorOwned() const {
    return m_carData && !m_carData->CanPurchaseColor(m_selectedCarColor);
}

void M202_GarageWindowViewController::OnInitialize() {
    ZEPHONNavigationWindowViewController::OnInitialize();
    if (!GameApp::IsInstanceValid())
        return;
    m_tweakData = FindTweaksData();
    m_theSlot = CurrentSlot();
    m_cameraManager = FindGarageCamera();
}

void M202_GarageWindowViewController::OnTerminate() {
    m_cameraManager = nullptr;
    m_tweakData = nullptr;
    m_theSlot = nullptr;
    ZEPHONNavigationWindowViewController::OnTerminate();
}

void M202_GarageWindowViewController::DynamicConfigure() {
    ZEPHONNavigationWindowViewController::DynamicConfigure();
    // KeepCarOnExit therefore lasts for one exit only; the next configuration restores the normal
    // reset in OnHide.
    m_keepCarOnExit = false;
    if (!m_cameraManager)
        m_cameraManager = FindGarageCamera();
    if (m_cameraManager)
        m_cameraManager->ChangeToPaintJobCamera();
    // Slot and car are read again at each configuration, so a change of current car since the last
    // visit is picked up.
    m_theSlot = CurrentSlot();
    if (!m_tweakData)
        m_tweakData = FindTweaksData();
    m_carData = m_theSlot ? m_theSlot->CurrentCarData() : nullptr;
    if (!m_carData)
        return;
    if (FreeViewWindowConfiguration)
        FreeViewWindowConfiguration->SelectedCar = m_carData->CarType;
    m_currentCarColor = m_carData->SelectedCarColor;
    if (Configuration && !ConfigurationAs<M202_GarageWindowViewConfiguration>())
        throw std::invalid_argument("[M202_GarageWindowViewController] - DynamicConfigure: the parameters are no "
                                    "M202_GarageWindowViewConfiguration");
    const auto parameters = ConfigurationAs<M202_GarageWindowViewConfiguration>();
    const CarColorType asked = parameters ? parameters->SelectedCarColor : CarColorType::INVALID;
    // The current colour is set first, so opening with the car's own colour does not apply or save
    // anything. If the parameters ask for another owned colour, it is applied and saved right
    // here.
    OnCarColorChangedEventHandle(asked == CarColorType::INVALID ? m_currentCarColor : asked);
}

void M202_GarageWindowViewController::OnPreShow(bool forward) {
    ZEPHONNavigationWindowViewController::OnPreShow(forward);
    if (CarColorList)
        CarColorList->OnCarColorChangedEvent.AddUniqueListener(
            this, &M202_GarageWindowViewController::OnCarColorChangedEventHandle);
}

void M202_GarageWindowViewController::OnHide() {
    if (!m_keepCarOnExit) {
        // The reset runs while the listener is still attached, so a colour event it raises still
        // reaches this screen. It also writes the applied colour into the list's configuration,
        // which is why that is cleared afterwards and not before.
        CheckAndResetCarColor();
        // The shared parameters must not carry a colour of this visit into the next one.
        if (CarColorList && CarColorList->WindowConfiguration)
            CarColorList->WindowConfiguration->SelectedCarColor = CarColorType::INVALID;
    }
    if (CarColorList)
        CarColorList->OnCarColorChangedEvent.RemoveListener(
            this, &M202_GarageWindowViewController::OnCarColorChangedEventHandle);
    ZEPHONNavigationWindowViewController::OnHide();
}

void M202_GarageWindowViewController::OnCarColorChangedEventHandle(CarColorType color) {
    // Set before the checks below, which both read it. With red applied, choosing an owned blue
    // makes blue current and saves; choosing a green that is not owned changes only the selected
    // and free view colours, and red stays in the car data.
    m_selectedCarColor = color;
    if (FreeViewWindowConfiguration)
        FreeViewWindowConfiguration->SelectedCarColor = color;
    if (IsSelectedColorOwned() && !IsCurrentColor())
        ApplyColorChange();
    const auto price = m_tweakData ? m_tweakData->GetCarPaintCustomization(color) : nullptr;
    const CarColor* entry = AvailableCarColors ? AvailableCarColors->GetCarColor4CarColor(color) : nullptr;
    // A colour that cannot be priced or sold shows no button that would fail.
    SetActive(PurchaseButton, !IsSelectedColorOwned() && price && entry &&
                                  std::dynamic_pointer_cast<InAppPurchaseItem>(entry->PurchaseItem));
    if (price)
        SetText(PurchaseButtonLabel, Widgets::CurrencyText(Widgets::Icon::Soft, price->SoftCurrenctPrice));
}

// Makes the selected colour the current one without checking ownership. Callers must have set
// m_selectedCarColor and know that it is owned or just bought. The save request comes last, after
// the car data has the new colour.
void M202_GarageWindowViewController::ApplyColorChange() {
    m_currentCarColor = m_selectedCarColor;
    if (FreeViewWindowConfiguration)
        FreeViewWindowConfiguration->SelectedCarColor = m_currentCarColor;
    if (CarColorList && CarColorList->WindowConfiguration)
        CarColorList->WindowConfiguration->SelectedCarColor = m_currentCarColor;
    if (m_carData)
        m_carData->SelectedCarColor = m_currentCarColor;
    RozuVeviviv::RequestSaveGame();
}

void M202_GarageWindowViewController::OnPurchaseColorClickEventHandler() {
    const CarColor* entry = AvailableCarColors ? AvailableCarColors->GetCarColor4CarColor(m_selectedCarColor) : nullptr;
    const auto item = entry ? std::dynamic_pointer_cast<InAppPurchaseItem>(entry->PurchaseItem) : nullptr;
    // GivePurchase stands last in the condition, so it is not tried without an item or a car. If
    // it fails, the colour stays merely tried on and nothing is reported.
    if (!item || !m_carData || !item->GivePurchase())
        return;
    Analytics::Data::CarCustomizationBoughtAnalyticsAction(m_carData->CarType, item->ProductName,
                                                           PriceType::SOFT_CURRENCY, item->Price())
        .Send();
    ApplyColorChange();
    // Current and selected colour are equal by now, so this does not apply or save again; it
    // brings the purchase button up to date. The list refresh then lets the swatches show the new
    // ownership.
    OnCarColorChangedEventHandle(m_selectedCarColor);
    if (CarColorList)
        CarColorList->Refresh();
}

void M202_GarageWindowViewController::CheckAndResetCarColor() {
    // An owned colour was already applied when it was chosen, so only a tried-on one has to be
    // taken back.
    if (!IsSelectedColorOwned() && CarColorList)
        CarColorList->ResetSelection();
}

}  // namespace QOR::ZEPHON::UI::Windows
