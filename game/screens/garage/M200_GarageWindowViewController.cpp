/*
 * Runs the garage screen: it follows the selection of the car list, shows the car's name, class
 * and ownership, and offers either the purchase buttons or the progress by distance. Two cars are
 * tracked apart: `m_selectedCarType` is the one being looked at, `m_currentCarType` the one the
 * slot drives. Browsing to an owned car makes it current and requests a save; one that is not
 * owned stays a mere selection until it is bought. The window parameters shared with the list and
 * the showcase carry the car between screens, so they are set and cleared along with the window's
 * life cycle.
 */
#include "game/screens/garage/M200_GarageWindowViewController.h"

#include "game/screens/GameData.h"
#include "game/screens/garage/CarInfoProxyList.h"
#include "game/screens/garage/DistanceBanner.h"
#include "game/screens/garage/M250_GarageWindowViewController.h"
#include "game/screens/garage/PurchaseCarButton.h"
#include "game/screens/widgets/Icons.h"

#include <utility>

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;
using Widgets::SetActive;
using Widgets::SetText;

// A car without a record in the slot, or no slot at all, counts as not owned. The answer is about
// the selected car, so `m_selectedCarType` must be up to date before the call.
bool M200_GarageWindowViewController::IsSelectedCarOwned() const {
    const auto car =
        m_theSlot && m_theSlot->HasCarData(m_selectedCarType) ? m_theSlot->GetCarData(m_selectedCarType) : nullptr;
    return car && car->Owned;
}

int M200_GarageWindowViewController::NumOfOwnedCars() const {
    return m_theSlot ? m_theSlot->OwnedCarCount() : 0;
}

void M200_GarageWindowViewController::OnInitialize() {
    ZEPHONNavigationWindowViewController::OnInitialize();
    // Without an app there is no user, slot or balance table to fetch, and the camera is left
    // alone too.
    if (!GameApp::IsInstanceValid())
        return;
    m_tweakData = FindTweaksData();
    m_theUser = CurrentGameUser();
    m_theSlot = CurrentSlot();
    ToSelectionCamera();
}

void M200_GarageWindowViewController::OnTerminate() {
    m_theSlot = nullptr;
    m_cameraManager = nullptr;
    m_tweakData = nullptr;
    ZEPHONNavigationWindowViewController::OnTerminate();
}

void M200_GarageWindowViewController::ToSelectionCamera() {
    // Looked up once and then kept. If the camera is not there yet, the search is repeated on the
    // next call, which is why configuring and showing the window both ask again.
    if (!m_cameraManager)
        m_cameraManager = FindGarageCamera();
    if (m_cameraManager)
        m_cameraManager->ChangeToSelectionCamera();
}

void M200_GarageWindowViewController::DynamicConfigure() {
    ZEPHONNavigationWindowViewController::DynamicConfigure();
    m_keepCarOnExit = false;
    ToSelectionCamera();
    // A new game since the screen was loaded brings a new slot.
    m_theUser = CurrentGameUser();
    m_theSlot = CurrentSlot();
    if (!m_tweakData)
        m_tweakData = FindTweaksData();
    // Both sides of the later comparison with the chosen car depend on this: it is the car that
    // needs no new save.
    if (m_theSlot)
        m_currentCarType = m_theSlot->SelectedCarType();
}

void M200_GarageWindowViewController::OnPreShow(bool forward) {
    ZEPHONNavigationWindowViewController::OnPreShow(forward);
    if (!CarList)
        return;
    // Registered before the list is reset below, so that the selection made by the reset already
    // reaches this screen.
    CarList->OnCarChangeEvent.AddUniqueListener(this, &M200_GarageWindowViewController::OnCarChangeEventHandle);
    if (const auto parameters = ConfigurationAs<M200_GarageWindowViewConfiguration>()) {
        // The list picks its first car from its own parameters; a visit from the drive brings the car in others.
        if (CarList->WindowConfiguration && parameters != CarList->WindowConfiguration &&
            parameters->SelectedCar != CarType::INVALID)
            CarList->WindowConfiguration->SelectedCar = parameters->SelectedCar;
        // False keeps the car just written into the parameters; the plain overload would overwrite
        // it with the slot's car.
        CarList->ResetSelection(false);
        // Fills the labels even if the reset raised no event. With `INVALID` in the parameters the
        // call does nothing, and the labels depend on the list's own selection.
        OnCarChangeEventHandle(parameters->SelectedCar);
    } else {
        OnCarChangeEventHandle(m_currentCarType);
    }
}

void M200_GarageWindowViewController::OnShow() {
    ZEPHONNavigationWindowViewController::OnShow();
    ToSelectionCamera();
    if (const auto parameters = ConfigurationAs<M200_GarageWindowViewConfiguration>();
        parameters && parameters->HideLoading)
        if (WindowMgr)
            WindowMgr->HideLoading();
    // Back from showing off the new car, the moment to ask for a rating.
    if (std::exchange(m_askForRating, false) && WindowMgr)
        WindowMgr->NavigateTo(RateUsWindowCfg, nullptr, false, NavigationActionPriority::ExecuteWhenReady);
}

void M200_GarageWindowViewController::OnHide() {
    if (!m_keepCarOnExit) {
        // A car that was only looked at must not stay selected after leaving, so the list goes
        // back to the slot's car. This also writes that car into the shared parameters, and the
        // clearing below therefore has to follow it.
        if (CarList && !IsSelectedCarOwned())
            CarList->ResetSelection();
        // The shared parameters must not carry a car of this visit into the next one.
        if (CarList && CarList->WindowConfiguration)
            CarList->WindowConfiguration->SelectedCar = CarType::INVALID;
    }
    // Removed after the reset above, so the screen still hears of the return to the slot's car.
    if (CarList)
        CarList->OnCarChangeEvent.RemoveListener(this, &M200_GarageWindowViewController::OnCarChangeEventHandle);
    ZEPHONNavigationWindowViewController::OnHide();
}

void M200_GarageWindowViewController::ApplyCarChange(bool save) {
    if (!save)
        return;
    // Makes the selected car the current one before the showcase opens, since this also puts it
    // into the showcase's parameters. The rating flag set next waits until this window is shown
    // again.
    UpdateAndSaveSlot();
    // Owning the count is what a later purchase or a restart cannot repeat, so the prompt comes at most once a game.
    m_askForRating = RateUsWindowCfg && NumOfOwnedCars() == RateUsAtOwnedCars;
    if (WindowMgr && ShowcasePurchaseWindowCfg)
        WindowMgr->NavigateTo(ShowcasePurchaseWindowCfg, ShowcasePurchaseWindowConfiguration, false,
                              NavigationActionPriority::ExecuteIfReady);
}

void M200_GarageWindowViewController::OnCarChangeEventHandle(CarType carId) {
    // An empty selection leaves the texts and buttons of the last car in place.
    if (carId == CarType::INVALID || !m_theSlot)
        return;
    // Has to precede `IsSelectedCarOwned`, which reads it.
    m_selectedCarType = carId;
    if (FreeViewWindowConfiguration)
        FreeViewWindowConfiguration->SelectedCar = carId;
    // Without the balance tables the class is `INVALID`, and the description and icon are asked
    // for with that value.
    const CarClassType carClass =
        m_tweakData ? static_cast<CarClassType>(m_tweakData->GetCarClassFromCarId(carId)) : CarClassType::INVALID;
    if (TranslationMgr) {
        SetText(CarNameLabel, CarInfo::GetDisplayName(carId));
        SetText(CarDescriptionLabel, CarClass::GetDisplayDescription(TranslationMgr.Get(), carClass));
    }
    if (CarClassIcon && AvailableCarClasses)
        CarClassIcon->sprite = AvailableCarClasses->GetSprite4CarClassType(carClass);
    const bool owned = IsSelectedCarOwned();
    SetActive(OwnedCarParent, owned);
    // The total is the size of the list's catalogue, not the number of tiles; with 3 cars owned
    // out of 20 the counter reads "3/20".
    const std::size_t total = CarList && CarList->Cars ? CarList->Cars->Cars.size() : 0;
    SetText(CarCounter,
            Widgets::IconText(Widgets::Icon::Car, std::to_string(NumOfOwnedCars()) + '/' + std::to_string(total)));
    if (owned) {
        SetActive(NotOwnedParent, false);
        SetActive(NotOwnedDistanceParent, false);
        // Looking at an owned car is enough to make it current. The comparison avoids a save when
        // the current car is reported again, as `OnPreShow` does.
        if (carId != m_currentCarType)
            UpdateAndSaveSlot();
        return;
    }
    const auto unlock = m_tweakData ? m_tweakData->GetCarUnlockRequirement(carId) : nullptr;
    bool byDistance = false;
    // Both conditions are needed for the distance view: the player belongs to those who unlock by
    // distance, and the car has a price of that kind. Otherwise the purchase buttons are shown.
    if (unlock && m_theUser && m_theUser->UserWillSeeUnlockByKM())
        for (const auto& price : unlock->Requirements)
            if (price->PriceId == PriceType::DISTANCE) {
                byDistance = true;
                // Both values are in metres and are converted to the player's unit in the call.
                SetText(UnlockByDistanceButtonLabel,
                        Widgets::DistanceBanner::FormatDistance(static_cast<float>(m_theSlot->TotalDistance()),
                                                                static_cast<float>(price->Amount), true));
                break;
            }
    // Exactly one of the two parents is on for a car that is not owned.
    SetActive(NotOwnedParent, !byDistance);
    SetActive(NotOwnedDistanceParent, byDistance);
    // A car without an unlock record offers no way to buy it; the buttons must not keep the last car's prices.
    for (const auto& button : PurchaseButtons)
        if (button)
            button->SetRequisite(carId, unlock);
}

void M200_GarageWindowViewController::UpdateAndSaveSlot() {
    // The parameters of the other windows change only if the slot accepts the car, so that they
    // never name a car the slot refused.
    if (m_theSlot && m_theSlot->SelectCarByType(m_selectedCarType)) {
        m_currentCarType = m_selectedCarType;
        for (const auto& showcase : {ShowcasePurchaseWindowConfiguration, FreeViewWindowConfiguration})
            if (showcase)
                showcase->SelectedCar = m_selectedCarType;
        if (CarList && CarList->WindowConfiguration)
            CarList->WindowConfiguration->SelectedCar = m_selectedCarType;
    }
    // The save is requested even if the selection was refused or there is no slot.
    RozuVeviviv::RequestSaveGame();
}

void M200_GarageWindowViewController::OnTranslate() {
    ZEPHONNavigationWindowViewController::OnTranslate();
    // The table holds pointers to the label members, so adding a text takes one line and no copy
    // of a reference.
    const std::pair<const Engine::Ref<Engine::Text>*, const char*> texts[] = {
        {&CustomizeButtonLabel, "STR_WORKSHOP_BUTTON"},
        {&CustomizeSubTitleButtonLabel, "STR_WORKSHOP_SUBTITLE_BUTTON"},
        {&UpgradeButtonLabel, "STR_UPGRADE_BUTTON"},
        {&UpgradeSubTitleButtonLabel, "STR_UPGRADE_SUBTITLE_BUTTON"},
        {&BlueprintButtonHeaderLabel, "STR_CAR_BLUEPRINTS"},
        {&UnlockByDistanceTitleLabel, "STR_UNLOCK_BY_DISTANCE"},
        {&UnlockByDistanceButtonReadyLabel, "STR_DISTANCE_BANNER_CLAIM_BUTTON"},
        {&BlueprintOrCurrency, "STR_OR"},
    };
    for (const auto& [label, key] : texts)
        SetText(*label, TranslationMgr->GetString(key));
}

}  // namespace QOR::ZEPHON::UI::Windows
