/*
 * Copies the on-screen controls into the player's car in every late update. CheckController first
 * takes over the scheme and sensitivity from the app's config, and ChangeController rearranges the
 * controls when the scheme differs from the last one seen. The button, wheel or tilt values then
 * go to the listed cars that can be controlled and are not driven by AI. That list is built on
 * enabling and rebuilt when a car without AI spawns.
 */
#include "game/driving/controls/VCT_MobileButtons.h"

#include "core/app/GameApp.h"
#include "engine/platform/Input.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/car/VCT_Settings.h"
#include "game/driving/controls/QOR_SteeringWheel.h"
#include "game/driving/controls/VCT_UIController.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

constexpr float FullBoost = 2.5f;

void Show(const Ref<Component>& control, bool shown) {
    if (control)
        control->GetSceneObject().SetActive(shown);
}

}  // namespace

float VCT_MobileButtons::GetInput(const HoldButton& button) {
    return button ? button->input : 0.f;
}

void VCT_MobileButtons::HandleEnabled() {
    // Paired with the removal in HandleDisabled; the search that follows picks up cars that
    // spawned before this listener existed.
    VCT_CarControllerV3::OnVCTPlayerSpawned().AddListener(this, &VCT_MobileButtons::OnPlayerSpawned);
    carControllers = FindAll<VCT_CarControllerV3>();
}

void VCT_MobileButtons::HandleDisabled() {
    VCT_CarControllerV3::OnVCTPlayerSpawned().RemoveListener(this, &VCT_MobileButtons::OnPlayerSpawned);
}

void VCT_MobileButtons::HandleStarted() {
    VCT_Settings::Instance().controllerType = VCT_Settings::ControllerType::Mobile;
    CheckController();
}

void VCT_MobileButtons::OnPlayerSpawned(VCT_CarControllerV3& car) {
    if (!car.AIController)
        carControllers = FindAll<VCT_CarControllerV3>();
    CheckController();
}

void VCT_MobileButtons::CheckController() {
    const auto app = RozuVeviviv::GameApp::ValidInstance();
    if (!app)
        return;
    // Fetched again in each late update, so a changed setting takes effect without a restart.
    m_appCfg = app->GetAppData<ZEPHONAppConfig>();
    if (!m_appCfg)
        return;
    // With the default ends 0.25 and 1.75, a setting of 0.5 gives a factor of 1.
    controlSensitivity = Lerp(minControlSensitivityValue, maxControlSensitivityValue, m_appCfg->ControlSensitivity);
    // The exchange stores the new scheme and returns the former one, so the layout is touched on a
    // change and not in every frame.
    if (std::exchange(lastControllSettingUsed, m_appCfg->Control) != m_appCfg->Control)
        ChangeController(m_appCfg->Control);
}

void VCT_MobileButtons::ChangeController(ControlSquema control) {
    using enum ControlSquema;
    if (steeringWheel_qor)
        steeringWheel_qor->useSteeringWheelForSteering = control == Wheel;
    // A scheme other than these three leaves the buttons as they are.
    if (control != Arrow && control != Wheel && control != Acelerometer)
        return;
    // Hiding a control also clears its input.
    Show(leftButton, control == Arrow);
    Show(rightButton, control == Arrow);
    Show(steeringWheel_qor, control == Wheel);
    Show(gasButton, true);
    Show(brakeButton, control != Acelerometer);
    Show(brakeButtonAcelerometer, control == Acelerometer);
}

float VCT_MobileButtons::SteeringInput() const {
    switch (m_appCfg->Control) {
    case ControlSquema::Arrow:
        // Holding both arrows fully cancels out: 1 - 1 = 0.
        return GetInput(rightButton) - GetInput(leftButton);
    case ControlSquema::Wheel:
        return steeringWheel_qor ? steeringWheel_qor->input : 0.f;
    case ControlSquema::Acelerometer:
        return Service<Input>().Acceleration().x;
    }
    return 0.f;
}

void VCT_MobileButtons::HandleLateUpdate() {
    CheckController();
    // SteeringInput reads the config without a check of its own, so it must not be reached before
    // one was found.
    if (!m_appCfg)
        return;
    const bool tilting = m_appCfg->Control == ControlSquema::Acelerometer;
    for (const auto& car : carControllers) {
        // Entries can be empty by now, as the list is not rebuilt when a car goes away.
        if (!car || !car->canControl || car->AIController)
            continue;
        car->gasInput = GetInput(gasButton);
        car->brakeInput = GetInput(tilting ? brakeButtonAcelerometer : brakeButton);
        // A factor above 1 reaches full lock early: 0.8 * 1.75 = 1.4 is cut to 1.
        car->steerInput = Clamp(SteeringInput() * controlSensitivity, -1.f, 1.f);
        car->handbrakeInput = GetInput(handbrakeButton);
        // The car's boost rests at 1, not 0. An input of 0.4 still gives 1, 0.6 gives 1.5 and a
        // full press 2.5.
        car->boostInput = Clamp(GetInput(NOSButton) * FullBoost, 1.f, FullBoost);
    }
}

void VCT_MobileButtons::ChangeCamera() {
    if (const auto camera = FindFirst<VCT_Camera>())
        camera->ChangeCamera();
}

}  // namespace QOR::ZEPHON
