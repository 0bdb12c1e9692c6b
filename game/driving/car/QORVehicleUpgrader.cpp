/*
 * Blends tuning values by the upgrade factors into a car's controller and wheels, and separately
 * times a car up to a target speed. The upgrade runs at start and works from the min and max
 * fields, not from the controller's current values, so calling it again after a factor changes
 * does not add up. The stopwatch advances with the physics steps.
 */
#include "game/driving/car/QORVehicleUpgrader.h"

#include "engine/canvas/Text.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_WheelCollider.h"

#include <fmt/format.h>

namespace QOR::ZEPHON {

using Engine::Lerp;

void QORVehicleUpgrader::ApplyUpgradeConfiguration() {
    if (!carController)
        carController = GetComponent<VCT_CarControllerV3>();
    VCT_CarControllerV3& car = *carController;

    // With a power factor of 0.5, the default ranges give a top speed of 230 and a torque of 4500.
    car.maxspeed = Lerp(minTopSpeed, maxTopSpeed, powerUpgrade);
    car.engineTorque = Lerp(minEngineTorque, maxEngineTorque, powerUpgrade);
    car.brakeTorque = Lerp(minBrakeTorque, maxBrakeTorque, brakeUpgrade);

    car.antiRollFrontHorizontal = Lerp(minAntirollFront, maxAntirollFront, handlingUpgrade);
    car.antiRollRearHorizontal = Lerp(minAntirollRear, maxAntirollRear, handlingUpgrade);
    car.maxSlipForSteerHelp = Lerp(maxSlipForHelperMin, maxSlipForHelperMax, handlingUpgrade);
    // The four wheel colliders must be assigned on the controller before this runs.
    for (const auto& wheel : {car.FrontLeftWheelCollider, car.FrontRightWheelCollider}) {
        wheel->orgForwardStiffness = Lerp(minForwardStiffnessFront, maxForwardStiffnessFront, handlingUpgrade);
        wheel->orgSidewaysStiffness = Lerp(minSidewaysStiffnessFront, maxSidewaysStiffnessFront, handlingUpgrade);
    }
    for (const auto& wheel : {car.RearLeftWheelCollider, car.RearRightWheelCollider}) {
        wheel->orgForwardStiffness = Lerp(minForwardStiffnessBack, maxForwardStiffnessBack, handlingUpgrade);
        wheel->orgSidewaysStiffness = Lerp(minSidewaysStiffnessBack, maxSidewaysStiffnessBack, handlingUpgrade);
    }

    car.carTypeForAssistances = carType;
    car.limitSteerHelperBySlip = limitSteerHelperBySlipCurve;
    car.rearWheelDriveSteerFixer = rearWheelDriveSteerFixer;
    car.maxDriftAngle = maxDriftAngle;
}

void CarControllerVigilant::HandleFixedUpdate() {
    speed = controller->speed;
    // The clock stays at 0 until the car moves, and a car that stops before the target starts its
    // run afresh.
    ischecking = checkActive && speed > 0.01f;
    if (!ischecking) {
        TimeCounter = 0.f;
        return;
    }
    // Tested before this step's time is added, so the result counts the earlier moving steps: with
    // steps of 0.02 s, reaching the target on the fifth gives 0.08 s.
    if (speed >= targetSpeed) {
        checkActive = ischecking = false;
        ResultTime = TimeCounter;
        if (resultLabel)
            resultLabel->text = fmt::format("0 to {:.0f} km/h in {:.2f} s", targetSpeed, ResultTime);
    }
    TimeCounter += Engine::Time::FixedDeltaTime;
}

}  // namespace QOR::ZEPHON
