#pragma once

#include "engine/runtime/Component.h"
#include "game/progression/save/ZEPHONAppConfig.h"

namespace QOR::ZEPHON {

class QOR_SteeringWheel;
class VCT_CarControllerV3;
class VCT_UIController;

/// Drives the player's car from the controls on the screen, and shows those of the scheme that the player has chosen.
/// Its template must start in the arrow layout. A missing button reads as released.
class VCT_MobileButtons : public Engine::Component {
public:
    using HoldButton = Engine::Ref<VCT_UIController>;

    HoldButton gasButton, brakeButton, leftButton, rightButton, handbrakeButton, NOSButton;
    HoldButton brakeButtonAcelerometer;  ///< Tilting leaves the left thumb free, so that scheme brakes with it.
    Engine::Ref<QOR_SteeringWheel> steeringWheel_qor;
    float minControlSensitivityValue = 0.25f;  ///< The factor on the steering at the two ends of the setting.
    float maxControlSensitivityValue = 1.75f;

    static float GetInput(const HoldButton& button);
    void ChangeController(ControlSquema control);
    /// Follows the player's settings.
    void CheckController();
    /// Goes on to the driving camera's next view.
    void ChangeCamera();

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleStarted() override;
    void HandleLateUpdate() override;

    ENGINE_CLASS(VCT_MobileButtons, Engine::Component, gasButton, brakeButton, brakeButtonAcelerometer, leftButton,
                 rightButton, handbrakeButton, NOSButton, steeringWheel_qor, minControlSensitivityValue,
                 maxControlSensitivityValue, ChangeCamera)

private:
    void OnPlayerSpawned(VCT_CarControllerV3& car);
    /// Before the sensitivity is applied.
    float SteeringInput() const;

    std::vector<Engine::Ref<VCT_CarControllerV3>> carControllers;
    std::shared_ptr<ZEPHONAppConfig> m_appCfg;
    float controlSensitivity = 1.f;
    ControlSquema lastControllSettingUsed = ControlSquema::Arrow;
};

}  // namespace QOR::ZEPHON
