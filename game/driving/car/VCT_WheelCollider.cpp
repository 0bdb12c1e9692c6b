#include "game/driving/car/VCT_WheelCollider.h"

#include "game/driving/car/VCT_CarControllerV3.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {
// m/s (30 and 45 km/h) from which the lock is held at the front tyres' best angle, and to which it is fully; slower, a
// tight turn or a three-point turn keeps the lock that the speed allows.
constexpr float BestLockFrom = 8.5f, BestLockFull = 12.5f;
}  // namespace

void VCT_WheelCollider::HandleCreated() {
    carController = GetComponentInParent<VCT_CarControllerV3>();
    wheelCollider = GetComponent<WheelCollider>();
    wheelFrictionSurfaceData = GetComponent<VCT_QOR_WheelFrictionSurfaceData>();
    wheelCollider->mass = GetComponentInParent<Rigidbody>()->Mass() / 15.f;
    CreateEffects();
}

bool VCT_WheelCollider::IsFront() const {
    return carController->FrontLeftWheelCollider == this || carController->FrontRightWheelCollider == this;
}

bool VCT_WheelCollider::IsExtra() const {
    return !IsFront() && carController->RearLeftWheelCollider != this && carController->RearRightWheelCollider != this;
}

bool VCT_WheelCollider::IsLeft() const {
    return carController->GetTransform().InverseTransformPoint(GetTransform().Position()).x < 0.f;
}

void VCT_WheelCollider::HandleUpdate() {
    canGoFixed = true;
    if (!carController->IsEnabled())
        return;
    PlaceModels();
    if (const auto share = ShareOfEngineTorque())
        ApplyMotorTorque(carController->engineTorque * *share);
    if (IsFront())
        ApplySteering();
    ApplyBrakes();
}

void VCT_WheelCollider::PlaceModels() const {
    const WheelCollider::Pose pose = wheelCollider->WorldPose();
    if (wheelModel) {
        const Quat lean = AngleAxis(IsLeft() ? -camber : camber, GetTransform().Forward());
        wheelModel->SetPositionAndRotation(pose.position, lean * pose.rotation);
    }
    if (calliperModel) {
        const Quat steered = Euler(calliperModelXrotationOffset, wheelCollider->steerAngle, 0.f);
        calliperModel->SetPositionAndRotation(pose.position, GetTransform().Rotation() * steered);
    }
}

std::optional<float> VCT_WheelCollider::ShareOfEngineTorque() const {
    using enum VCT_CarControllerV3::WheelType;
    const VCT_CarControllerV3& car = *carController;
    const auto allIf = [](bool driven) { return driven ? std::optional{1.f} : std::nullopt; };
    if (IsExtra())
        return allIf(car.applyEngineTorqueToExtraRearWheelColliders);
    switch (car._wheelTypeChoise) {
    case FWD:
        return allIf(IsFront());
    case RWD:
        return allIf(!IsFront());
    case AWD:
        return 0.5f;
    case BIASED:
        return (IsFront() ? 100.f - car.biasedWheelTorque : car.biasedWheelTorque) / 100.f;
    }
    return std::nullopt;
}

void VCT_WheelCollider::ApplyMotorTorque(float torque) {
    VCT_CarControllerV3& car = *carController;
    if (car.TCS) {
        const float slip = std::abs(wheelCollider->Rpm()) < 100.f ? 0.f : wheelCollider->GroundHit().forwardSlip;
        // Negative slip is wheelspin in reverse, and is reined in without lighting the lamp.
        car.TCSAct = slip > 0.25f;
        // On lock under power a rear-driven car's wheelspin is partly let be, so that its tail steps out.
        const float strength = car.TCSStrength * (slip > 0.f && !IsFront() ? 1.f - car.PowerOversteerNow() : 1.f);
        if (car.TCSAct || slip < 0.f)
            torque -= Clamp(std::abs(slip) * torque * strength, 0.f, car.engineTorque);
        torque *= 1.f - car.FrontSlideCut();
    }
    if (car.OverTorque())
        torque = 0.f;
    torque *= car.TopSpeedEase();

    const auto direction = static_cast<float>(car.direction);
    wheelCollider->motorTorque = torque * (1.f - car.clutchInput) * car._boostInput() * car._gasInput() *
                                 car.GearFactor(wheelRPMToSpeed * direction) * direction;
    car.ApplyEngineSound();
}

void VCT_WheelCollider::ApplySteering() {
    const VCT_CarControllerV3& car = *carController;
    float steering = car._steerInput;
    if (car.applyCounterSteering && car.currentGear != 0)
        steering += car.driftAngle * car.allWheelDrive_CounterSteerginPercentage;
    // The lock falls with speed to what the tyres can use in a bend, which is too little to catch a slide: steered
    // into one, the wheels may follow the travel as far as the lock at a standstill.
    const Vec3 travel = car.rigid->LocalVelocity();
    const float slide = travel.z > 0.f ? std::atan2(travel.x, travel.z) * RadToDeg : 0.f;
    const float best = Lerp(car.steerAngle, std::min(car.steerAngle, BestLock(steering)),
                            InverseLerp(BestLockFrom, BestLockFull, travel.z));
    const float lock = steering * slide > 0.f ? Clamp(std::abs(slide), car.steerAngle, car.LockAtRest()) : best;
    wheelCollider->steerAngle = lock * Clamp(steering, -1.f, 1.f);
}

float VCT_WheelCollider::BestLock(float steering) const {
    const VCT_CarControllerV3& car = *carController;
    const Vec3 travel = car.rigid->LocalVelocity();
    // A handbrake pulled on lock asks for a slide, not for grip.
    if (travel.z < BestLockFrom || car.lockPastBestSlip <= 0.f || car.handbrakeInput > 0.1f)
        return car.LockAtRest();
    // Where the wheel's hub goes, seen from the car: the car's travel, swung by its turning.
    const Transform& body = car.GetTransform();
    const float arm = body.InverseTransformPoint(GetTransform().Position()).z - car.rigid->CenterOfMass().z;
    const float yaw = glm::dot(car.rigid->AngularVelocity(), body.Up());
    const float hub = std::atan2(travel.x + yaw * arm, travel.z) * RadToDeg;
    const float best =
        std::asin(Clamp01(car.lockPastBestSlip * wheelCollider->sidewaysFriction.extremumSlip)) * RadToDeg;
    return std::max(car.highspeedsteerAngle, best + (steering < 0.f ? -hub : hub));
}

void VCT_WheelCollider::ApplyBrakes() {
    const VCT_CarControllerV3& car = *carController;
    if (car.handbrakeInput <= 0.1f)
        ApplyBrakeTorque(car.brakeTorque * car._brakeInput() * (IsFront() ? 1.f : 0.5f));
    else if (!IsFront())
        ApplyBrakeTorque(car.brakeTorque * 1.5f * car.handbrakeInput);

    // Stability control takes the axle's brakes over, and uses only the one on the side that the other axle slides to.
    if (car.ESP && !IsExtra() && (IsFront() ? car.overSteering : car.underSteering)) {
        const float slip = IsFront() ? car.rearSlip : car.frontSlip;
        ApplyBrakeTorque(car.brakeTorque * car.ESPStrength * std::max(0.f, IsLeft() ? -slip : slip));
    }
}

void VCT_WheelCollider::ApplyBrakeTorque(float torque) {
    VCT_CarControllerV3& car = *carController;
    if (car.ABS && car.handbrakeInput <= 0.1f) {
        car.ABSAct = std::abs(wheelCollider->GroundHit().forwardSlip) * Clamp01(torque) >= car.ABSThreshold;
        if (car.ABSAct)
            torque = 0.f;
    }
    wheelCollider->brakeTorque = torque;
}

void VCT_WheelCollider::HandleFixedUpdate() {
    if (!std::exchange(canGoFixed, false) || !carController->IsEnabled())
        return;
    wheelRPMToSpeed =
        wheelCollider->Rpm() * wheelCollider->radius / 2.9f * carController->GetTransform().WorldScale().y;

    const WheelHit hit = wheelCollider->GroundHit();
    wheelSlipAmountSideways = std::abs(hit.sidewaysSlip);
    wheelSlipAmountForward = std::abs(hit.forwardSlip);
    totalSlip = wheelSlipAmountSideways + 0.5f * wheelSlipAmountForward;

    QOR_Frictions(hit);
    Smoke();
    SkidMarks(hit);
    Audio();
}

void VCT_WheelCollider::QOR_Frictions(const WheelHit& hit) {
    const auto& surfaces = VCT_GroundMaterials::Instance().frictions;
    const auto material = hit.collider ? hit.collider->SharedMaterial() : nullptr;
    const auto listed =
        material ? std::ranges::find(surfaces, material, &GroundMaterialFrictions::groundMaterial) : surfaces.end();
    m_surface = listed == surfaces.end() ? 0 : static_cast<std::size_t>(listed - surfaces.begin());

    SurfaceFrictionData loss;
    if (listed != surfaces.end() && wheelFrictionSurfaceData &&
        m_surface < wheelFrictionSurfaceData->surfaceFrictionData.size())
        loss = wheelFrictionSurfaceData->surfaceFrictionData[m_surface];

    wheelCollider->forwardFriction.stiffness = orgForwardStiffness * (1.f - loss.forwardStiffnessDelta);
    wheelCollider->sidewaysFriction.stiffness =
        QORFrictionBalance(orgSidewaysStiffness * tractionHelpedSidewaysStiffness) *
        (1.f - loss.sidewaysStiffnessDelta);
    wheelCollider->wheelDampingRate = Surface().damp;
}

float VCT_WheelCollider::QORFrictionBalance(float sidewaysStiffness) const {
    const VCT_CarControllerV3& car = *carController;
    const float stiffnessIncrement = Lerp(minSideWaysFrictionIncrement, maxSideWaysFrictionIncrement,
                                          QORstiffnesVelocity_Curve.Evaluate(car.speed / car.maxspeed));
    const float brakingPedal = car.direction == -1 ? car.gasInput : car.brakeInput;
    // A drift held on the throttle keeps the share that the handbrake took.
    const float lostShare =
        Lerp(0.f, maxSideWaysFrictionLoseWhenBraking, brakingPedal) +
        Lerp(0.f, maxSideWaysFrictionLoseWhenHandBraking, std::max(car.handbrakeInput, car.driftHold));
    return (sidewaysStiffness + stiffnessIncrement) * (1.f - lostShare);
}

}  // namespace QOR::ZEPHON
