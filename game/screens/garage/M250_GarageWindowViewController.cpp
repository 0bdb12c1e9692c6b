/*
 * Shows one car by itself with its name and class icon, and holds back the return button while the
 * purchase message is up. OnPreShow finds the camera and puts the message on; OnShow then writes
 * the exit target and the chosen car or paint into the navigation input, picks the orbit or the
 * animated camera, and brings in the button at once or after a delay. OnHide drops the camera
 * again, so the next showing has to look it up afresh.
 */
#include "game/screens/garage/M250_GarageWindowViewController.h"

#include "game/screens/GameData.h"
#include "game/screens/garage/M200_GarageWindowViewController.h"
#include "game/screens/garage/M202_GarageWindowViewController.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;
using Widgets::SetActive;
using Widgets::SetText;

void M250_GarageWindowViewController::OnInitialize() {
    NavigationWindowViewController::OnInitialize();
    if (!GameApp::IsInstanceValid())
        return;
    m_tweakData = FindTweaksData();
    m_theSlot = CurrentSlot();
}

void M250_GarageWindowViewController::OnTerminate() {
    if (!GameApp::IsInstanceValid())
        return;
    m_tweakData = nullptr;
    m_theSlot = nullptr;
    NavigationWindowViewController::OnTerminate();
}

void M250_GarageWindowViewController::OnPreShow(bool forward) {
    NavigationWindowViewController::OnPreShow(forward);
    m_cameraManager = FindGarageCamera();
    SetActive(CarPurchaseMessageLabel ? Engine::Ref(&CarPurchaseMessageLabel->GetSceneObject()) : nullptr, true);
    SetActive(Return2GarageButton, false);
}

// Reverses the state that OnPreShow sets up, so the message gives way to the button. Running it
// again changes nothing.
void M250_GarageWindowViewController::ShowReturnButton() {
    SetActive(CarPurchaseMessageLabel ? Engine::Ref(&CarPurchaseMessageLabel->GetSceneObject()) : nullptr, false);
    SetActive(Return2GarageButton, true);
}

Engine::Task M250_GarageWindowViewController::ShowReturnButtonLater(float seconds) {
    co_await Engine::WaitRealSeconds{seconds};
    ShowReturnButton();
}

void M250_GarageWindowViewController::OnShow() {
    NavigationWindowViewController::OnShow();
    const auto parameters = ConfigurationAs<M250_GarageWindowViewConfiguration>();
    // The slot was taken in OnInitialize and may have been replaced since; the fallback for the
    // car below reads it.
    if (m_theSlot != CurrentSlot())
        m_theSlot = CurrentSlot();
    if (parameters && WindowNav) {
        WindowNav->WindowCfg = parameters->Window2ExitCfg;
        // The exit configuration is shared by pointer, so a value written here is what the earlier
        // screen finds in it. The cast picks the one field that fits its type; a null or any other
        // type is passed on unchanged.
        if (const auto garage =
                std::dynamic_pointer_cast<M200_GarageWindowViewConfiguration>(parameters->WindowToExitConfiguration))
            garage->SelectedCar = parameters->SelectedCar;
        else if (const auto paint = std::dynamic_pointer_cast<M202_GarageWindowViewConfiguration>(
                     parameters->WindowToExitConfiguration))
            paint->SelectedCarColor = parameters->SelectedCarColor;
        WindowNav->WindowConfiguration = parameters->WindowToExitConfiguration;
    }
    // Without its parameters or a camera there is nothing to wait for, and the player must not be stuck here.
    if (!parameters || !m_cameraManager) {
        ShowReturnButton();
        // A camera in this branch means that the parameters are what is missing, so the car gets
        // the free orbit.
        if (m_cameraManager && !parameters)
            m_cameraManager->ChangeToOrbitCamera();
    } else if (parameters->FreeCamera) {
        ShowReturnButton();
        m_cameraManager->ChangeToOrbitCamera();
    } else {
        m_cameraManager->ChangeToAnimatedPurchaseCamera();
        StartTask(ShowReturnButtonLater(ButtonDelayInSeconds));
    }
    // Without parameters the slot's selected car is shown, and without a slot INVALID goes to the
    // name and class lookups.
    const CarType car = parameters  ? parameters->SelectedCar
                        : m_theSlot ? m_theSlot->SelectedCarType()
                                    : CarType::INVALID;
    SetText(carNameLabel, CarInfo::GetDisplayName(car));
    if (carIcon && CarClasses && m_tweakData)
        carIcon->sprite =
            CarClasses->GetSprite4CarClassType(static_cast<CarClassType>(m_tweakData->GetCarClassFromCarId(car)));
}

void M250_GarageWindowViewController::OnHide() {
    // This call is made whichever camera mode OnShow chose.
    if (m_cameraManager)
        m_cameraManager->ExitOrbitCamera();
    m_cameraManager = nullptr;
    NavigationWindowViewController::OnHide();
}

void M250_GarageWindowViewController::OnTranslate() {
    NavigationWindowViewController::OnTranslate();
    SetText(CarPurchaseMessageLabel, TranslationMgr->GetString("STR_PURCHASE_SUCCESS"));
    SetText(Return2GarageButtonLabel, TranslationMgr->GetString("STR_RETURN_TO_GARAGE"));
}

}  // namespace QOR::ZEPHON::UI::Windows
