#pragma once

#include "game/driving/car/VCT_CarControllerV3.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace QOR::ZEPHON {

/// Turns a car's three upgrade factors into the tuning of its controller and wheels.
/// Each pair of fields is a value without any upgrades and with all of them.
class QORVehicleUpgrader : public Engine::Component {
public:
    float powerUpgrade = 0.f, handlingUpgrade = 0.f, brakeUpgrade = 0.f;  ///< 0..1.

    float minEngineTorque = 3000.f, maxEngineTorque = 6000.f;
    float minTopSpeed = 200.f, maxTopSpeed = 260.f;

    float minBrakeTorque = 2000.f, maxBrakeTorque = 6000.f;

    float minForwardStiffnessFront = 1.f, maxForwardStiffnessFront = 2.f;
    float minSidewaysStiffnessFront = 1.f, maxSidewaysStiffnessFront = 2.f;
    float minForwardStiffnessBack = 1.f, maxForwardStiffnessBack = 2.f;
    float minSidewaysStiffnessBack = 1.f, maxSidewaysStiffnessBack = 2.f;
    float minAntirollFront = 10000.f, maxAntirollFront = 20000.f;
    float minAntirollRear = 10000.f, maxAntirollRear = 20000.f;
    float maxSlipForHelperMin = 1.f, maxSlipForHelperMax = 1.5f;

    // Handed to the controller as they are.
    CarTypeForAsistance carType = CarTypeForAsistance::FrontWheelDrive;
    Engine::Curve limitSteerHelperBySlipCurve;
    float rearWheelDriveSteerFixer = 0.f;
    float maxDriftAngle = 40.f;

    Engine::Ref<VCT_CarControllerV3> carController;  ///< The one on this object when not set.

    void ApplyUpgradeConfiguration();

    void HandleStarted() override { ApplyUpgradeConfiguration(); }

    ENGINE_CLASS(QORVehicleUpgrader, Engine::Component, powerUpgrade, handlingUpgrade, brakeUpgrade, minEngineTorque,
                 maxEngineTorque, minTopSpeed, maxTopSpeed, minBrakeTorque, maxBrakeTorque, minForwardStiffnessFront,
                 maxForwardStiffnessFront, minSidewaysStiffnessFront, maxSidewaysStiffnessFront,
                 minForwardStiffnessBack, maxForwardStiffnessBack, minSidewaysStiffnessBack, maxSidewaysStiffnessBack,
                 minAntirollFront, maxAntirollFront, minAntirollRear, maxAntirollRear, maxSlipForHelperMin,
                 maxSlipForHelperMax, carType, limitSteerHelperBySlipCurve, rearWheelDriveSteerFixer, maxDriftAngle,
                 carController)
};

/// A stopwatch for tuning: times a car from a standstill to a target speed.
class CarControllerVigilant : public Engine::Component {
public:
    Engine::Ref<VCT_CarControllerV3> controller;
    float targetSpeed = 100.f;
    bool checkActive = false;  ///< Set it to arm the watch; it clears at the target speed.

    Engine::Ref<Engine::Text> resultLabel;  ///< Optional: where the developers' scene shows the result.

    float speed = 0.f;
    bool ischecking = false;
    float TimeCounter = 0.f;
    float ResultTime = 0.f;

    void HandleFixedUpdate() override;

    ENGINE_CLASS(CarControllerVigilant, Engine::Component, controller, targetSpeed, checkActive, resultLabel)
};

}  // namespace QOR::ZEPHON
