#include "game/screens/hud/G000_HUDWindowViewController.h"

#include "core/time/TimeManagerBackendAddon.h"
#include "engine/canvas/Text.h"
#include "engine/runtime/Time.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/car/VCT_Dashboard.h"
#include "game/driving/zones/G000_HUDWindowViewConfiguration.h"

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;

namespace {

bool GameIsPaused() {
    const auto time = FindAddon<TimeManagerBackendAddon>();
    return time && time->IsPaused();
}

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void G000_HUDWindowViewController::OnInitialize() {
    NavigationWindowViewController::OnInitialize();
}

void G000_HUDWindowViewController::OnTerminate() {
    m_VCTCamera = nullptr;
    m_carController = nullptr;
    NavigationWindowViewController::OnTerminate();
}

void G000_HUDWindowViewController::DynamicConfigure() {
    NavigationWindowViewController::DynamicConfigure();
    const auto record = ConfigurationAs<G000_HUDWindowViewConfiguration>();
    if (Configuration && !record)
        throw std::invalid_argument("The HUD takes a G000_HUDWindowViewConfiguration");
    Show(ChallengeToast, ShowToasts && record && record->Challenge2Load);
    Show(CarClassWarningToast, ShowToasts && record && record->ShowCarClassWarningToast);
    Show(Go2GarageToast, ShowToasts && record && record->ShowGo2GarageToast);
}

void G000_HUDWindowViewController::OnShow() {
    NavigationWindowViewController::OnShow();
    FindDrive();
}

void G000_HUDWindowViewController::OnForeground() {
    NavigationWindowViewController::OnForeground();
    FindDrive();
}

void G000_HUDWindowViewController::OnHide() {
    NavigationWindowViewController::OnHide();
}

void G000_HUDWindowViewController::OnActionPhaseSceneLoaded() {
    m_carController = Engine::FindFirst<VCT_CarControllerV3>();
    if (DashboardInputs)
        DashboardInputs->currentCarController = m_carController;
    m_VCTCamera = Engine::FindFirst<VCT_Camera>();
}

void G000_HUDWindowViewController::FindDrive() {
    if (!m_carController || !m_VCTCamera)
        OnActionPhaseSceneLoaded();
}

void G000_HUDWindowViewController::ChangeCamera() {
    if (!m_VCTCamera)
        FindDrive();
    if (m_VCTCamera)
        m_VCTCamera->ChangeCamera();
}

void G000_HUDWindowViewController::RepairCar() {
    if (!m_carController && m_VCTCamera && m_VCTCamera->playerCar)
        m_carController = m_VCTCamera->playerCar->GetSceneObject().GetComponentInParent<VCT_CarControllerV3>();
    if (m_carController)
        m_carController->repairNow = true;
}

// Slow motion gives way to a pause: a pause's time stands still until the pause itself ends.
void G000_HUDWindowViewController::SlowMoveStart() {
    if (!GameIsPaused())
        Engine::Time::SetTimeScale(SlowMotionScale);
}

void G000_HUDWindowViewController::SlowMoveStop() {
    if (!GameIsPaused())
        Engine::Time::SetTimeScale(1.f);
}

}  // namespace QOR::ZEPHON::UI::Windows

namespace QOR::ZEPHON::UI::Windows::Components {

void CarClassWarningToast::DoTranslateImpl() {
    if (WarningLabel)
        WarningLabel->text = TranslationMgr->GetString("STR_WARNING");
    if (OffroadCarNeededLabel)
        OffroadCarNeededLabel->text = TranslationMgr->GetString("STR_OFFROAD_CAR_NEEDED");
}

void Go2GarageToast::DoTranslateImpl() {
    if (EnterButtonLabel)
        EnterButtonLabel->text = TranslationMgr->GetString("STR_GO_2_GARAGE");
}

}  // namespace QOR::ZEPHON::UI::Windows::Components
