/*
 * Carries the state of the player's car to the screen in two steps. VCT_DashboardInputs takes up
 * the car when it spawns or when the dashboard is enabled, copies its values each frame and sets
 * the gauges itself. VCT_UIDashboardDisplay reads those copies, not the car, in a slower loop of
 * its own that writes labels and lamps.
 */
#include "game/driving/car/VCT_Dashboard.h"

#include "core/app/GameApp.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/runtime/SceneObject.h"
#include "game/driving/car/VCT_Settings.h"
#include "game/progression/save/ZEPHONAppConfig.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

// The app's config goes first; the car settings decide when there is no GameApp or the config
// names neither unit.
bool ShowsMiles() {
    if (RozuVeviviv::GameApp::ValidInstance()) {
        const DisplayUnits units = ZEPHONAppConfig::Current().Units;
        if (units == DisplayUnits::KmH || units == DisplayUnits::MpH)
            return units == DisplayUnits::MpH;
    }
    return VCT_Settings::Instance().units == VCT_Settings::Units::MPH;
}

std::string GearName(const VCT_DashboardInputs& inputs) {
    // Tested before the direction, so a gear change in reverse shows N too.
    if (inputs.NGear || inputs.changingGear)
        return "N";
    // Gears count from 0, so gear 0 shows as 1.
    return inputs.direction == 1 ? std::to_string(static_cast<int>(inputs.Gear) + 1) : "R";
}

}  // namespace

void VCT_DashboardInputs::HandleEnabled() {
    VCT_CarControllerV3::OnVCTPlayerSpawned().AddListener(this, &VCT_DashboardInputs::FollowCar);
    // The car may have come while the dashboard was hidden.
    for (const auto& car : FindAll<VCT_CarControllerV3>())
        if (!car->AIController)
            FollowCar(*car);
}

void VCT_DashboardInputs::HandleDisabled() {
    VCT_CarControllerV3::OnVCTPlayerSpawned().RemoveListener(this, &VCT_DashboardInputs::FollowCar);
}

void VCT_DashboardInputs::HandleUpdate() {
    // Without a car under the player's control, the fields and gauges keep their last values.
    if (!currentCarController || !currentCarController->canControl || currentCarController->AIController)
        return;
    const VCT_CarControllerV3& car = *currentCarController;
    RPM = car.engineRPM;
    KMH = car.speed;
    direction = car.direction;
    Gear = static_cast<float>(car.currentGear);
    changingGear = car.changingGear;
    NGear = car.NGear;
    ABS = car.ABSAct;
    ESP = car.ESPAct;
    Park = car.handbrakeInput > 0.1f;
    Headlights = car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn;
    indicators = car.indicatorsOn;
    ShowGauges(car);
}

void VCT_DashboardInputs::ShowGauges(const VCT_CarControllerV3& car) const {
    if (NOSGauge)
        NOSGauge->SetActive(car.useNOS);
    if (turboGauge)
        turboGauge->SetActive(car.useTurbo);
    const auto fill = [](const Ref<Image>& image, float share) {
        if (image)
            image->fillAmount = Clamp01(share);
    };
    fill(RPMFill, RPM / car.maxEngineRPM);
    fill(NOSFill, car.NoS / 100.f);
    // A boost of 15 fills half the gauge, and anything above 30 is cut to full.
    fill(turboFill, car.turboBoost / 30.f);
}

// Runs until HandleDisabled stops it, at most 25 times a second. The inputs are looked up once and
// must sit on the same object.
Task VCT_UIDashboardDisplay::KeepRefreshing() {
    const auto inputs = GetComponent<VCT_DashboardInputs>();
    while (true) {
        ShowLabels(*inputs);
        ShowLamps(*inputs);
        co_await WaitSeconds{0.04};
    }
}

void VCT_UIDashboardDisplay::ShowLabels(const VCT_DashboardInputs& inputs) const {
    const auto show = [](const Ref<Text>& label, std::string text) {
        if (label)
            label->text = std::move(text);
    };
    const bool miles = ShowsMiles();
    show(RPMLabel, std::to_string(std::lround(inputs.RPM)));
    // Miles are cut down, km/h rounded: 90 km/h gives 55.8 and shows 55.
    show(KMHLabel, std::to_string(miles ? static_cast<long>(inputs.KMH * 0.62f) : std::lround(inputs.KMH)));
    show(UnitsLabel, miles ? "MPH" : "KM/H");
    show(GearLabel, GearName(inputs));
}

void VCT_UIDashboardDisplay::ShowLamps(const VCT_DashboardInputs& inputs) {
    using enum VCT_CarControllerV3::IndicatorsOn;
    const auto show = [this](const Ref<Graphic>& lamp, bool lit) {
        if (lamp)
            lamp->color = lit ? activeColor : inactiveColor;
    };
    // Both lamps compare with the gear of the last refresh, so lastGear may change only after
    // them. A shift lights one of them for a single refresh, about 0.04 s.
    show(GearUp, inputs.Gear > lastGear);
    show(GearDown, inputs.Gear < lastGear);
    lastGear = inputs.Gear;
    show(ABS, inputs.ABS);
    show(ESP, inputs.ESP);
    show(Park, inputs.Park);
    show(Headlights, inputs.Headlights);
    show(leftIndicator, inputs.indicators == Left || inputs.indicators == All);
    show(rightIndicator, inputs.indicators == Right || inputs.indicators == All);
}

}  // namespace QOR::ZEPHON
