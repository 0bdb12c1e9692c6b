#pragma once

#include "engine/math/Color.h"
#include "game/driving/car/VCT_CarControllerV3.h"

namespace Engine {
class Graphic;
class Image;
class Text;
}  // namespace Engine

namespace QOR::ZEPHON {

/// What a dashboard shows, copied from the player's car in every frame.
class VCT_DashboardInputs : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> NOSGauge, turboGauge;   ///< Shown only for a car that has the thing.
    Engine::Ref<Engine::Image> RPMFill, NOSFill, turboFill;  ///< Filled as far as revs, reserve and pressure go.

    Engine::Ref<VCT_CarControllerV3> currentCarController;
    float RPM = 0.f, KMH = 0.f, Gear = 0.f;
    int direction = 1;
    bool changingGear = false, NGear = false, ABS = false, ESP = false, Park = false, Headlights = false;
    VCT_CarControllerV3::IndicatorsOn indicators = VCT_CarControllerV3::IndicatorsOn::Off;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleUpdate() override;

    ENGINE_CLASS(VCT_DashboardInputs, Engine::Component, NOSGauge, turboGauge, RPMFill, NOSFill, turboFill)

private:
    void FollowCar(VCT_CarControllerV3& car) { currentCarController = car; }
    void ShowGauges(const VCT_CarControllerV3& car) const;
};

/// Writes the values of the `VCT_DashboardInputs` on its object into labels and lamps, any of which may be missing.
class VCT_UIDashboardDisplay : public Engine::Component {
public:
    Engine::Ref<Engine::Text> RPMLabel, KMHLabel, UnitsLabel, GearLabel;
    Engine::Ref<Engine::Graphic> GearUp, GearDown, ABS, ESP, Park, Headlights, leftIndicator, rightIndicator;
    Engine::Color activeColor;
    Engine::Color inactiveColor{1.f, 1.f, 1.f, 0.2f};

    void HandleEnabled() override { m_refreshing = StartTask(KeepRefreshing()); }
    void HandleDisabled() override { m_refreshing.Stop(); }

    ENGINE_CLASS(VCT_UIDashboardDisplay, Engine::Component, RPMLabel, KMHLabel, UnitsLabel, GearLabel, GearUp, GearDown,
                 ABS, ESP, Park, Headlights, leftIndicator, rightIndicator, activeColor, inactiveColor)

private:
    Engine::Task KeepRefreshing();
    void ShowLabels(const VCT_DashboardInputs& inputs) const;
    void ShowLamps(const VCT_DashboardInputs& inputs);

    Engine::TaskHandle m_refreshing;
    float lastGear = 0.f;
};

}  // namespace QOR::ZEPHON
